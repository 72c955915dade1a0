#pragma once

#include "stacks/bubbles/StackCollapsing.h"

class StackBubbles;

// StackCollapsing answered by the bubbles, which do the work: held beside them, so that their
// header does not carry the interface to each of its users.
class BubbleCollapsing final : public StackCollapsing
{
public:
    explicit BubbleCollapsing(StackBubbles &bubbles);

    void collapseStack(NoteStack &stack, bool animated,
                       std::function<void()> completion = {}) override;
    void expandStack(NoteStack &stack, bool focusFront, bool activateApp,
                     const ScreenInfo *screen = nullptr) override;
    void toggleStackCollapse(NoteStack &stack) override;
    void configureStackBubbleView(NoteStack &stack) override;
    void refreshBuriedContentCovers(NoteStack &stack) override;

private:
    StackBubbles &m_bubbles;
};
