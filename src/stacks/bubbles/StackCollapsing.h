#pragma once

#include <functional>

class NoteStack;
struct ScreenInfo;

// A pile folded into its round bubble and back, and the bubble's face: the part of the
// desktop's bubbles most stack features ask for, behind a header of its own so that they do
// not rebuild with the rest of the bubbles. StackBubbles does the work; BubbleCollapsing answers
// for it. Main thread only.
class StackCollapsing
{
public:
    // The completion runs once, only if the collapse it belongs to was carried through and
    // still holds. `screen` shows the pile on that display; none keeps it where its frames are.
    virtual void collapseStack(NoteStack &stack, bool animated,
                               std::function<void()> completion = {}) = 0;
    virtual void expandStack(NoteStack &stack, bool focusFront, bool activateApp,
                             const ScreenInfo *screen = nullptr) = 0;
    virtual void toggleStackCollapse(NoteStack &stack) = 0;
    // The bubble's face from the pile's last tucked member; nothing without a bubble.
    virtual void configureStackBubbleView(NoteStack &stack) = 0;
    // A collapsed stack's tucked members stay out of sight behind its bubble, however another
    // path showed them: every shown one that is not surfacing a reminder is ordered out again.
    // Nothing for an expanded stack.
    virtual void refreshBuriedContentCovers(NoteStack &stack) = 0;

protected:
    ~StackCollapsing() = default;
};
