#pragma once

class NoteStack;

// What the window order asks of the stack features beside it: the strips' hand-off after a
// decompression, the chrome and the waiting geometry transition. StackController answers for them.
// Main thread only.
class StackZOrderPeers
{
public:
    virtual void finishDecompressionCatcherHandoff(NoteStack &stack) = 0;
    virtual void drainPendingGeometryTransition(NoteStack &stack) = 0;

protected:
    ~StackZOrderPeers() = default;
};
