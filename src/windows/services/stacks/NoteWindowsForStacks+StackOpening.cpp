#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"

bool NoteWindowsForStacks::openNoteWindowActivating(const QUuid &noteID, bool activate)
{
    return m_windows.openNoteWindow(noteID, activate, false, false);
}

void NoteWindowsForStacks::closeWindowKeepingNote(const QUuid &noteID)
{
    // Not the user's own close: a blank note stays, and it does not count as viewed.
    m_windows.closeNote(noteID, false, false);
}
