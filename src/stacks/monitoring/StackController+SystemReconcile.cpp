/*
 * Gives a stack's members a delayed check for moves after a change in the system. The request step
 * turns away stacks that are suppressed, wholly peeked out, in flight or on other desktops, and
 * keeps at most one scheduled run per stack. The run step repeats the checks on time, generation
 * and members, since these can change during the delay, and then hands the stack to
 * processMovedMembers.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/peek/PeekController.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

void StackController::requestSystemReconcile(NoteStack &stack)
{
    const QHash<QUuid, Rect> frames = memberFrames(stack);
    const double now = mediaTime();
    if (frames.isEmpty() || now < monitors.activeSpaceOrderingSuppressedUntil)
        return;
    if (peekIfMade() && peekIfMade()->isWholeStackPeekedOut(stack))
        return;
    if (now < stack.ordering.reconcileSuppressedUntil)
        return;
    if (stack.inFlightAnimations != 0) {
        // With flights under way the request is recorded in this flag and no run is scheduled.
        stack.hover.reconcileWaitingForFlights = true;
        return;
    }
    // A stack living wholly on other desktops is left alone.
    const QList<QUuid> members = frames.keys();
    const bool onActiveDesktop =
        std::any_of(members.cbegin(), members.cend(), [this](const QUuid &member) {
            return windows.isNoteWindowOnlyOnActiveDesktop(member);
        });
    // One member found only on the active desktop is enough to go on; failing that, all the
    // windows the stack has must join all desktops.
    if (!onActiveDesktop && !allMemberWindowsJoinAllSpaces(stack))
        return;
    // Replacing the waiting run merges a burst: requests at zero and at half the delay give one
    // run, at one and a half delays.
    stack.ordering.systemReconcileWork.cancel();
    const quint64 generation = monitors.activeSpaceOrderingGeneration;
    stack.ordering.systemReconcileWork = windows.scheduler().schedule(
        Clock::seconds(systemReconcileDelay), this,
        [controller = QPointer<StackController>(this), weakStack = QPointer<NoteStack>(&stack),
         generation] { runSystemReconcile(controller, weakStack, generation); });
}

bool StackController::allMemberWindowsJoinAllSpaces(const NoteStack &stack) const
{
    bool anyWindow = false;
    for (const QUuid &member : memberFrames(stack).keys()) {
        if (!windows.hasNoteWindow(member))
            continue;
        if (!windows.isNoteWindowJoiningAllDesktops(member))
            return false;
        anyWindow = true;
    }
    // Members without a window are skipped above, so a stack with no windows at all gives false
    // and does not pass as joining all desktops.
    return anyWindow;
}

void StackController::runSystemReconcile(const QPointer<StackController> &controller,
                                         const QPointer<NoteStack> &stack, quint64 generation)
{
    if (!controller || !stack || !controller->isLive(stack))
        return;
    stack->ordering.systemReconcileWork = {};
    const double now = controller->mediaTime();
    // A desktop switch during the delay raises the generation, so a run scheduled before it stops
    // here even if its cancellation came too late.
    if (generation != controller->monitors.activeSpaceOrderingGeneration ||
        now < controller->monitors.activeSpaceOrderingSuppressedUntil ||
        now < stack->ordering.reconcileSuppressedUntil ||
        controller->memberFrames(*stack).isEmpty())
        return;
    controller->memberMoves().processMovedMembers(*stack);
}
