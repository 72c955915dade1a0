#include "stacks/bubbles/StackBubbles.h"

StackBubbles::StackBubbles(StackRegistry &registry, StackBubblesPeers &peers)
    : StackRoom(registry), peers(peers)
{}

StackBubbles::~StackBubbles() = default;
