/*
 * Works out what a moved member window means for its stack. memberWindowDidMove gathers moved
 * notes in pendingMovedIDs and posts a single batch, and processMoveBatch then compares live
 * frames with stored ones. One strayed member is popped out of the pile, or carries the pile along
 * if it is the only one showing; several are handed to processMovedMembers. Peeked-out members
 * skip the batch and are measured against their own peek frame.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/StackMemberGeometryChecks.h"
#include "platform/desktop/windows/WindowServerPosition.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/hover/StackHoverTracker.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

// Windows within this of where the stack keeps them have not moved.
constexpr double moveBatchTolerance = 1;
// The pile closing ranks behind a member dragged off it.
constexpr double moveBatchRelayoutSeconds = 0.26;

// A window that is not a note flight window counts as not flown.
bool moveBatchWindowIsFlown(QWidget *window)
{
    const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
    return note && note->flightDepth() > 0;
}

} // namespace

void MemberMoves::memberWindowDidMove(const QUuid &noteID)
{
    // Told of each move, before the tests below filter out those made during drags, flights and
    // resizes.
    room.registry.chromeAroundMoves().memberWindowMoved(noteID);
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || room.registry.stackDrag().hasOpenStackDrag(*stack) ||
        stack->inFlightAnimations != 0)
        return;
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window || moveBatchWindowIsFlown(window) || room.windows.isNoteWindowResizing(noteID))
        return;
    if (!stack->peekedOutIDs.contains(noteID)) {
        // The set takes a note once however many moves its window reports, and a batch that is
        // already waiting picks up later arrivals, so one drag does not post a batch for each
        // step.
        stack->ordering.pendingMovedIDs.insert(noteID);
        if (!stack->ordering.pendingMoveBatchWork.isPending())
            scheduleMoveBatch(*stack);
        return;
    }
    const auto peekFrame = stack->peekedOutFrames.constFind(noteID);
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (peekFrame == stack->peekedOutFrames.cend() || !frame)
        return;
    // Measures how far the corner has moved, as a straight line. A shift of 0.6 on both axes is
    // about 0.85 and is ignored; 0.8 on both is about 1.13 and schedules the settle. A change of
    // size alone is not noticed here.
    if (std::hypot(frame->minX() - peekFrame->minX(), frame->minY() - peekFrame->minY()) >
        moveBatchTolerance)
        schedulePeekedDragSettle(noteID, *stack);
}

void MemberMoves::scheduleMoveBatch(NoteStack &stack)
{
    // The stack can be dissolved or destroyed before the posted work runs, hence the weak pointers
    // and the second look at isLive.
    stack.ordering.pendingMoveBatchWork = room.windows.scheduler().post(
        &stack, [controller = QPointer(this), weakStack = QPointer(&stack)] {
            if (controller && weakStack && controller->room.registry.isLive(weakStack))
                controller->processMoveBatch(*weakStack);
        });
}

void MemberMoves::processMoveBatch(NoteStack &stack)
{
    // The handle is cleared and the set emptied before anything else, so a move that arrives while
    // this batch is being handled can post the next one.
    stack.ordering.pendingMoveBatchWork = {};
    const QSet<QUuid> moved = std::exchange(stack.ordering.pendingMovedIDs, {});
    const QHash<QUuid, Rect> stored = room.registry.memberFrames(stack);
    // What moved meanwhile is the drag's or the flights' own; it is not judged later either.
    if (moved.isEmpty() || room.registry.stackDrag().hasOpenStackDrag(stack) ||
        stack.inFlightAnimations != 0 || stored.isEmpty() ||
        room.registry.mediaTime() < room.monitors.activeSpaceOrderingSuppressedUntil)
        return;
    // While frame persistence is suppressed the positions are not judged here; a reconcile is
    // requested in place of this batch.
    if (room.windows.framePersistenceSuppressed()) {
        room.registry.stackMonitoring().requestSystemReconcile(stack);
        return;
    }
    // Has to come before the comparison of frames, since a true result ends the batch.
    if (detachMembersSplitAcrossSpaces(stack, moved))
        return;

    const QSet<QUuid> peekedOut(stack.peekedOutIDs.cbegin(), stack.peekedOutIDs.cend());
    // The hovered member and its lift go into the comparison, so that a window raised by hovering
    // is not taken for one the user moved.
    const QSet<QUuid> displaced = membersMovedFromRest(
        stored, liveMemberFrames(stored), peekedOut, room.hover.hoveredMemberID,
        room.registry.memberChrome().memberHoverLiftAmount(stack), moveBatchTolerance);
    // A note must have reported a move and also stand away from its place. A window that moved and
    // came back drops out, and so does a displaced one that was not in this batch.
    const QSet<QUuid> strayed = moved & displaced;

    // withWindow includes peeked-out members and decides whether the stack lives on. showingInPile
    // leaves them out and decides whether a strayed member is alone in the pile.
    QList<QUuid> withWindow;
    QList<QUuid> showingInPile;
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        if (!room.windows.hasNoteWindow(member))
            continue;
        withWindow.append(member);
        if (!stack.peekedOutIDs.contains(member))
            showingInPile.append(member);
    }
    // Tested before strayed, so a stack down to one window is dissolved even when nothing is out
    // of place.
    if (withWindow.size() <= 1) {
        room.registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }
    if (strayed.isEmpty())
        return;
    if (strayed.size() > 1) {
        // Several at once, perhaps the whole pile: the reconcile tells which.
        processMovedMembers(stack);
        return;
    }
    const QUuid noteID = *strayed.cbegin();
    // With A and B showing, a strayed A is popped out. With B peeked out the list is just A, and
    // the layout follows A instead.
    if (showingInPile != QList<QUuid>{noteID}) {
        popMemberOutOfPile(noteID, stack);
        return;
    }
    // The only member in view carries the pile with it.
    if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID)) {
        QHash<QUuid, Rect> layout = room.registry.layout();
        layout.insert(noteID, *frame);
        room.registry.setLayout(std::move(layout));
        room.registry.stackChrome().refreshStackChrome(stack, 0, false);
    }
}

// The result may hold fewer keys than the stored frames: a member whose window has no frame is
// left out, not given an empty one.
QHash<QUuid, Rect> MemberMoves::liveMemberFrames(const QHash<QUuid, Rect> &storedFrames) const
{
    QHash<QUuid, Rect> live;
    for (auto it = storedFrames.cbegin(); it != storedFrames.cend(); ++it) {
        // A window the window manager is still taking in stands where it was asked to.
        const QWidget *window = room.windows.noteWindowWidget(it.key());
        if (window && window->windowHandle() &&
            WindowServerPosition::isBeingMapped(*window->windowHandle())) {
            live.insert(it.key(), it.value());
            continue;
        }
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(it.key()))
            live.insert(it.key(), *frame);
    }
    return live;
}

void MemberMoves::popMemberOutOfPile(const QUuid &noteID, NoteStack &stack)
{
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    // Returning for a note that is already peeked out also keeps it from being listed twice in
    // peekedOutIDs.
    if (!frame || !room.registry.layout().contains(noteID) || stack.peekedOutIDs.contains(noteID))
        return;
    // The window stays where the user let go of it.
    if (room.hover.hoveredMemberID == noteID)
        room.registry.pileHover().clearMemberHoverLift(false, true, false);
    handleMemberDeparture(noteID, stack);
    stack.peekedOutIDs.append(noteID);
    // Uses the frame read at the top, before the hover lift was cleared and the departure handled,
    // as the peek frame that later moves are measured against.
    stack.peekedOutFrames.insert(noteID, *frame);
    stack.dragPoppedIDs.insert(noteID);
    delete stack.hover.hoverTrackers.take(noteID).data();
    room.windows.setForceTitleVisible(false, noteID);

    QHash<QUuid, Rect> layout = room.registry.layout();
    // The note's frame has to leave the layout before the relayout, so that the pile closes ranks
    // without it.
    layout.remove(noteID);
    room.registry.setLayout(std::move(layout));
    room.registry.pileLayout().relayoutPile(stack, std::nullopt, moveBatchRelayoutSeconds, 0);
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
}
