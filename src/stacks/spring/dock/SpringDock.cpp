#include "stacks/spring/dock/SpringDock.h"

#include "stacks/StackRegistry.h"
#include "stacks/spring/dock/SpringDockPeers.h"

SpringDock::SpringDock(StackRegistry &registry, SpringDockPeers &peers)
    : registry(registry), peers(peers), windows(registry.stackWindows()),
      stacks(registry.liveStacks()), savedStacks(registry.savedStackLibrary()),
      flights(registry.stackFlights()), spring(peers.springRegistry()),
      bubbles(peers.bubbleRegistry()), hover(peers.hoverRegistry()),
      persistence(peers.persistenceState())
{}

SpringDock::~SpringDock() = default;
