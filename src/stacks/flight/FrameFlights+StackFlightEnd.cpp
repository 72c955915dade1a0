/*
 * Runs the work a stack put off while its windows were flying. finishFrameFlight calls it after
 * lowering the counts; it returns early while any flight is left, and otherwise clears the waiting
 * flags, reconciles moved members, orders the windows, refreshes an open stack's strips and lastly
 * drains the pending geometry transition.
 */
#include "stacks/flight/FrameFlights.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/members/MemberMoves.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {
// The hover lift holds off this long after a flight, so a pile that just landed under the
// pointer does not lift at once.
constexpr double landedHoverPauseSeconds = 0.08;
} // namespace

void FrameFlights::stackFlightDidEnd(NoteStack &stack)
{
    if (!room.registry.isLive(&stack))
        return;
    // Member lifts are part of inFlightAnimations. With counts of 1 and 1 only a lift is left, so
    // the seal is marked as waiting behind it; with 2 and 1 another flight still runs and nothing
    // is marked.
    if (stack.inFlightAnimations != 0 || stack.hover.memberLiftInFlight != 0) {
        if (stack.inFlightAnimations == stack.hover.memberLiftInFlight)
            stack.hover.sealPendingBehindLift = true;
        return;
    }
    const QPointer<NoteStack> guard = &stack;
    stack.hover.sealPendingBehindLift = false;
    // Any scheduled ordering retry is dropped and its attempts start again from zero, as the
    // windows are put in order below.
    ++stack.ordering.orderingRetryGeneration;
    stack.ordering.orderingRetryWork.cancel();
    stack.ordering.orderingRetryWork = {};
    stack.ordering.orderingRefreshPending = false;
    stack.ordering.orderingRetryAttempts = 0;
    stack.hover.reconcileWaitingForFlights = false;
    stack.chrome.stackActionRailPileTransitionPending = false;
    // The windows are ordered here once, not by the reconciling as well.
    const bool settled = room.registry.memberMoves().reconcileMovedMembers(stack);
    // Moving members may have ended the stack.
    if (!guard || !room.registry.isLive(&stack))
        return;
    if (settled && room.flights.orderStackWindows)
        room.flights.orderStackWindows(stack);
    if (!stack.isCollapsed && !room.registry.stackDrag().hasOpenStackDrag(stack) &&
        !stack.drag.dragSettleWork.isPending()) {
        room.registry.stackStrips().updateHandleStrip(stack, 0, true);
        room.registry.stackStrips().updateMemberStrips(stack, 0, true);
    }
    room.hover.lastMemberHoverCursor = room.windows.pointerLocation();
    // The later time wins, so a longer pause already set is not cut short: at media time 10.00 the
    // pause runs to 10.08, but an existing 10.50 stays.
    stack.hover.memberHoverSuppressedUntil =
        std::max(stack.hover.memberHoverSuppressedUntil,
                 room.registry.mediaTime() + landedHoverPauseSeconds);
    room.registry.geometryGuard().drainPendingGeometryTransition(stack);
}
