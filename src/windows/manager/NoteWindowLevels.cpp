/*
 * Applies a note's level, desktops and stacking order to its window, and carries them over to its
 * popover. The store's record and the stack's placement, if there is one, go through
 * WindowLevelRule, and the result is written to the window first, then to the popover. A popover
 * being opened copies what the window already has instead of working from the record. Nothing is
 * cached between calls, so a change to the record must be stored before the level is applied.
 */
#include "windows/manager/NoteWindowLevels.h"

#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"
#include "windows/window/WindowLevelRule.h"

#include <QtWidgets/QApplication>

NoteWindowLevels::NoteWindowLevels(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

void NoteWindowLevels::applyWindowLevel(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!noteWindow || !record)
        return;
    // No membership object means no stack placement is passed, and the rule then has only the
    // record to go by.
    const StackMembership *members = m_windows.stackMembershipIfMade();
    const WindowLevelRule::Placement placement = WindowLevelRule::placement(
        *record, members ? members->stackPlacement(noteID) : std::nullopt);
    ContextMenuPanel *popover = m_windows.contextPopover(noteID);

    noteWindow->setLevel(placement.floating ? NoteWindow::Level::Floating
                                            : NoteWindow::Level::Normal);
    if (popover)
        WindowLevelFlags::setFloating(*popover, placement.floating);

    // Read before the new behaviour is written below, since the comparison needs the old desktops
    // bit.
    const quint64 before = noteWindow->collectionBehavior();
    // The cast reduces the masked bit to true or false: with the bit clear and onAllDesktops true
    // the two differ, so the popover has to follow.
    const bool desktopsChanged =
        bool(before & CollectionBehavior::canJoinAllSpaces) != placement.onAllDesktops;
    noteWindow->setCollectionBehavior(WindowLevelRule::collectionBehavior(
        before, placement.onAllDesktops, noteWindow->reminderSurfacingActive));
    // A hidden popover, or one parented to another widget, is left alone here.
    if (desktopsChanged && popover && popover->isVisible() &&
        popover->parentWidget() == noteWindow) {
        matchPopoverDesktops(*popover, *noteWindow);
        // Attached anew above its note, wherever the note now is.
        popover->raise();
    }

    // A hidden window is not reordered.
    if (placement.sendToBack && noteWindow->isVisible())
        noteWindow->orderBack();
    m_windows.applyNoteWindowSizeLimits(*noteWindow);
}

void NoteWindowLevels::placePopoverWithNote(QWidget &popover, const QUuid &noteID)
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return;
    // Taken from the window, not the record, so popover and note agree even if the record has
    // changed since.
    WindowLevelFlags::setFloating(popover, noteWindow->level() == NoteWindow::Level::Floating);
    matchPopoverDesktops(popover, *noteWindow);
}

void NoteWindowLevels::reburyDesktopNote(const QUuid &noteID)
{
    // The user is working in one of our windows: a glued note they just left stays put.
    if (QApplication::activeWindow())
        return;
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !record->isGluedToDesktop)
        return;
    NoteWindow *noteWindow = m_windows.window(noteID);
    // On another desktop it is behind nothing of ours; reordering it would only disturb that
    // desktop. A window on every desktop counts as on this one.
    if (noteWindow && noteWindow->isOnActiveSpace())
        noteWindow->orderBack();
}

void NoteWindowLevels::matchPopoverDesktops(QWidget &popover, const NoteWindow &noteWindow)
{
    // The popover's own behaviour goes in along with the note's, so the rule can combine the two.
    WindowLevelFlags::setCollectionBehavior(
        popover,
        WindowLevelRule::popoverCollectionBehavior(WindowLevelFlags::collectionBehavior(popover),
                                                   noteWindow.collectionBehavior()),
        noteWindow.desktops());
}
