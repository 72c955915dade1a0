/*
 * Picks the last viewed note on the screen under the pointer, passing an empty name when no screen
 * is found.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"
#include "windows/manager/LastViewedNote.h"

std::optional<QUuid> NoteWindowManager::mostRecentNoteUnderPointer()
{
    const std::optional<ScreenInfo> screen = screens().screenUnderPointer();
    return lastViewedNote().lastViewedNoteOnScreen(screen ? screen->name : QString());
}
