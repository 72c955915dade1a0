/*
 * Reads and sets the window's level and collection behaviour through WindowLevelFlags, keeping no
 * copy here, and sends a visible window behind the others.
 */
#include "windows/window/NoteWindow.h"

#include "windows/window/WindowLevelFlags.h"

NoteWindow::Level NoteWindow::level() const
{
    return WindowLevelFlags::isFloating(*this) ? Level::Floating : Level::Normal;
}

void NoteWindow::setLevel(Level level)
{
    WindowLevelFlags::setFloating(*this, level == Level::Floating);
}

quint64 NoteWindow::collectionBehavior() const
{
    return WindowLevelFlags::collectionBehavior(*this);
}

void NoteWindow::setCollectionBehavior(quint64 behavior)
{
    // desktops() gives the virtual desktops lent to this window, or the system's if none were
    // lent.
    WindowLevelFlags::setCollectionBehavior(*this, behavior, desktops());
}

void NoteWindow::updateCollectionBehavior(quint64 insert, quint64 remove)
{
    WindowLevelFlags::updateCollectionBehavior(*this, insert, remove, desktops());
}

void NoteWindow::orderBack()
{
    if (isVisible())
        lower();
}
