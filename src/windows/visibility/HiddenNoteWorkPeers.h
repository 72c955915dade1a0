#pragma once

#include <QtCore/QUuid>

class NoteWindow;

// What a hidden note's work still asks of the window manager: whether its window is seen, and
// whether the user hid the note. NoteWindowManager implements it.
class HiddenNoteWorkPeers
{
public:
    virtual bool isEffectivelyVisible(const NoteWindow &window) const = 0;
    virtual bool isUserHidden(const QUuid &noteID) const = 0;

protected:
    ~HiddenNoteWorkPeers() = default;
};
