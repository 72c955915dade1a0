#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

struct NoteRecord;

// What making new notes asks of the window manager's other features: the library window told
// to make the note itself, and the clean-up of empty notes the note limit offers.
// NoteWindowManager implements it.
class NewNotesPeers
{
public:
    // The library window, key and in view, makes the note (the manager's
    // libraryCreateNoteRequested signal).
    virtual void requestLibraryNewNote() = 0;
    virtual void deleteNoteIfStillBlank(const QUuid &noteID) = 0;
    virtual void offerTitledEmptyCleanup(const QList<NoteRecord> &notes,
                                         std::function<void()> completion) = 0;

protected:
    ~NewNotesPeers() = default;
};
