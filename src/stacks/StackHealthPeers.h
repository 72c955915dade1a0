#pragma once

class NoteStack;

// What a stack's health asks of the stack features beside it: the strips and the title editor
// brought back to a pile that moved.
// StackController answers for them. Main thread only.
class StackHealthPeers
{
public:
    virtual void followPileWithStripsAndEditor(NoteStack &stack) = 0;

protected:
    ~StackHealthPeers() = default;
};
