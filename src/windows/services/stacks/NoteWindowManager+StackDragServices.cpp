#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

quint64 NoteWindowManager::suppressNoteWindowOrderFront(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return 0;
    noteWindow->suppressOrderFront = true;
    return ++noteWindow->suppressOrderFrontGeneration;
}

void NoteWindowManager::releaseNoteWindowOrderFront(const QUuid &noteID, quint64 generation)
{
    NoteWindow *noteWindow = window(noteID);
    if (noteWindow && noteWindow->suppressOrderFrontGeneration == generation)
        noteWindow->suppressOrderFront = false;
}

void NoteWindowManager::recordNoteWindowFrames(const QList<QUuid> &noteIDs)
{
    bool recorded = false;
    for (const QUuid &noteID : noteIDs) {
        if (const NoteWindow *noteWindow = window(noteID)) {
            noteWindowFrameDidChange(noteID, noteWindow->frame());
            recorded = true;
        }
    }
    // Not held back by the debounce: a quit writes the records right after.
    if (recorded)
        flushPendingFrames();
}
