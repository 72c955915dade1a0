/*
 * Finds the screen a note is on, or the main screen, and closes a note's context popover. The
 * screens are asked for at each call and not kept here.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "model/values/ScreenLayout.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/placement/ArrangeTarget.h"
#include "windows/services/stacks/NoteWindowsForStacksPeers.h"

std::optional<ScreenInfo> NoteWindowsForStacks::noteWindowScreen(const QUuid &noteID) const
{
    const std::optional<Rect> frame = m_peers.noteWindowFrame(noteID);
    return frame ? ArrangeTarget::screenOfFrame(m_windows.screens(), *frame) : std::nullopt;
}

std::optional<ScreenInfo> NoteWindowsForStacks::mainScreen() const
{
    const ScreenLayout layout = m_windows.screens();
    if (std::optional<ScreenInfo> main = layout.mainScreen())
        return main;
    // With no main screen named, the first in the list stands in; nullopt is left for an empty
    // list.
    return layout.screens.isEmpty() ? std::nullopt : std::optional(layout.screens.constFirst());
}

void NoteWindowsForStacks::closeNoteContextPopover(const QUuid &noteID)
{
    // The empty last argument means no completion; closeNoteContextPopoverThen passes one there.
    m_windows.closeContextPopover(noteID, true, true, {});
}
