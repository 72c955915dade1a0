#pragma once

class NoteStack;

// What taking an arrangement back asks of the stack features beside it: a rebuilt stack's
// chrome. StackController answers for it. Main thread only.
class ArrangeUndoPeers
{
public:
    virtual void refreshStackChrome(NoteStack &stack, double duration, bool immediate) = 0;

protected:
    ~ArrangeUndoPeers() = default;
};
