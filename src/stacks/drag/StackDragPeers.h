#pragma once

class NoteStack;

// What the whole-stack drag asks of the stack features beside it: the strips and title editor
// that follow the pile, and the member hover. StackController answers for them. Main thread
// only.
class StackDragPeers
{
public:
    virtual void followPileWithStripsAndEditor(NoteStack &stack) = 0;
    virtual void handOffCatchersAfterStackDrag(NoteStack &stack) = 0;
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackDragPeers() = default;
};
