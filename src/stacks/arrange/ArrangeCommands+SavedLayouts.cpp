/*
 * Saves where the visible notes on the target screen rest as a named layout, and puts notes back
 * there later. Saving copies the whole list of layouts, appends one and replaces the list.
 * Applying runs in a fixed order: undo snapshot, release from stacks, opening of closed notes,
 * then one flight for all the windows.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/arrange/SavedArrangeLayout.h"
#include "model/values/Identifier.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/ScreenStackingWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

void ArrangeCommands::saveCurrentLayout(const QString &name)
{
    const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen();
    if (!screen)
        return;
    // With no target screen or no visible notes nothing is saved, so no layout is stored for an
    // empty screen.
    const QList<QUuid> visible = room.windows.screenStacking().visibleNoteIDsOnScreen(*screen);
    if (visible.isEmpty())
        return;
    // Stays empty when the screen's name yields no display number; the entries are saved all the
    // same.
    std::optional<quint64> screenNumber;
    if (const std::optional<quint32> number = DisplayNumber::forName(screen->name))
        screenNumber = *number;

    SavedArrangeLayout saved{Identifier::make(),
                             SavedArrangeLayout::nameFromTyped(name),
                             room.windows.scheduler().clock().now(),
                             {}};
    // A note without a resting frame is left out, and the rest are still saved.
    for (const QUuid &id : visible) {
        // A stacked member is saved where it rests in its pile.
        if (const std::optional<Rect> frame = room.registry.restingFrame(id))
            saved.entries.append({id, *frame, screenNumber});
    }
    QList<SavedArrangeLayout> layouts = room.windows.savedArrangeLayouts();
    layouts.append(saved);
    room.windows.replaceSavedArrangeLayouts(layouts);
}

void ArrangeCommands::promptAndSaveCurrentLayout(QWidget *parent)
{
    const QPointer<ArrangeCommands> self(this);
    const std::optional<QString> name =
        promptForLayoutName(QCoreApplication::translate("StackController", "Layout"), parent);
    // The dialog ran its own event loop: the windows and their controller may be gone since.
    if (name && self)
        saveCurrentLayout(*name);
}

void ArrangeCommands::applySavedLayout(const QUuid &layoutID)
{
    // Kept in a local because `found` points into this list and is used to the end of the
    // function.
    const QList<SavedArrangeLayout> layouts = room.windows.savedArrangeLayouts();
    const auto found = std::ranges::find(layouts, layoutID, &SavedArrangeLayout::id);
    if (found == layouts.cend())
        return;
    QSet<QUuid> noteIDs;
    for (const SavedArrangeLayout::Entry &entry : found->entries)
        noteIDs.insert(entry.noteID);
    // Must come before the release below, or the snapshot would record the notes already out of
    // their stacks. Without a target screen the layout is still applied, only with no snapshot
    // taken.
    if (const std::optional<ScreenInfo> screen = room.windows.arrangeTargetScreen())
        room.registry.arrangeUndo().captureArrangeSnapshot(noteIDs, *screen);
    releaseNotesFromStacks(noteIDs);

    QList<std::pair<QUuid, Rect>> targets;
    for (const SavedArrangeLayout::Entry &entry : found->entries) {
        // Closed notes open again; a note that no longer exists opens nothing.
        if (!room.windows.isNoteWindowVisible(entry.noteID))
            room.windows.openNoteWindow(entry.noteID);
        // Asked again after the attempt to open, since that may have produced no window; such a
        // note gets no target.
        if (!room.windows.hasNoteWindow(entry.noteID))
            continue;
        // The saved frame is first fitted to a screen that is visible now, then adjusted for the
        // note; when that adjustment gives nothing, the fitted frame is used as it is.
        const Rect placed = room.windows.frameOnVisibleScreen(entry.frame);
        targets.append(
            {entry.noteID,
             room.windows.sanitizedNoteWindowFrame(entry.noteID, placed).value_or(placed)});
    }
    flyArrangedWindows(targets);
}

QList<SavedLayoutListing> ArrangeCommands::savedLayouts() const
{
    // Carries only ids and names, in stored order; the id is what applySavedLayout() takes, so two
    // layouts may share a name.
    QList<SavedLayoutListing> named;
    for (const SavedArrangeLayout &layout : room.windows.savedArrangeLayouts())
        named.append({layout.id, layout.name});
    return named;
}
