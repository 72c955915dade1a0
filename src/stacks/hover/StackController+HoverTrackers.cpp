/*
 * Gives stack members their hover trackers and peek badges, and answers whether a member shows the
 * grab cursor. Trackers and overlays sit in maps on the stack, keyed by note id; installing or
 * updating one removes its predecessor first. The grab cursor question is the one each tracker
 * asks when the pointer enters, and it rests on the column search over m_layout.
 */
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/PeekBadgeActions.h"
#include "stacks/hover/PeekBadgeOverlay.h"
#include "stacks/hover/StackHoverTracker.h"
#include "store/NoteStore.h"
#include "widgets/stackbadges/StackPeekBadgeStripView.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

void StackController::installHoverTrackers(NoteStack &stack)
{
    // Starting from an empty map keeps a repeated install from leaving two trackers on one note.
    removeAllHoverTrackers(stack);
    const QHash<QUuid, Rect> frames = memberFrames(stack);
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        installHoverTracker(it.key(), stack);
}

void StackController::installHoverTracker(const QUuid &noteID, NoteStack &stack)
{
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(windows.noteWindowWidget(noteID));
    QWidget *content = note ? note->contentView() : nullptr;
    if (!content)
        return;
    // The stack becomes the parent, so a tracker that was never removed is deleted along with it.
    auto *tracker = new StackHoverTracker(noteID, *this, stack);
    tracker->setParent(&stack);
    tracker->track(*content);
    stack.hover.hoverTrackers.insert(noteID, tracker);
}

void StackController::removeAllHoverTrackers(NoteStack &stack)
{
    // The map is emptied before any tracker is deleted, so code reached from a destructor finds no
    // half-removed entries. A tracker already gone reads as null, and deleting null does nothing.
    const auto trackers = std::exchange(stack.hover.hoverTrackers, {});
    for (const QPointer<StackHoverTracker> &tracker : trackers)
        delete tracker.data();
}

void StackController::removeAllPeekBadgeOverlays(NoteStack &stack)
{
    const auto overlays = std::exchange(stack.peek.peekBadgeOverlays, {});
    for (const QPointer<QWidget> &overlay : overlays)
        delete overlay.data();
}

void StackController::tearDownMemberDecorations(NoteStack &stack)
{
    removeAllHoverTrackers(stack);
    removeAllPeekBadgeOverlays(stack);
}

std::optional<QUuid> StackController::highestMemberInColumn(const QUuid &noteID,
                                                            const NoteStack &stack) const
{
    const auto own = m_layout.constFind(noteID);
    if (own == m_layout.cend())
        return std::nullopt;
    std::optional<QUuid> highest;
    double highestMinY = 0;
    for (const QUuid &member : stack.orderedNoteIDs) {
        const auto frame = m_layout.constFind(member);
        // A column is the set of members whose left edge lies within memberColumnTolerance of this
        // note's.
        if (frame == m_layout.cend() ||
            std::abs(frame->minX() - own->minX()) > memberColumnTolerance)
            continue;
        // The comparison is strict, so on a tie the earlier member stays: minY values 100, 140,
        // 140 give the second one.
        if (!highest || frame->minY() > highestMinY) {
            highest = member;
            highestMinY = frame->minY();
        }
    }
    return highest;
}

bool StackController::memberHoverShowsGrabCursor(const QUuid &noteID,
                                                 const NoteStack &stack) const
{
    if (hasOpenStackDrag(stack) || !m_layout.contains(noteID) ||
        stack.peekedOutIDs.contains(noteID))
        return false;
    // In a compressed stack any member still in place can be grabbed; otherwise the highest one of
    // a column cannot.
    if (stack.isCompressed)
        return true;
    return highestMemberInColumn(noteID, stack) != noteID;
}

void StackController::updatePeekBadgeOverlay(const QUuid &noteID, QWidget &window,
                                             NoteStack &stack)
{
    const AppPreferences &preferences = windows.store().preferences();
    const bool titleVisible = preferences.notesWithVisibleTitles.contains(noteID) ||
                              windows.isTitleForcedVisible(noteID);
    const std::optional<NoteRecord> record = windows.store().noteByID(noteID);
    const bool wanted = record && !titleVisible &&
                        (record->isPinned || !record->reminders.isEmpty() || record->isLocked);
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    QWidget *content = note ? note->contentView() : nullptr;

    // The old overlay goes before the checks, so a note that lost its last badge, or now shows its
    // title, ends up with none.
    delete stack.peek.peekBadgeOverlays.take(noteID).data();
    if (!wanted || !content || !content->parentWidget())
        return;
    auto *overlay = new PeekBadgeOverlay(*content, preferences.chromeBadgesOnLeft);
    auto *actions = new PeekBadgeActions(*this, overlay);
    overlay->host(*StackPeekBadgeStripView::fromRecord(*record, actions, overlay));
    stack.peek.peekBadgeOverlays.insert(noteID, overlay);
}
