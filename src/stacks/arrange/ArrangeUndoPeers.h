#pragma once

class NoteStack;
class QUuid;
class QWidget;

// What taking an arrangement back asks of the stack features beside it: a rebuilt stack's
// hover trackers, badges and chrome. StackController answers for them. Main thread only.
class ArrangeUndoPeers
{
public:
    virtual void updatePeekBadgeOverlay(const QUuid &noteID, QWidget &window, NoteStack &stack) = 0;
    virtual void installHoverTrackers(NoteStack &stack) = 0;
    virtual void refreshStackChrome(NoteStack &stack, double duration, bool immediate) = 0;

protected:
    ~ArrangeUndoPeers() = default;
};
