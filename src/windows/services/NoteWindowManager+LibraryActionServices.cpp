/*
 * Answers with no undo stack, so callers must accept null.
 */
#include "windows/manager/NoteWindowManager.h"

QUndoStack *NoteWindowManager::keyNoteUndoStack() const
{
    return nullptr;
}
