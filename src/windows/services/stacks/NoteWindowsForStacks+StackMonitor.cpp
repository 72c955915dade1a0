/*
 * Tells how a note's window relates to the desktops and which screens are connected. The two
 * desktop tests share the window's collection behavior flags, and the screen lookup works on the
 * frames passed in, without reading the current screens.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/placement/NotePlacement.h"
#include "model/values/ScreenLayout.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowsForStacks::isNoteWindowOnlyOnActiveDesktop(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // A window that joins all desktops is on the active one too, so it has to be ruled out first
    // for "only" to hold.
    return noteWindow && !isNoteWindowJoiningAllDesktops(noteID) && noteWindow->isOnActiveSpace();
}

bool NoteWindowsForStacks::isNoteWindowJoiningAllDesktops(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow &&
           (noteWindow->collectionBehavior() & CollectionBehavior::canJoinAllSpaces) != 0;
}

QList<ScreenInfo> NoteWindowsForStacks::connectedScreens() const
{
    // Taken from the registry's screen layout at each call, so the list is not kept here between
    // display changes.
    return m_windows.screens().screens;
}

std::optional<qsizetype> NoteWindowsForStacks::screenIndexForFrame(const QList<Rect> &screenFrames,
                                                                   std::optional<qsizetype> hint,
                                                                   const Rect &frame) const
{
    return NotePlacement::screenIndexForFrame(screenFrames, hint, frame);
}
