#include "windows/manager/NoteWindowManager.h"

#include "windows/placement/ScreenArrangement.h"

void NoteWindowManager::stackVisibleNotesFromShortcut()
{
    // Only with a target screen showing enough notes to make a stack.
    if (m_screenArrangement->canStackVisibleNotes())
        m_screenArrangement->stackVisibleNotes();
}
