#include "windows/manager/NoteWindowManager.h"

bool NoteWindowManager::deleteNoteOnClose(const QUuid &noteID)
{
    return deleteNote(noteID);
}
