#include "windows/manager/NoteWindowManager.h"

#include "windows/placement/NoteFrames.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::recordNoteWindowFrames(const QList<QUuid> &noteIDs)
{
    bool recorded = false;
    for (const QUuid &noteID : noteIDs) {
        if (const NoteWindow *noteWindow = window(noteID)) {
            m_noteFrames->noteWindowFrameDidChange(noteID, noteWindow->frame());
            recorded = true;
        }
    }
    // Not held back by the debounce: a quit writes the records right after.
    if (recorded)
        m_noteFrames->flushPendingFrames();
}
