#pragma once

class NoteStack;

// What the whole-stack drag asks of the stack features beside it: the member hover.
// StackController answers for it. Main thread only.
class StackDragPeers
{
public:
    virtual void suppressMemberHover(NoteStack &stack, double seconds) = 0;

protected:
    ~StackDragPeers() = default;
};
