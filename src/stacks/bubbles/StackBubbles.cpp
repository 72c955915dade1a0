/*
 * Constructs and destroys the controller, which borrows room and peers by reference.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "stacks/bubbles/BubbleDragHighlight.h"

StackBubbles::StackBubbles(const StackRoom &room, StackBubblesPeers &peers)
    : room(room), peers(peers), m_dragHighlight(std::make_unique<BubbleDragHighlight>())
{}

// Defined here because unique_ptr's deleter needs BubbleDragHighlight complete; the header only
// forward-declares it.
StackBubbles::~StackBubbles() = default;
