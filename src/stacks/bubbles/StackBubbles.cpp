#include "stacks/bubbles/StackBubbles.h"

#include "stacks/bubbles/BubbleDragHighlight.h"

StackBubbles::StackBubbles(StackRegistry &registry, StackBubblesPeers &peers)
    : StackRoom(registry), peers(peers), m_dragHighlight(std::make_unique<BubbleDragHighlight>())
{}

StackBubbles::~StackBubbles() = default;
