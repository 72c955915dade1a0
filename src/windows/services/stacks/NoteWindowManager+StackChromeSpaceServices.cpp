/*
 * Reads and sets a chrome panel's collection behaviour through WindowLevelFlags; setting it also
 * needs the system's virtual desktops, reading does not.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/VirtualDesktops.h"
#include "windows/window/WindowLevelFlags.h"

quint64 NoteWindowManager::chromePanelCollectionBehavior(const QWidget &panel) const
{
    return WindowLevelFlags::collectionBehavior(panel);
}

void NoteWindowManager::setChromePanelCollectionBehavior(QWidget &panel, quint64 behavior)
{
    WindowLevelFlags::setCollectionBehavior(panel, behavior, VirtualDesktops::system());
}
