/*
 * Finds the screen a note's window stands on, or the main one, and closes a note's context
 * popover.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"
#include "windows/placement/ArrangeTarget.h"

std::optional<ScreenInfo> NoteWindowManager::noteWindowScreen(const QUuid &noteID) const
{
    const std::optional<Rect> frame = noteWindowFrame(noteID);
    // A note without a window frame gets no screen at all, not the main one.
    return frame ? ArrangeTarget::screenOfFrame(screens(), *frame) : std::nullopt;
}

std::optional<ScreenInfo> NoteWindowManager::mainScreen() const
{
    const ScreenLayout layout = screens();
    if (std::optional<ScreenInfo> main = layout.mainScreen())
        return main;
    // With no main screen named, the first one stands in; an empty list has no first.
    return layout.screens.isEmpty() ? std::nullopt : std::optional(layout.screens.constFirst());
}

void NoteWindowManager::closeNoteContextPopover(const QUuid &noteID)
{
    closeContextPopover(noteID, true);
}
