#pragma once

class NoteWindow;

// What the display recovery still asks of the window manager: a window's size limits on its
// screen. NoteWindowManager implements it.
class DisplayRecoveryPeers
{
public:
    virtual void applyNoteWindowSizeLimits(NoteWindow &window) = 0;

protected:
    ~DisplayRecoveryPeers() = default;
};
