#include "windows/manager/NoteWindowManager.h"

void NoteWindowManager::stackVisibleNotesFromShortcut()
{
    // Only with a target screen showing enough notes to make a stack.
    if (canStackVisibleNotes())
        stackVisibleNotes();
}
