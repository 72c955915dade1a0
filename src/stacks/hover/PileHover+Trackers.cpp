/*
 * Manages what is attached to members' windows: hover trackers on their content and badge overlays
 * for members with hidden titles. Each stack keeps both in tables keyed by note, through guarded
 * pointers that turn null if the object is destroyed elsewhere. Replacing or tearing down takes
 * entries out of the table before deleting them. The grab cursor rule reads the layout and the
 * stack's state, not these tables.
 */
#include "stacks/hover/PileHover.h"

#include "model/stacks/PileColumns.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PeekBadgeActions.h"
#include "stacks/hover/PeekBadgeOverlay.h"
#include "stacks/hover/StackHoverTracker.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "store/NoteStore.h"
#include "widgets/stackbadges/StackPeekBadgeStripView.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// Starts from an empty table, so calling it again after the members change leaves no tracker of a
// former member behind.
void PileHover::installHoverTrackers(NoteStack &stack)
{
    removeAllHoverTrackers(stack);
    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        installHoverTracker(it.key(), stack);
}

void PileHover::installHoverTracker(const QUuid &noteID, NoteStack &stack)
{
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(room.windows.noteWindowWidget(noteID));
    QWidget *content = note ? note->contentView() : nullptr;
    if (!content)
        return;
    auto *tracker = new StackHoverTracker(noteID, *this, stack);
    // The stack owns the tracker as its parent, and the table entry allows removing it earlier.
    tracker->setParent(&stack);
    tracker->track(*content);
    stack.hover.hoverTrackers.insert(noteID, tracker);
}

void PileHover::removeAllHoverTrackers(NoteStack &stack)
{
    // The table is emptied before the first delete, so code run by a destructor finds no
    // half-deleted entries. A tracker already gone reads as null, and deleting null does nothing.
    const auto trackers = std::exchange(stack.hover.hoverTrackers, {});
    for (const QPointer<StackHoverTracker> &tracker : trackers)
        delete tracker.data();
}

void PileHover::removeAllPeekBadgeOverlays(NoteStack &stack)
{
    const auto overlays = std::exchange(stack.peek.peekBadgeOverlays, {});
    for (const QPointer<QWidget> &overlay : overlays)
        delete overlay.data();
}

void PileHover::tearDownMemberDecorations(NoteStack &stack)
{
    removeAllHoverTrackers(stack);
    removeAllPeekBadgeOverlays(stack);
}

// Compares laid-out frames, not live ones, so a lifted or flying member does not change the
// answer. With members of one column at y 100, 128 and 156, the one at 156 wins. On a tie the
// earlier in stack order stays. None when the note itself has no layout frame.
std::optional<QUuid> PileHover::highestMemberInColumn(const QUuid &noteID,
                                                      const NoteStack &stack) const
{
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    const auto own = layout.constFind(noteID);
    if (own == layout.cend())
        return std::nullopt;
    std::optional<QUuid> highest;
    double highestMinY = 0;
    for (const QUuid &member : stack.orderedNoteIDs) {
        const auto frame = layout.constFind(member);
        if (frame == layout.cend() ||
            std::abs(frame->minX() - own->minX()) > PileColumns::columnTolerance)
            continue;
        // The first match is taken whatever its height, so columns lying at negative y work too.
        if (!highest || frame->minY() > highestMinY) {
            highest = member;
            highestMinY = frame->minY();
        }
    }
    return highest;
}

// In a compressed stack every laid-out, tucked member shows the grab cursor; otherwise the topmost
// of its column does not. An open drag of the stack turns it off for all.
bool PileHover::memberHoverShowsGrabCursor(const QUuid &noteID, const NoteStack &stack) const
{
    if (room.registry.stackDrag().hasOpenStackDrag(stack) ||
        !room.registry.layout().contains(noteID) || stack.peekedOutIDs.contains(noteID))
        return false;
    if (stack.isCompressed)
        return true;
    return highestMemberInColumn(noteID, stack) != noteID;
}

// Rebuilds the overlay from the note's present state, so calling it after a change also serves to
// remove badges that are no longer wanted.
void PileHover::updatePeekBadgeOverlay(const QUuid &noteID, QWidget &window, NoteStack &stack)
{
    const AppPreferences &preferences = room.windows.store().preferences();
    const bool titleVisible = preferences.notesWithVisibleTitles.contains(noteID) ||
                              room.windows.isTitleForcedVisible(noteID);
    const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
    // A visible title rules the strip out; otherwise one of pinned, reminders or locked is enough.
    // A note missing from the store gets none.
    const bool wanted = record && !titleVisible &&
                        (record->isPinned || !record->reminders.isEmpty() || record->isLocked);
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    QWidget *content = note ? note->contentView() : nullptr;

    // Happens before the early return, so an unwanted overlay goes away. A note without an entry
    // yields a null pointer, which is harmless to delete.
    delete stack.peek.peekBadgeOverlays.take(noteID).data();
    if (!wanted || !content || !content->parentWidget())
        return;
    auto *overlay = new PeekBadgeOverlay(*content, preferences.chromeBadgesOnLeft);
    auto *actions = new PeekBadgeActions(*this, overlay);
    overlay->host(*StackPeekBadgeStripView::fromRecord(*record, actions, overlay));
    stack.peek.peekBadgeOverlays.insert(noteID, overlay);
}
