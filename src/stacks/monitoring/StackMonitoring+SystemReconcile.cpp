/*
 * Gathers bursts of system events into one delayed reconcile per stack. A request passes a row of
 * checks, then replaces the stack's scheduled work; when the delay ends, runSystemReconcile
 * repeats the checks on time and generation, and hands the stack to processMovedMembers. Hold-offs
 * and desktop switches work through times compared with mediaTime, so they expire without a timer.
 */
#include "stacks/monitoring/StackMonitoring.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

void StackMonitoring::requestSystemReconcile(NoteStack &stack)
{
    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    const double now = room.registry.mediaTime();
    if (frames.isEmpty() || now < room.monitors.activeSpaceOrderingSuppressedUntil)
        return;
    if (room.registry.peekIfMade() && room.registry.peekIfMade()->isWholeStackPeekedOut(stack))
        return;
    // Tested before the flights, so a request made during a hold-off is dropped and leaves no
    // waiting mark.
    if (now < stack.ordering.reconcileSuppressedUntil)
        return;
    // Members in flight are between places, so the request is only noted on the stack and nothing
    // is scheduled.
    if (stack.inFlightAnimations != 0) {
        stack.hover.reconcileWaitingForFlights = true;
        return;
    }
    // A stack living wholly on other desktops is left alone.
    const QList<QUuid> members = frames.keys();
    const bool onActiveDesktop =
        std::any_of(members.cbegin(), members.cend(), [this](const QUuid &member) {
            return room.windows.isNoteWindowOnlyOnActiveDesktop(member);
        });
    // One member on the active desktop alone is enough to go on. Otherwise each member window must
    // join all desktops.
    if (!onActiveDesktop && !allMemberWindowsJoinAllSpaces(stack))
        return;
    // Each request restarts the delay: requests at 10.00 and 10.10 s give a single run at 10.25 s.
    stack.ordering.systemReconcileWork.cancel();
    const quint64 generation = room.monitors.activeSpaceOrderingGeneration;
    stack.ordering.systemReconcileWork = room.windows.scheduler().schedule(
        Clock::seconds(systemReconcileDelay), this,
        [monitoring = QPointer<StackMonitoring>(this), weakStack = QPointer<NoteStack>(&stack),
         generation] { runSystemReconcile(monitoring, weakStack, generation); });
}

void StackMonitoring::holdOffReconciling(const QUuid &noteID, double seconds)
{
    // The later end wins: with a hold until 12.0, asking at 10.0 for 1 second leaves 12.0 in
    // place.
    if (NoteStack *stack = room.registry.stackHolding(noteID))
        stack->ordering.reconcileSuppressedUntil =
            std::max(stack->ordering.reconcileSuppressedUntil, room.registry.mediaTime() + seconds);
}

bool StackMonitoring::allMemberWindowsJoinAllSpaces(const NoteStack &stack) const
{
    // Members without a window are passed over, and a stack with no windows at all answers false
    // rather than true by default.
    bool anyWindow = false;
    for (const QUuid &member : room.registry.memberFrames(stack).keys()) {
        if (!room.windows.hasNoteWindow(member))
            continue;
        if (!room.windows.isNoteWindowJoiningAllDesktops(member))
            return false;
        anyWindow = true;
    }
    return anyWindow;
}

void StackMonitoring::runSystemReconcile(const QPointer<StackMonitoring> &monitoring,
                                         const QPointer<NoteStack> &stack, quint64 generation)
{
    // The stack object may outlast its place in the registry, so a pointer that is not null is not
    // enough.
    if (!monitoring || !stack || !monitoring->room.registry.isLive(stack))
        return;
    stack->ordering.systemReconcileWork = {};
    const double now = monitoring->room.registry.mediaTime();
    // A switch or a hold-off may have begun during the delay, after the request had passed these
    // same checks.
    if (generation != monitoring->room.monitors.activeSpaceOrderingGeneration ||
        now < monitoring->room.monitors.activeSpaceOrderingSuppressedUntil ||
        now < stack->ordering.reconcileSuppressedUntil ||
        monitoring->room.registry.memberFrames(*stack).isEmpty())
        return;
    monitoring->room.registry.memberMoves().processMovedMembers(*stack);
}
