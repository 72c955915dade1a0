/*
 * Notes when a note was viewed and picks the note a peek shows on the pointer's screen.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"

void NoteWindowManager::recordNoteLastViewed(const QUuid &noteID)
{
    recordLastViewed(noteID);
}

std::optional<QUuid> NoteWindowManager::lastViewedNoteOrNewUnderPointer()
{
    return noteForPeekOnScreen(screens().screenUnderPointer().value_or(ScreenInfo()).name);
}
