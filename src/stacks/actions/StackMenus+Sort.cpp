/*
 * Reorders a stack's members by title or last viewed time and lays the pile out anew. The handlers
 * differ only in the comparator they pass to the shared sort, which prepares the stack through the
 * registry's services before changing its order. Preparation may have to wait or may end the
 * stack, so the sort can restart from its first check and tests more than once that the stack is
 * live. Laying out is the last step and keeps the pile where it stands.
 */
#include "stacks/actions/StackMenus.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/stacks/actions/StackMemberOrder.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/MemberPeeks.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QCollator>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <algorithm>

void StackMenus::actionSortByTitle(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, titleOrderComparator(-1));
}

void StackMenus::actionSortByTitleDescending(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, titleOrderComparator(+1));
}

void StackMenus::actionSortByRecent(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        sortStackMembers(*stack, lastViewedOrderComparator());
}

StackMenus::MemberComparator StackMenus::titleOrderComparator(int expected)
{
    // Held by value, the collator and direction stay valid when a sort is postponed. The guarded
    // pointer is what tells a late call that the menus have gone.
    return [self = QPointer<StackMenus>(this), collator = StackMemberOrder::titleCollator(),
            expected](const QUuid &a, const QUuid &b) {
        if (!self)
            return false;
        const auto titleOf = [&self](const QUuid &noteID) {
            // Titles are read from the store at each comparison, so a postponed sort uses the
            // titles as they are when it finally runs.
            const std::optional<NoteRecord> note = self->room.windows.store().noteByID(noteID);
            return note ? note->displayTitle() : QString();
        };
        return StackMemberOrder::titleComesBefore(collator, titleOf(a), titleOf(b), expected);
    };
}

// Works on the store's last viewed times for the two notes; which of them goes first is left to
// the shared ordering rule.
StackMenus::MemberComparator StackMenus::lastViewedOrderComparator()
{
    return [self = QPointer<StackMenus>(this)](const QUuid &a, const QUuid &b) {
        if (!self)
            return false;
        NoteStore &store = self->room.windows.store();
        return StackMemberOrder::viewedMoreRecently(store.lastViewedAt(a), store.lastViewedAt(b));
    };
}

// Each early return before the sort leaves the member order as it was. The steps that wait are
// given a callback, and the rerun repeats all the checks because the stack may have changed
// meanwhile.
void StackMenus::sortStackMembers(NoteStack &stack, const MemberComparator &comparator)
{
    if (!room.registry.isLive(&stack))
        return;
    const auto sortAgain = [self = QPointer<StackMenus>(this), target = QPointer<NoteStack>(&stack),
                            comparator] {
        if (self && target)
            self->sortStackMembers(*target, comparator);
    };
    // A peeked member's popover closes first; the sort runs again once it has gone.
    for (const QUuid &noteID : std::as_const(stack.peekedOutIDs)) {
        if (room.windows.isNoteContextPopoverShown(noteID)) {
            // One popover is handled per run. If two peeked members have one open, the rerun finds
            // the second and waits for it in the same way.
            room.windows.closeNoteContextPopoverThen(noteID, sortAgain);
            return;
        }
    }
    if (!room.registry.geometryGuard().runGeometryTransition(stack, QStringLiteral("sort"),
                                                             sortAgain))
        return;
    // Custom sort is finished before the new order is written, so it is no longer running when the
    // members move.
    room.registry.customSortSession().finishCustomSort(stack, false, false);
    const QList<QUuid> peeked = stack.peekedOutIDs;
    for (const QUuid &noteID : peeked) {
        // Bringing one note back may end the stack, so this is tested before every return and not
        // just once ahead of the loop.
        if (room.registry.isLive(&stack))
            room.registry.memberPeeks().returnPeekedNote(noteID, stack, true);
    }
    // A member that could not come back would be laid out in a pile it is not in.
    if (!room.registry.isLive(&stack) || !stack.peekedOutIDs.isEmpty())
        return;
    std::stable_sort(stack.orderedNoteIDs.begin(), stack.orderedNoteIDs.end(), comparator);
    relayoutPileAfterReorder(stack);
}

// Needs a member with a window frame and a screen to work on; without them the new order stays in
// the list but nothing is moved or scheduled for saving here.
void StackMenus::relayoutPileAfterReorder(NoteStack &stack)
{
    if (stack.orderedNoteIDs.isEmpty())
        return;
    const QUuid first = stack.orderedNoteIDs.constFirst();
    const std::optional<Rect> firstFrame = room.windows.noteWindowFrame(first);
    if (!firstFrame)
        return;
    // The first member's own screen is preferred, and the main screen stands in when it has none.
    std::optional<ScreenInfo> screen = room.windows.screens().noteWindowScreen(first);
    if (!screen)
        screen = room.windows.screens().mainScreen();
    if (!screen)
        return;
    // The pile keeps its place: it grows up from where its lowest member rests.
    QList<std::optional<Rect>> laidOut;
    for (const QUuid &noteID : uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs)) {
        const auto frame = room.registry.layout().constFind(noteID);
        laidOut.append(frame == room.registry.layout().cend() ? std::nullopt
                                                              : std::optional(*frame));
    }
    const std::optional<qsizetype> lowest = PileLayoutMath::pileAnchorIndex(laidOut);
    // The index counts within the filtered list above, not within the full member order. When no
    // member gives an anchor, the first member's window frame serves instead, and its size is used
    // for the relayout too.
    const Rect anchor = lowest ? *laidOut.at(*lowest) : *firstFrame;

    // Observers and hover trackers come off first, so the window moves made by the relayout do not
    // reach them.
    room.registry.stackMonitoring().stopObservingMemberWindows(stack);
    room.registry.pileHover().removeAllHoverTrackers(stack);
    room.registry.pileLayout().relayoutAfterMembershipChange(stack, *screen, {}, false, anchor.size,
                                                             anchor, false);
    // The relayout puts the hover trackers back; the window observers are ours to restore.
    if (room.registry.isLive(&stack))
        room.registry.stackMonitoring().observeMemberWindows(stack);
    // This stands outside the live check, so saving is scheduled even when the relayout ended the
    // stack.
    room.registry.scheduleStackPersistence();
}
