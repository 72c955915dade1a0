#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"

std::optional<QUuid> NoteWindowManager::mostRecentNoteUnderPointer()
{
    const std::optional<ScreenInfo> screen = screens().screenUnderPointer();
    return lastViewedNoteOnScreen(screen ? screen->name : QString());
}
