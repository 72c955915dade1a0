/*
 * Copies the floating flag of a note's window to a panel, so both sit in the same level group;
 * with no window the panel stays as it was.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/reach/NoteWindowWidget.h"

void NoteWindowsForStacks::matchNoteWindowLevel(QWidget &panel, const QUuid &noteID)
{
    if (const NoteWindow *noteWindow = m_windows.window(noteID))
        WindowLevelFlags::setFloating(panel, WindowLevelFlags::isFloating(*asWidget(noteWindow)));
}
