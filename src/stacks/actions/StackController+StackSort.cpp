/*
 * Sorts a stack's members by title or by when they were last viewed, then lays the pile out again
 * in the new order. The menu handlers resolve the stack and pass a comparator to the shared sort,
 * which closes popovers, ends custom sort and brings peeked members back before it touches the
 * order. Those steps can end the run early, and some hand over a callback that starts it again
 * from the top. The relayout reads the new order, so it has to come after the sort.
 */
#include "stacks/StackController.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/actions/StackMemberOrder.h"
#include "stacks/NoteStack.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCollator>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <algorithm>

void StackController::actionSortByTitle(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, titleOrderComparator(-1));
}

void StackController::actionSortByTitleDescending(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, titleOrderComparator(+1));
}

void StackController::actionSortByRecent(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, lastViewedOrderComparator());
}

// The comparator may outlive this call inside a postponed sort, so it holds a guarded pointer to
// the controller and its own collator. Callers pass -1 for A to Z and +1 for Z to A.
StackController::MemberComparator StackController::titleOrderComparator(int expected)
{
    return [self = QPointer<StackController>(this), collator = StackMemberOrder::titleCollator(),
            expected](const QUuid &a, const QUuid &b) {
        // With the controller gone, no member comes before another, which a stable sort treats as
        // all equal.
        if (!self)
            return false;
        const auto titleOf = [&self](const QUuid &noteID) {
            const std::optional<NoteRecord> note = self->windows.store().noteByID(noteID);
            // A note the store does not know sorts under an empty title, so the comparison still
            // has two strings to work with.
            return note ? note->displayTitle() : QString();
        };
        return StackMemberOrder::titleComesBefore(collator, titleOf(a), titleOf(b), expected);
    };
}

StackController::MemberComparator StackController::lastViewedOrderComparator()
{
    return [self = QPointer<StackController>(this)](const QUuid &a, const QUuid &b) {
        if (!self)
            return false;
        NoteStore &store = self->windows.store();
        return StackMemberOrder::viewedMoreRecently(store.lastViewedAt(a), store.lastViewedAt(b));
    };
}

void StackController::sortStackMembers(NoteStack &stack, const MemberComparator &comparator)
{
    if (!isLive(&stack))
        return;
    // The comparator is copied because the handlers pass a temporary that is gone once this call
    // returns. Both pointers are guarded, so a late retry does nothing if either object has been
    // destroyed.
    const auto sortAgain = [self = QPointer<StackController>(this),
                            target = QPointer<NoteStack>(&stack), comparator] {
        if (self && target)
            self->sortStackMembers(*target, comparator);
    };
    // A peeked member's popover closes first; the sort runs again once it has gone.
    for (const QUuid &noteID : std::as_const(stack.peekedOutIDs)) {
        if (windows.isNoteContextPopoverShown(noteID)) {
            windows.closeNoteContextPopoverThen(noteID, sortAgain);
            return;
        }
    }
    if (!runGeometryTransition(stack, QStringLiteral("sort"), sortAgain))
        return;
    finishCustomSort(stack, false, false);
    // Iterate over a copy, since returning a note may change the stack's own list during the loop.
    const QList<QUuid> peeked = stack.peekedOutIDs;
    for (const QUuid &noteID : peeked) {
        if (isLive(&stack))
            returnPeekedNote(noteID, stack, true);
    }
    // A member that could not come back would be laid out in a pile it is not in.
    if (!isLive(&stack) || !stack.peekedOutIDs.isEmpty())
        return;
    // Members that compare equal, such as two notes with the same title, keep their current
    // relative order.
    std::stable_sort(stack.orderedNoteIDs.begin(), stack.orderedNoteIDs.end(), comparator);
    relayoutPileAfterReorder(stack);
}

void StackController::relayoutPileAfterReorder(NoteStack &stack)
{
    if (stack.orderedNoteIDs.isEmpty())
        return;
    const QUuid first = stack.orderedNoteIDs.constFirst();
    const std::optional<Rect> firstFrame = windows.noteWindowFrame(first);
    if (!firstFrame)
        return;
    std::optional<ScreenInfo> screen = windows.noteWindowScreen(first);
    if (!screen)
        screen = windows.mainScreen();
    if (!screen)
        return;
    // The pile keeps its place: it grows up from where its lowest member rests.
    QList<std::optional<Rect>> laidOut;
    for (const QUuid &noteID : uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs)) {
        const auto frame = m_layout.constFind(noteID);
        // A member without a layout entry still takes a slot, so indexes match the filtered list.
        // With only the second of three laid out, the list is none, frame, none, and an anchor
        // index of 1 picks that frame.
        laidOut.append(frame == m_layout.cend() ? std::nullopt : std::optional(*frame));
    }
    const std::optional<qsizetype> lowest = PileLayoutMath::pileAnchorIndex(laidOut);
    const Rect anchor = lowest ? *laidOut.at(*lowest) : *firstFrame;

    stopObservingMemberWindows(stack);
    removeAllHoverTrackers(stack);
    relayoutAfterMembershipChange(stack, *screen, {}, false, anchor.size, anchor, false);
    // The relayout puts the hover trackers back; the window observers are ours to restore.
    if (isLive(&stack))
        observeMemberWindows(stack);
    scheduleStackPersistence();
}
