#include "stacks/bubbles/StackBubbles.h"

#include "stacks/StackRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"

StackBubbles::StackBubbles(StackRegistry &registry, StackBubblesPeers &peers)
    : registry(registry), peers(peers), windows(registry.stackWindows()),
      stacks(registry.liveStacks()), savedStacks(registry.savedStackLibrary()),
      flights(registry.stackFlights()), spring(peers.springRegistry()),
      bubbles(peers.bubbleRegistry()), persistence(peers.persistenceState())
{}

StackBubbles::~StackBubbles() = default;
