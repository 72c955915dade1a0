/*
 * Reads whether a note's window shows, which display it is on and what frame it may take, and
 * orders it out. Callers know the note by ID alone; a missing window gives false or nullopt, and
 * ordering out then does nothing.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/DisplayGeometry.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

bool NoteWindowsForStacks::isNoteWindowShowing(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // Being visible to the window system is not enough: a window faded to alpha 0 counts as not
    // showing.
    return noteWindow && ::isNoteWindowVisible(*noteWindow) && noteWindowAlpha(*noteWindow) > 0;
}

std::optional<quint32> NoteWindowsForStacks::noteWindowDisplayNumber(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return std::nullopt;
    // The result is nullopt at two points: when the frame matches no display name, and when the
    // name has no number.
    const std::optional<QString> name =
        DisplayGeometry::displayNameForFrame(m_windows.screens(), ::noteWindowFrame(*noteWindow));
    return name ? DisplayNumber::forName(*name) : std::nullopt;
}

std::optional<Rect> NoteWindowsForStacks::sanitizedNoteWindowFrame(const QUuid &noteID,
                                                                   const Rect &frame) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // The leading :: is needed, as the member of the same name would otherwise hide the free
    // function.
    return noteWindow ? std::optional(::sanitizedNoteWindowFrame(*noteWindow, frame))
                      : std::nullopt;
}

void NoteWindowsForStacks::orderNoteWindowOut(const QUuid &noteID)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID))
        orderOutNoteWindow(*noteWindow);
}
