/*
 * Passes each call on to the StackBubbles given at construction, with its arguments unchanged and
 * no checks or state added. The bubbles are held by reference and not owned, so they have to
 * outlive this object. A completion is moved along, and running it is left to them.
 */
#include "stacks/bubbles/BubbleCollapsing.h"

#include "stacks/bubbles/StackBubbles.h"

BubbleCollapsing::BubbleCollapsing(StackBubbles &bubbles) : m_bubbles(bubbles) {}

void BubbleCollapsing::collapseStack(NoteStack &stack, bool animated,
                                     std::function<void()> completion)
{
    m_bubbles.collapseStack(stack, animated, std::move(completion));
}

void BubbleCollapsing::expandStack(NoteStack &stack, bool focusFront, bool activateApp,
                                   const ScreenInfo *screen)
{
    m_bubbles.expandStack(stack, focusFront, activateApp, screen);
}

void BubbleCollapsing::toggleStackCollapse(NoteStack &stack)
{
    m_bubbles.toggleStackCollapse(stack);
}

void BubbleCollapsing::configureStackBubbleView(NoteStack &stack)
{
    m_bubbles.configureStackBubbleView(stack);
}

void BubbleCollapsing::refreshBuriedContentCovers(NoteStack &stack)
{
    m_bubbles.refreshBuriedContentCovers(stack);
}
