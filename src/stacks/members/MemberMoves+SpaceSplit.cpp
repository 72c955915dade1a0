/*
 * Finds members whose windows are on a different desktop from the rest of their pile and takes
 * them out of the stack. One test compares a single note with its companions; the other divides
 * all counted windows into those only on the active desktop and the rest, and
 * membersLeavingSplitPile picks the side that goes. Both ways of detaching hold off for a
 * collapsed stack and until the room's and the stack's own suppression times have passed. Each
 * removal keeps the remaining members as a stack where two or more are left, and is then
 * announced.
 */
#include "stacks/members/MemberMoves.h"

#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// A window counts on either side of a split only while it shows, is not raised for a due
// reminder and is not on every desktop anyway.
bool countsForSplit(const StackWindowServices &windows, const QUuid &noteID)
{
    return windows.isNoteWindowVisible(noteID) && !windows.isNoteWindowSurfacingReminder(noteID) &&
           !windows.isNoteWindowJoiningAllDesktops(noteID);
}

} // namespace

bool MemberMoves::orderingSuppressedFor(const QUuid &noteID, const NoteStack &stack) const
{
    // Until this time has passed no member is judged to be apart from its pile.
    if (room.registry.mediaTime() < room.monitors.activeSpaceOrderingSuppressedUntil)
        return false;
    if (!room.windows.isNoteWindowVisible(noteID) ||
        !room.windows.isNoteWindowOnlyOnActiveDesktop(noteID))
        return false;
    bool othersShown = false;
    for (const QUuid &other : stack.orderedNoteIDs) {
        // Peeked-out members stand apart from the pile, so they do not show which desktop it is
        // on.
        if (other == noteID || stack.peekedOutIDs.contains(other) ||
            !countsForSplit(room.windows, other))
            continue;
        // One companion here is enough: with two others elsewhere the note is on its own, but if
        // either of them is here too, it is not.
        if (room.windows.isNoteWindowOnlyOnActiveDesktop(other))
            return false;
        // Without this a note whose companions are all hidden or peeked out would count as
        // separated, though nothing shows where its pile is.
        othersShown = true;
    }
    // Here on its own, its pile on another desktop.
    return othersShown;
}

bool MemberMoves::isMemberStrandedOnActiveSpace(const QUuid &noteID, const NoteStack &stack) const
{
    // The shared test looks for a reminder only on the other members, so the note's own is checked
    // here.
    return !room.windows.isNoteWindowSurfacingReminder(noteID) &&
           orderingSuppressedFor(noteID, stack);
}

bool MemberMoves::detachMemberMovedToOtherSpace(const QUuid &noteID, NoteStack &stack)
{
    const double now = room.registry.mediaTime();
    if (now < room.monitors.activeSpaceOrderingSuppressedUntil || stack.isCollapsed ||
        now < stack.ordering.spaceDetachSuppressedUntil ||
        !isMemberStrandedOnActiveSpace(noteID, stack))
        return false;
    removeNoteFromStack(noteID, stack, true, false);
    announceRemovedFromStack(noteID);
    return true;
}

// True tells the caller to stop its own work on the stack: either members were picked to leave, or
// the decision waits for the button.
bool MemberMoves::detachMembersSplitAcrossSpaces(NoteStack &stack, const QSet<QUuid> &movedIDs)
{
    const double now = room.registry.mediaTime();
    if (now < room.monitors.activeSpaceOrderingSuppressedUntil || stack.isCollapsed ||
        now < stack.ordering.spaceDetachSuppressedUntil)
        return false;
    QSet<QUuid> all;
    QSet<QUuid> onActive;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (stack.peekedOutIDs.contains(member) || !room.windows.hasNoteWindow(member) ||
            !countsForSplit(room.windows, member))
            continue;
        all.insert(member);
        if (room.windows.isNoteWindowOnlyOnActiveDesktop(member))
            onActive.insert(member);
    }
    // The reconcile passes no moved ids, so there the sizes of the two sides alone decide.
    const QSet<QUuid> leaving = membersLeavingSplitPile(all, onActive, movedIDs);
    if (leaving.isEmpty())
        return false;
    if (PointerButtons::system().primaryButtonPressed()) {
        // Still being dragged: judged again once the reconcile runs.
        room.registry.stackMonitoring().requestSystemReconcile(stack);
        return true;
    }
    // The hover lift ends while its member is still in the stack, before the removals below.
    if (room.hover.hoveredMemberID && leaving.contains(*room.hover.hoveredMemberID))
        room.registry.pileHover().clearMemberHoverLift(false, true, false);
    room.registry.stackDisplays().displacedStackDisplayHomes.remove(stack.id);
    // These moves have now been judged. A batch left pending would also make reconcileMustWait
    // hold back the next reconcile.
    stack.ordering.pendingMovedIDs.clear();
    stack.ordering.pendingMoveBatchWork.cancel();
    stack.ordering.pendingMoveBatchWork = {};
    const QPointer<NoteStack> alive(&stack);
    // The loop runs over a copy, because each removal changes the stack's own list.
    for (const QUuid &member : QList(stack.orderedNoteIDs)) {
        // An earlier removal may have dissolved the stack or taken this member along.
        if (!alive || !room.registry.isLive(alive) || !leaving.contains(member) ||
            !alive->orderedNoteIDs.contains(member) || !room.windows.hasNoteWindow(member))
            continue;
        removeNoteFromStack(member, *alive, true, false);
        announceRemovedFromStack(member);
    }
    return true;
}

QSet<QUuid> MemberMoves::membersLeavingSplitPile(const QSet<QUuid> &all,
                                                 const QSet<QUuid> &onActive,
                                                 const QSet<QUuid> &moved)
{
    // A split needs a counted window on each side, so fewer than two can never form one.
    if (all.size() < 2)
        return {};
    const QSet<QUuid> on = all & onActive;
    const QSet<QUuid> off = all - on;
    if (on.isEmpty() || off.isEmpty())
        return {};
    // With A and B here and C elsewhere, a move of A alone sends out A and keeps B with C; a move
    // of C alone sends out C.
    const QSet<QUuid> movedOn = on & moved;
    const QSet<QUuid> movedOff = off & moved;
    // The windows that just moved went their own way.
    if (!movedOn.isEmpty() && movedOff.isEmpty())
        return movedOn;
    if (!movedOff.isEmpty() && movedOn.isEmpty())
        return movedOff;
    // Moves on both sides, or none to go by: the smaller side leaves, a tie keeps everyone.
    if (on.size() < off.size())
        return on;
    if (off.size() < on.size())
        return off;
    // Two here and two elsewhere with no moves to go by end up at this line, and the stack stays
    // whole.
    return {};
}

void MemberMoves::announceRemovedFromStack(const QUuid &noteID)
{
    // Takes the note's id and not the stack, since the removal before it may have dissolved the
    // stack.
    room.registry.announceForAccessibility(
        QCoreApplication::translate("Stacks", "Removed from stack"), noteID);
}
