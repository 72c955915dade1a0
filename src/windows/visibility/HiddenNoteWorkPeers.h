#pragma once

#include <QtCore/QUuid>

// What a hidden note's work still asks of the window manager: whether the user hid the note.
// NoteWindowManager implements it.
class HiddenNoteWorkPeers
{
public:
    virtual bool isUserHidden(const QUuid &noteID) const = 0;

protected:
    ~HiddenNoteWorkPeers() = default;
};
