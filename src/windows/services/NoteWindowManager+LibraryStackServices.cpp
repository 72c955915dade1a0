#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

QList<SavedStackListing> NoteWindowManager::librarySavedStacks() const
{
    // Until the controller is made no catalogue has been read: there is nothing to list.
    return m_stack ? m_stack->savedStackListings() : QList<SavedStackListing>{};
}

bool NoteWindowManager::libraryNoteIsInSavedStack(const QUuid &noteID) const
{
    return m_stack && m_stack->isNoteInSavedStack(noteID);
}

void NoteWindowManager::libraryAddNotesToSavedStack(const QList<QUuid> &noteIDs,
                                                    const QUuid &stackID, QUndoStack *undo)
{
    stack().confirmMoveNotes(noteIDs, stackID, undo);
}
