/*
 * Runs a whole-stack drag from its start to its settle. dragStack settles other open drags, builds
 * the session, takes the holds (order-front suppression, frozen contents, closed-hand cursor) and
 * starts the ticker. Pointer moves only store currentMouse, from which the ticker's steps work out
 * the windows' places. endStackDrag sets absorbFrozenForSettle and settles at once or after a
 * delay. An existing session means an open drag, and the frozen flag means it has been released,
 * so later pointer input is ignored. A reset gives back the same holds without moving the members.
 */
#include "stacks/drag/StackDrag.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackHealth.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/PeekController.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <algorithm>

namespace {

// An expanded stack's lower members glide this long after the release before the settle.
constexpr double expandedSettleDelaySeconds = 0.4;

} // namespace

StackDrag::StackDrag(const StackRoom &room) : room(room) {}

void StackDrag::dragStack(NoteStack &stack, bool hidesBar, const Point &start)
{
    // An active custom sort or a member being resized refuses the drag before anything has
    // changed. Nothing is returned, so a caller learns whether a drag began by looking for the
    // session.
    if (stack.customSort.isCustomSortActive)
        return;
    if (std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &id) {
            return room.windows.isNoteWindowResizing(id);
        }))
        return;
    stack.clearPendingGeometryTransition();
    ++stack.presentationTransitionGeneration;
    room.registry.stackTitleEditing().finishTitleEditing(stack);
    // One whole-stack drag at a time.
    for (NoteStack *other : QList(room.stacks)) {
        // The loop walks a copy of the list because a settle can merge stacks, and for the same
        // reason each entry must be found live before it is used.
        if (other == &stack || !room.registry.isLive(other) || !other->drag.dragSession)
            continue;
        settleStackDrag(*other);
    }
    // Settling another drag may have merged this stack away.
    if (!room.registry.isLive(&stack))
        return;
    room.registry.pileHover().clearMemberHoverLift(true, false, false);
    // A settle still waiting from the last release would otherwise fire during the new drag and
    // end it.
    stack.drag.dragSettleWork.cancel();
    stack.drag.dragSettleWork = {};
    stack.compress.pendingCompressWork.cancel();
    stack.compress.pendingCompressWork = {};
    // This stack's own earlier drag lands now, so that the frames read next are taken after its
    // landing.
    if (stack.drag.dragSession)
        settleStackDrag(stack);

    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    // Returning here is still possible without cleaning up, because the holds are taken further
    // down.
    if (frames.isEmpty())
        return;
    // The drag shows the whole stack; the peek shortcut acts on it next, and its front note
    // counts as the one last looked at.
    room.registry.peek().resetWholeStackPeekForDrag(stack);
    if (const std::optional<QUuid> target = stack.dragAnchorMemberID())
        room.windows.peekWindows().recordLastViewed(*target);
    room.registry.peek().rememberStackDragPeekTarget(stack);
    QList<QUuid> laidOut;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (frames.contains(id))
            laidOut.append(id);
    }
    suppressMemberOrderFront(stack, laidOut);
    draggingStackActive = true;
    if (stack.inFlightAnimations > 0 || stack.hover.memberLiftInFlight > 0)
        cancelStackFrameAnimations(stack);
    stack.ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(stack, false, true);

    // The carried column leaves the peeked-out members where they are.
    QList<QUuid> carried;
    for (const QUuid &id : std::as_const(stack.orderedNoteIDs)) {
        if (!stack.peekedOutIDs.contains(id))
            carried.append(id);
    }
    StackDragSession session = StackDragSession::begin(start, std::nullopt, carried, frames);
    // The ticker's steps reckon each next position from the actual frames, so these start where
    // the window really stands; the recorded frame stands in when the window gives none.
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        session.actualFrames.insert(it.key(),
                                    room.windows.noteWindowFrame(it.key()).value_or(it.value()));
    // A peeked-out member not yet marked as dragged away has its present frame kept and is marked
    // now, in line with the carried list that leaves it out. One already marked keeps the peek
    // frame it has.
    for (const QUuid &id : std::as_const(stack.peekedOutIDs)) {
        if (stack.dragPoppedIDs.contains(id))
            continue;
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(id))
            stack.peekedOutFrames.insert(id, *frame);
        stack.dragPoppedIDs.insert(id);
    }
    // The session has to be in place before the delayed refresh and the ticker run, as both give
    // up without one.
    stack.drag.dragSession = std::move(session);
    room.registry.stackActionRails().actionRailWholeStackDragBegan(stack);

    clearConfirmGlow(stack);
    stack.absorb.absorbFrozenForSettle = false;
    stack.absorb.lastAbsorbScan = room.registry.mediaTime();
    StackBarPanel *bar = stack.chrome.stackBarPanel;
    if (hidesBar) {
        stack.drag.barHiddenForDrag = true;
        // Any grace time left from an earlier drag is dropped; the settle sets a new one when it
        // finds the bar hidden.
        stack.drag.barRevealGraceUntil = 0;
        if (bar)
            fadeOutStackBarForDrag(*bar);
    } else {
        // Dragged by the bar, the bar keeps the orientation it has while it moves.
        stack.drag.stackBarDragLocksVertical = bar && bar->barView().isVertical();
    }

    raiseDraggedStack(stack);
    scheduleDragZOrderRefresh(stack, false);

    // The windows show a picture of their content while they move.
    QSet<QUuid> frozen(laidOut.cbegin(), laidOut.cend());
    frozen.unite(QSet<QUuid>(stack.peekedOutIDs.cbegin(), stack.peekedOutIDs.cend()));
    for (const QUuid &id : std::as_const(frozen)) {
        // A member still held from before is not frozen again, so the one release per id in
        // releaseStackDragHolds is enough.
        if (stack.drag.frozenMemberIDs.contains(id))
            continue;
        if (QWidget *window = room.windows.noteWindowWidget(id)) {
            StackFlights::freezeContent(*window);
            stack.drag.frozenMemberIDs.insert(id);
        }
    }
    // The flag is tested and set in one step, so a second start without a release between pushes
    // no second cursor, and the single pop matches.
    if (!std::exchange(stack.drag.holdsClosedHandCursor, true))
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
    startStackDragTicker(stack);
}

void StackDrag::endStackDrag(NoteStack &stack, const Point &release)
{
    std::optional<StackDragSession> &session = stack.drag.dragSession;
    // A second release during the glide is ignored, so it neither shifts the landing place nor
    // restarts the delay.
    if (!session || stack.absorb.absorbFrozenForSettle)
        return;
    // A pointer read that is no number counts as the last good one.
    if (isFinite(release))
        session->currentMouse = release;
    // The absorb scan is given the place where the pile will come to rest, not where its lagging
    // windows are now.
    std::optional<Rect> finalFrame = session->restingUnit;
    if (finalFrame) {
        const Point offset = clampedStackDragDelta(*session, stack, session->travel());
        finalFrame = finalFrame->offsetBy(offset.x, offset.y);
    }
    stack.absorb.lastAbsorbScan = 0;
    // This is the drag's last scan: once the flag below is set the ticker's steps no longer scan,
    // so its result stands until the settle commits the absorb.
    room.registry.stackDrops().scanStackAbsorbTarget(stack, finalFrame);
    stack.absorb.absorbFrozenForSettle = true;

    stack.ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(stack, false, true);
    scheduleDragZOrderRefresh(stack, true);
    restoreMemberLevelsAfterDrag(stack);

    stack.drag.dragSettleWork.cancel();
    stack.drag.dragSettleWork = {};
    // Members of a compressed stack cover their whole way in each frame, so there is no glide to
    // wait for.
    if (stack.isCompressed) {
        settleStackDrag(stack);
        return;
    }
    // The ticker keeps running during the wait to finish the glide, and a new press may settle the
    // drag early through flushFrozenDragSettle.
    stack.drag.dragSettleWork = room.windows.scheduler().schedule(
        Clock::seconds(expandedSettleDelaySeconds), this,
        [drag = QPointer<StackDrag>(this), weakStack = QPointer<NoteStack>(&stack)] {
            if (drag && weakStack && drag->room.registry.isLive(weakStack))
                drag->settleStackDrag(*weakStack);
        });
}

bool StackDrag::flushFrozenDragSettle(NoteStack &stack)
{
    // Only a released drag that is still gliding is settled; one still in the hand stays open.
    if (room.registry.isLive(&stack) && stack.drag.dragSession &&
        stack.absorb.absorbFrozenForSettle) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        stack.clearPendingGeometryTransition();
        settleStackDrag(stack);
    }
    // Asked again after the settle, whose absorb may have merged the stack away.
    return room.registry.isLive(&stack);
}

void StackDrag::resetStackDragState(NoteStack &stack)
{
    // Read before the session is dropped, because the catchers and the rail are told of an end
    // only if there was a drag. The other state is cleared in either case.
    const bool dragged = stack.drag.dragSession.has_value();
    if (dragged) {
        draggingStackActive = false;
        manualStackDragProbeCount = 0;
    }
    stopStackDragTicker(stack);
    stack.drag.dragSettleWork.cancel();
    stack.drag.dragSettleWork = {};
    stack.drag.dragSession.reset();
    stack.absorb.absorbFrozenForSettle = false;
    stack.drag.stackBarDragLocksVertical = false;
    stack.drag.barHiddenForDrag = false;
    releaseStackDragHolds(stack);
    if (dragged) {
        room.registry.chromeAroundMoves().handOffCatchersAfterStackDrag(stack);
        room.registry.stackActionRails().actionRailWholeStackDragEnded(stack);
    }
    room.registry.stackDrops().clearStackAbsorbState(stack);
    releaseMemberOrderFrontSuppression(stack);
}

void StackDrag::releaseStackDragHolds(NoteStack &stack)
{
    // Both holds are emptied as they are read, so a reset after a settle pops no cursor and
    // releases no window twice.
    if (std::exchange(stack.drag.holdsClosedHandCursor, false))
        CursorStack::pop();
    // A window closed meanwhile took its freeze with it; a new one for the note holds none.
    for (const QUuid &id : std::exchange(stack.drag.frozenMemberIDs, {})) {
        if (QWidget *window = room.windows.noteWindowWidget(id))
            StackFlights::releaseContent(*window);
    }
}

void StackDrag::finishStackDragsForQuit()
{
    QSet<QUuid> recorded;
    for (NoteStack *stack : QList(room.stacks)) {
        if (!room.registry.isLive(stack) || !stack->drag.dragSession)
            continue;
        // The ids are collected before the settle, which drops the session they come from.
        StackDragSession &session = *stack->drag.dragSession;
        for (auto it = session.originalFrames.cbegin(); it != session.originalFrames.cend(); ++it)
            recorded.insert(it.key());
        // A last pointer read lets the pile land where the pointer is now; a drag already released
        // keeps its release point.
        followStackDragPointer(*stack);
        settleStackDrag(*stack);
    }
    // A member still flying (a note dropped onto the pile moments ago, the pile making room)
    // is recorded at the place it flies to, not at a passing frame.
    room.flights.landAll();
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    // The set keeps a member found both in a settled drag and in the layout from being recorded
    // twice.
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        recorded.insert(it.key());
    room.windows.recordNoteWindowFrames(recorded.values());
}

bool StackDrag::endOpenStackDrag(NoteStack &stack)
{
    if (!stack.drag.dragSession)
        return false;
    // The last stored pointer position serves as the release point. For a drag already released
    // this call changes nothing, yet the answer is still true.
    endStackDrag(stack, stack.drag.dragSession->currentMouse);
    return true;
}

bool StackDrag::hasOpenStackDrag(const NoteStack &stack) const
{
    return stack.drag.dragSession.has_value();
}

bool StackDrag::isDraggingStackOf(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    return stack && stack->drag.dragSession.has_value();
}

void StackDrag::tearDownDrag(NoteStack &stack)
{
    stack.clearPendingGeometryTransition();
    resetStackDragState(stack);
}

// The title band and the rim of a tucked member: the press settles a frozen drag and heals the
// stack first, then probes until the pointer moves far enough.
StackTitleStripPress StackDrag::pressTitleStrip(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    // These tests come before the settle, so a press on such a note leaves a gliding drag as it
    // is.
    if (!stack || stack->peekedOutIDs.contains(noteID) || !room.registry.layout().contains(noteID))
        return StackTitleStripPress::Window;
    // A stack the settle absorbed or the repair took apart takes no press.
    if (!flushFrozenDragSettle(*stack) ||
        !room.registry.stackHealth().repairStackHealthBeforePress(stack, Qt::LeftButton))
        return StackTitleStripPress::Held;
    // Raised only for a Probing answer, and endManualDragProbe takes it back.
    ++manualStackDragProbeCount;
    return StackTitleStripPress::Probing;
}

void StackDrag::endManualDragProbe()
{
    // A settle or reset sets the count to 0 while a probe may still be open; when that probe ends,
    // max(0 - 1, 0) keeps it at 0.
    manualStackDragProbeCount = std::max<qint64>(manualStackDragProbeCount - 1, 0);
}

void StackDrag::endTitleStripProbe(const QUuid &)
{
    endManualDragProbe();
}

bool StackDrag::beginTitleStripDrag(const QUuid &noteID, const QPointF &start)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return false;
    dragStack(*stack, true, ScreenSpace::fromQt(start));
    // dragStack may refuse the drag, or lose the stack while settling another one, so both are
    // checked before answering true.
    return room.registry.isLive(stack) && stack->drag.dragSession.has_value();
}

void StackDrag::moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || !stack->drag.dragSession || stack->absorb.absorbFrozenForSettle)
        return;
    // Only the position is stored here and the ticker moves the windows; a point that is not
    // finite leaves the last good one in place.
    if (const Point point = ScreenSpace::fromQt(mouse); isFinite(point))
        stack->drag.dragSession->currentMouse = point;
}

void StackDrag::endTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    // The stack is looked up afresh, so a note that no longer belongs to one ends nothing.
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        endStackDrag(*stack, ScreenSpace::fromQt(mouse));
}
