#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

std::optional<Rect> NoteWindowsForStacks::expandNoteWindowForStacking(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? std::optional(noteWindow->expandForStacking()) : std::nullopt;
}
