/*
 * Finds a peek note for the pointer's screen, or for an unnamed one.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"

std::optional<QUuid> NoteWindowManager::lastViewedNoteOrNewUnderPointer()
{
    return noteForPeekOnScreen(screens().screenUnderPointer().value_or(ScreenInfo()).name);
}
