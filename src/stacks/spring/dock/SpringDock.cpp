#include "stacks/spring/dock/SpringDock.h"

#include "stacks/spring/dock/SpringDockPeers.h"

SpringDock::SpringDock(StackRegistry &registry, SpringDockPeers &peers)
    : StackRoom(registry), peers(peers), hover(peers.hoverRegistry())
{}

SpringDock::~SpringDock() = default;
