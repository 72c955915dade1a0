/*
 * Applies the level and desktop rules to a note window and to the popovers that accompany it.
 * applyWindowLevel derives one placement from the record and the note's place in a stack, then
 * sets level, desktops, order and size limits from it. The popover helpers copy the window's own
 * level and desktops, so the window has to be set first.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/WindowLevelRule.h"

void NoteWindowManager::applyWindowLevel(const QUuid &noteID)
{
    NoteWindow *noteWindow = window(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!noteWindow || !record)
        return;
    const WindowLevelRule::Placement placement =
        WindowLevelRule::placement(*record, stackPlacement(noteID));
    ContextMenuPanel *popover = contextPopovers.value(noteID);

    noteWindow->setLevel(placement.floating ? NoteWindow::Level::Floating
                                            : NoteWindow::Level::Normal);
    if (popover)
        WindowLevelFlags::setFloating(*popover, placement.floating);

    const quint64 before = noteWindow->collectionBehavior();
    // Worked out from the old behaviour, before the next call overwrites it. Only a switch between
    // one desktop and all of them counts; changes in other bits do not.
    const bool desktopsChanged =
        bool(before & CollectionBehavior::canJoinAllSpaces) != placement.onAllDesktops;
    noteWindow->setCollectionBehavior(WindowLevelRule::collectionBehavior(
        before, placement.onAllDesktops, noteWindow->reminderSurfacingActive));
    // Has to follow setCollectionBehavior, since matching reads the window's new behaviour. A
    // hidden popover, or one with another parent, is left alone.
    if (desktopsChanged && popover && popover->isVisible() &&
        popover->parentWidget() == noteWindow) {
        matchPopoverDesktops(*popover, *noteWindow);
        // Attached anew above its note, wherever the note now is.
        popover->raise();
    }

    if (placement.sendToBack && noteWindow->isVisible())
        noteWindow->orderBack();
    applyNoteWindowSizeLimits(*noteWindow);
}

void NoteWindowManager::placePopoverWithNote(QWidget &popover, const QUuid &noteID)
{
    const NoteWindow *noteWindow = window(noteID);
    // Without a window there is nothing to copy from, and the popover keeps its level and
    // desktops.
    if (!noteWindow)
        return;
    WindowLevelFlags::setFloating(popover, noteWindow->level() == NoteWindow::Level::Floating);
    matchPopoverDesktops(popover, *noteWindow);
}

void NoteWindowManager::matchPopoverDesktops(QWidget &popover, const NoteWindow &noteWindow)
{
    WindowLevelFlags::setCollectionBehavior(
        popover,
        WindowLevelRule::popoverCollectionBehavior(WindowLevelFlags::collectionBehavior(popover),
                                                   noteWindow.collectionBehavior()),
        noteWindow.desktops());
}
