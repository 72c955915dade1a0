/*
 * Deletes a closing note through NoteDeletion and returns its answer unchanged.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/notes/NoteDeletion.h"

bool NoteWindowManager::deleteNoteOnClose(const QUuid &noteID)
{
    return m_noteDeletion->deleteNote(noteID);
}
