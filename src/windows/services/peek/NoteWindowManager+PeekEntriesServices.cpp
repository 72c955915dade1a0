/*
 * Reveals the stack-drag target, else the last used note, else opens the library; without a peek
 * the note opens as a plain window.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/peek/PeekServices.h"

void NoteWindowManager::peekLastNote()
{
    PeekServices *peeks = peek();
    std::optional<QUuid> noteID = peeks ? peeks->resolveStackDragPeekTarget() : std::nullopt;
    if (!noteID)
        noteID = lastUsedNoteID();
    if (!noteID) {
        openLibrary();
        return;
    }
    if (peeks)
        peeks->revealNote(*noteID);
    else
        openNoteWindow(*noteID, true, true, false);
}
