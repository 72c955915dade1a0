#include "stacks/spring/behaviour/SpringReveal.h"

SpringReveal::SpringReveal(StackRegistry &registry, SpringRevealPeers &peers)
    : StackRoom(registry), peers(peers)
{}

SpringReveal::~SpringReveal() = default;
