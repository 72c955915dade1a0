#pragma once

class NoteStack;

// What the frame flights ask of the stack features beside them: a pile's strips and its
// waiting geometry transition. StackController answers for them. Main thread
// only.
class FrameFlightsPeers
{
public:
    virtual void updateHandleStrip(NoteStack &stack, double duration, bool immediate) = 0;
    virtual void updateMemberStrips(NoteStack &stack, double duration, bool immediate) = 0;
    virtual void drainPendingGeometryTransition(NoteStack &stack) = 0;

protected:
    ~FrameFlightsPeers() = default;
};
