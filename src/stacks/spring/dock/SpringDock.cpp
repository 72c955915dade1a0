#include "stacks/spring/dock/SpringDock.h"

#include "stacks/spring/dock/SpringDockPeers.h"

SpringDock::SpringDock(StackRegistry &registry, SpringDockPeers &peers)
    : StackRoom(registry), peers(peers)
{}

SpringDock::~SpringDock() = default;
