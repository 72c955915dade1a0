/*
 * Makes a panel float or not, as the note's window does; without a window the panel is left alone.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"

void NoteWindowManager::matchNoteWindowLevel(QWidget &panel, const QUuid &noteID)
{
    if (const NoteWindow *noteWindow = window(noteID))
        WindowLevelFlags::setFloating(panel, WindowLevelFlags::isFloating(*noteWindow));
}
