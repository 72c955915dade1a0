/*
 * Brings a stack and its windows back into agreement after windows have closed or moved.
 * reconcileMovedMembers first lets go of closed members, then dissolves the stack, updates its
 * bubble, lays the pile out again or settles the windows, depending on what is left.
 * settleMemberWindows tells a pile moved as a whole from single windows that strayed: the layout
 * follows the first, the others are put back. processMovedMembers then restores the window order,
 * but only after such a settling.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QObject>
#include <cmath>

namespace {

// Windows within this of their layout have not moved.
constexpr double moveThreshold = 1;
// A pile laid out again after losing a member.
constexpr double relayoutDuration = 0.26;

} // namespace

void StackController::processMovedMembers(NoteStack &stack)
{
    if (reconcileMovedMembers(stack))
        applyStackZOrder(stack, false, false);
}

// True only when the member windows were settled. False covers both a pass that had to wait and
// one that ended in a dissolve, a bubble update or a new layout.
bool StackController::reconcileMovedMembers(NoteStack &stack)
{
    if (!isLive(&stack))
        return false;
    // Each of these ends by reconciling again.
    if (mediaTime() < monitors.activeSpaceOrderingSuppressedUntil || hasOpenStackDrag(stack) ||
        stack.drag.dragSettleWork.isPending() || stack.ordering.pendingMoveBatchWork.isPending() ||
        !stack.ordering.pendingMovedIDs.isEmpty())
        return false;
    // One member in the middle of a resize holds up the whole pass, so its frame is not taken for
    // a move or set back under the user's hand.
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (windows.isNoteWindowResizing(member))
            return false;
    }

    // Collected first, because forgetClosedMember removes ids from the list this loop walks.
    QList<QUuid> closed;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (!windows.hasNoteWindow(member))
            closed.append(member);
    }
    bool closedMemberWasLaidOut = false;
    if (!closed.isEmpty()) {
        // Written while the stack still lists them, so a reopened stack finds them.
        persistStacksNow();
        for (const QUuid &member : std::as_const(closed)) {
            // A note that no longer exists goes from the saved entries altogether: the new id
            // matches no entry, so none is spared. A note that still exists is only marked as
            // closed.
            if (!windows.store().noteExists(member))
                savedStacks.removeNotesFromOtherEntries({member}, QUuid::createUuid());
            else
                savedStacks.markMemberClosed(member);
            // Noted before forgetClosedMember takes the member out of the layout, after which it
            // could no longer be told.
            closedMemberWasLaidOut = closedMemberWasLaidOut || m_layout.contains(member);
        }
        for (const QUuid &member : std::as_const(closed))
            forgetClosedMember(stack, member);
        scheduleStackPersistence();
        if (stack.isCompressed) {
            stack.isCompressed = false;
            stack.compress.compressedRestore.reset();
            stack.compress.compressedFrames.reset();
            windows.bumpStateRevision(stack.orderedNoteIDs);
        }
    }
    // One note alone is no stack. The stack is on its way to deletion after this call, so the pass
    // must end here.
    if (stack.orderedNoteIDs.size() < 2) {
        dissolveStack(&stack, false, false, false);
        return false;
    }
    if (stack.isCollapsed) {
        if (!closed.isEmpty())
            configureStackBubbleView(stack);
        return false;
    }
    // Waits while animations run. This comes before the test below, so a deferred reflow stays
    // marked for a later pass.
    if (memberFrames(stack).isEmpty() || stack.inFlightAnimations != 0)
        return false;
    // The exchange stands first in the condition, so the mark is cleared even when a closed member
    // alone would call for the new layout.
    if (std::exchange(stack.ordering.needsDeferredSpaceReflow, false) || closedMemberWasLaidOut) {
        relayoutPile(stack, std::nullopt, relayoutDuration, 0);
        return false;
    }
    if (!closed.isEmpty())
        refreshStackChrome(stack, 0, false);
    settleMemberWindows(stack);
    return true;
}

// Takes the note out of the shared layout and out of the stack's own lists, then drops its
// observers. The id is left in the saved entries, which the caller has dealt with by then.
void StackController::forgetClosedMember(NoteStack &stack, const QUuid &noteID)
{
    if (m_layout.contains(noteID)) {
        QHash<QUuid, Rect> layout = m_layout;
        layout.remove(noteID);
        setLayout(std::move(layout));
    }
    stack.orderedNoteIDs.removeAll(noteID);
    stack.peekedOutIDs.removeAll(noteID);
    stack.peekedOutFrames.remove(noteID);
    stack.dragPoppedIDs.remove(noteID);
    stack.preStackFrames.remove(noteID);
    stack.peekSizes.remove(noteID);
    setNoteChromeFlag(false, noteID);
    // For a note without an observer, take gives an empty connection, which disconnect simply
    // turns down.
    for (QHash<QUuid, QMetaObject::Connection> *observers :
         {&stack.ordering.moveObservers, &stack.ordering.occlusionObservers,
          &stack.ordering.keyObservers})
        QObject::disconnect(observers->take(noteID));
    windows.setForceTitleVisible(false, noteID);
}

// The hovered member is meant to stand higher than its layout frame, so its lift is allowed for
// both when measuring and when placing.
void StackController::settleMemberWindows(NoteStack &stack)
{
    const QHash<QUuid, Rect> stored = memberFrames(stack);
    const double lift = memberHoverLiftAmount(stack);
    const auto liftOf = [&](const QUuid &member) {
        return hover.hoveredMemberID == member ? lift : 0.0;
    };
    std::optional<Point> reference;
    bool uniform = true;
    for (auto frame = stored.cbegin(); frame != stored.cend() && uniform; ++frame) {
        const std::optional<Rect> window = windows.noteWindowFrame(frame.key());
        if (stack.peekedOutIDs.contains(frame.key()) || !window)
            continue;
        // With a layout frame at (100, 200), a lift of 6 and the window at (130, 206), the offset
        // is (30, 0), the same as that of an unlifted neighbour moved by 30.
        const Point delta{window->minX() - frame->minX(),
                          window->minY() - frame->minY() - liftOf(frame.key())};
        // The first window measured sets the reference and the others must match it within 1 on
        // both axes. Offsets of (30, 0) and (30.5, 0) are a moved pile; (30, 0) and (0, 0) are a
        // stray, and both windows are held to the layout.
        if (!reference)
            reference = delta;
        else if (std::abs(reference->x - delta.x) > moveThreshold ||
                 std::abs(reference->y - delta.y) > moveThreshold)
            uniform = false;
    }
    const bool pileMoved =
        reference && uniform &&
        (std::abs(reference->x) > moveThreshold || std::abs(reference->y) > moveThreshold);
    if (pileMoved) {
        // The user moved the whole pile: the layout follows it.
        QHash<QUuid, Rect> layout = m_layout;
        for (auto frame = stored.cbegin(); frame != stored.cend(); ++frame) {
            if (!stack.peekedOutIDs.contains(frame.key()))
                layout.insert(frame.key(), frame->offsetBy(reference->x, reference->y));
        }
        setLayout(std::move(layout));
        refreshStackChrome(stack, 0, false);
    } else {
        for (auto frame = stored.cbegin(); frame != stored.cend(); ++frame) {
            const std::optional<Rect> window = windows.noteWindowFrame(frame.key());
            if (stack.peekedOutIDs.contains(frame.key()) || !window)
                continue;
            // The lift is added back here, so a hovered member is not pulled down while the
            // pointer is on it.
            const Rect target = frame->offsetBy(0, liftOf(frame.key()));
            if (*window != target)
                windows.placeNoteWindow(frame.key(), target);
        }
    }
    // Peeked-out members took no part in the comparison. They go back to their own peek frames,
    // whether the pile moved or not.
    for (const QUuid &member : std::as_const(stack.peekedOutIDs)) {
        const std::optional<Rect> window = windows.noteWindowFrame(member);
        const auto peekFrame = stack.peekedOutFrames.constFind(member);
        if (window && peekFrame != stack.peekedOutFrames.cend() && *window != *peekFrame)
            windows.placeNoteWindow(member, *peekFrame);
    }
}
