#include "stacks/spring/behaviour/SpringReveal.h"

SpringReveal::SpringReveal(StackRegistry &registry) : StackRoom(registry) {}

SpringReveal::~SpringReveal() = default;
