#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"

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
