#pragma once

class NoteStack;

// What the window order asks of the stack features beside it: the waiting geometry transition.
// StackController answers for it. Main thread only.
class StackZOrderPeers
{
public:
    virtual void drainPendingGeometryTransition(NoteStack &stack) = 0;

protected:
    ~StackZOrderPeers() = default;
};
