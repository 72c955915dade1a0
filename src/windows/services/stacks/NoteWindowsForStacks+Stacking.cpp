/*
 * Passes a note's window to the free function of the same name and wraps the rectangle it returns;
 * the result is empty without a window.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowCollapse.h"

std::optional<Rect> NoteWindowsForStacks::expandNoteWindowForStacking(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow ? std::optional(::expandNoteWindowForStacking(*noteWindow)) : std::nullopt;
}
