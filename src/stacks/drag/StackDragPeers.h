#pragma once

#include <optional>

class NoteStack;
struct Rect;

// What the whole-stack drag asks of the stack features beside it: the pile's frame, the strips
// and title editor that follow the pile, and the member hover. StackController answers for them.
// Main thread only.
class StackDragPeers
{
public:
    virtual std::optional<Rect> pileFrame(const NoteStack &stack, bool live = true) const = 0;
    virtual void followPileWithStripsAndEditor(NoteStack &stack) = 0;
    virtual void handOffCatchersAfterStackDrag(NoteStack &stack) = 0;
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackDragPeers() = default;
};
