/*
 * Keeps a note window from coming to the front during a stack drag, and saves its frame.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

quint64 NoteWindowManager::suppressNoteWindowOrderFront(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return 0;
    noteWindow->suppressOrderFront = true;
    // The count marks the newest hold. If one call returns 4 and a second 5, a release with 4
    // changes nothing and only 5 lifts the flag, so a late release cannot end a newer hold. 0
    // means there was no window.
    return ++noteWindow->suppressOrderFrontGeneration;
}

void NoteWindowManager::releaseNoteWindowOrderFront(const QUuid &noteID, quint64 generation)
{
    NoteWindow *noteWindow = window(noteID);
    if (noteWindow && noteWindow->suppressOrderFrontGeneration == generation)
        noteWindow->suppressOrderFront = false;
}

void NoteWindowManager::recordNoteWindowFrame(const QUuid &noteID)
{
    const NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return;
    noteWindowFrameDidChange(noteID, noteWindow->frame());
    // Not held back by the debounce: a quit writes the records right after.
    flushPendingFrames();
}
