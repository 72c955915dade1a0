#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

// What Hide All Notes and Show Hidden Notes still ask of the window manager: the notes and
// stacks the user hid. NoteWindowManager implements it.
class HiddenNotesPeers
{
public:
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    virtual QSet<QUuid> &userHiddenStacks() = 0;

protected:
    ~HiddenNotesPeers() = default;
};
