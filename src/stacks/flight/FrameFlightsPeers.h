#pragma once

class NoteStack;

// What the frame flights ask of the stack features beside them: a pile's waiting geometry
// transition. StackController answers for it. Main thread only.
class FrameFlightsPeers
{
public:
    virtual void drainPendingGeometryTransition(NoteStack &stack) = 0;

protected:
    ~FrameFlightsPeers() = default;
};
