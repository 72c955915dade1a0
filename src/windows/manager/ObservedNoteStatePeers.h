#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

// What the observed per-note state asks of the window manager: the notes' views told to read
// it again. NoteWindowManager implements it.
class ObservedNoteStatePeers
{
public:
    virtual void bumpStateRevision(const QList<QUuid> &noteIDs) = 0;

protected:
    ~ObservedNoteStatePeers() = default;
};
