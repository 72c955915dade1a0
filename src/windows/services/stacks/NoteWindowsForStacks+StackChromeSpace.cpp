/*
 * Reads and sets the desktop behaviour flags of a chrome panel. Setting replaces the value given
 * and also needs the system's virtual desktops; reading needs the panel alone.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "platform/desktop/VirtualDesktops.h"
#include "windows/window/WindowLevelFlags.h"

quint64 NoteWindowsForStacks::chromePanelCollectionBehavior(const QWidget &panel) const
{
    return WindowLevelFlags::collectionBehavior(panel);
}

void NoteWindowsForStacks::setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior)
{
    WindowLevelFlags::setCollectionBehavior(panel, behavior, VirtualDesktops::system());
}
