#include "stacks/drag/StackDrag.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// After the settle member hover stays off this long, and a bar faded for the drag waits this
// long before it may show again.
constexpr double settleHoverSuppression = 0.34;
constexpr double barRevealGrace = 0.8;
// The second z-order pass after a settle, for windows the first found still moving.
constexpr double secondZOrderPassDelay = 0.08;

} // namespace

void StackDrag::settleStackDrag(NoteStack &stack)
{
    if (!stack.drag.dragSession)
        return;
    const StackDragSession session = *stack.drag.dragSession;
    stopStackDragTicker(stack);
    // Cancelling the work that runs this settle does nothing.
    stack.drag.dragSettleWork.cancel();
    if (stack.inFlightAnimations > 0 || stack.hover.memberLiftInFlight > 0)
        cancelStackFrameAnimations(stack);
    const Point offset = clampedStackDragDelta(session, stack, session.travel());
    room.registry.stackDisplays().displacedStackDisplayHomes.remove(stack.id);
    // Every member with a start frame, peeked-out ones too, lands exactly at it moved by the
    // offset; one whose window closed keeps that frame in the layout.
    QHash<QUuid, Rect> layout = room.registry.layout();
    QList<QUuid> placed;
    for (auto it = session.originalFrames.cbegin(); it != session.originalFrames.cend(); ++it) {
        const Rect target = it->offsetBy(offset.x, offset.y);
        const std::optional<Rect> landed = moveMemberWindowOrigin(it.key(), target.origin);
        layout.insert(it.key(), landed.value_or(target));
        if (landed)
            placed.append(it.key());
    }
    room.registry.setLayout(std::move(layout));
    stack.drag.dragSession.reset();
    // The moves bypassed the windows' own frame reports: the records follow the layout now.
    room.windows.recordNoteWindowFrames(placed);
    room.registry.pileHover().suppressMemberHover(stack, settleHoverSuppression);
    manualStackDragProbeCount = 0;
    releaseStackDragHolds(stack);
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
    room.registry.chromeAroundMoves().handOffCatchersAfterStackDrag(stack);
    room.registry.stackActionRails().actionRailWholeStackDragEnded(stack);
    stack.drag.stackBarDragLocksVertical = false;
    if (stack.drag.barHiddenForDrag) {
        stack.drag.barHiddenForDrag = false;
        stack.drag.barRevealGraceUntil = room.registry.mediaTime() + barRevealGrace;
    }
    // The absorb may merge the stack away; it is deleted later, never now.
    room.registry.stackDrops().commitStackAbsorb(stack);
    stack.absorb.absorbFrozenForSettle = false;
    room.registry.geometryGuard().drainPendingGeometryTransition(stack);
    schedulePostSettleZOrderPass(stack);
    releaseMemberOrderFrontSuppression(stack);
    draggingStackActive = false;
    // The pointer usually rests on the title it dragged by.
    room.registry.pileHover().refreshColumnHeadTitleHover(stack);
}

void StackDrag::schedulePostSettleZOrderPass(NoteStack &stack)
{
    // A drag begun since, or the stack gone, cancels the pass.
    const auto pass = [drag = QPointer(this), target = QPointer(&stack), stackID = stack.id] {
        if (!drag || !target || target->id != stackID || !drag->room.registry.isLive(target) ||
            target->drag.dragSession)
            return;
        target->ordering.lastZOrderPassSignature.reset();
        drag->room.registry.stackZOrder().applyStackZOrder(*target, false, true);
    };
    room.windows.scheduler().post(this, pass);
    room.windows.scheduler().schedule(Clock::seconds(secondZOrderPassDelay), this, pass);
}
