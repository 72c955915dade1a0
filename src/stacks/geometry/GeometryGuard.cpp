#include "stacks/geometry/GeometryGuard.h"

#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

namespace {

// A transition put off for a sheet or a foreign child window is stale this long after.
constexpr double blockedTransitionLifetime = 1.5;

// A drag or its settle holds the geometry, and so does any flight but a hovered member's lift.
bool isHeldByMotion(StackRegistry &registry, const NoteStack &stack)
{
    return registry.stackDrag().hasOpenStackDrag(stack) || stack.drag.dragSettleWork.isPending() ||
           stack.inFlightAnimations > stack.hover.memberLiftInFlight;
}

// The latest refusal replaces whatever waited before it.
void storePendingTransition(NoteStack &stack, const QString &event, std::function<void()> rerun,
                            std::optional<double> expiresAt)
{
    ++stack.pendingGeometryTransitionGeneration;
    stack.pendingGeometryTransition = std::move(rerun);
    stack.pendingGeometryTransitionEvent = event;
    stack.pendingGeometryTransitionExpiresAt = expiresAt;
}

} // namespace

GeometryGuard::GeometryGuard(const StackRoom &room) : room(room) {}

bool GeometryGuard::runGeometryTransition(NoteStack &stack, const QString &event,
                                          std::function<void()> rerun)
{
    // Tested before motion, so a transition refused for a sheet expires even during a drag.
    if (StackWindowOrderingPolicy::blockReason(room.registry.stackZOrder(), stack)) {
        if (rerun)
            storePendingTransition(stack, event, std::move(rerun),
                                   room.registry.mediaTime() + blockedTransitionLifetime);
        room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return false;
    }
    if (isHeldByMotion(room.registry, stack)) {
        if (rerun)
            storePendingTransition(stack, event, std::move(rerun), std::nullopt);
        return false;
    }
    if (stack.pendingMemberRemovalReflow && room.registry.isLive(&stack)) {
        // The put-off reflow goes first; when it takes off, this transition waits for it.
        drainPendingGeometryTransition(stack);
        if (!room.registry.isLive(&stack))
            return false;
        if (!stack.pendingMemberRemovalReflow)
            return runGeometryTransition(stack, event, std::move(rerun));
    }
    if (rerun)
        stack.clearPendingGeometryTransition();
    return true;
}

void GeometryGuard::drainPendingGeometryTransition(NoteStack &stack)
{
    if (!room.registry.isLive(&stack) ||
        StackWindowOrderingPolicy::blockReason(room.registry.stackZOrder(), stack) ||
        isHeldByMotion(room.registry, stack))
        return;
    if (const std::optional<NoteStack::MemberRemovalReflow> parked =
            std::exchange(stack.pendingMemberRemovalReflow, std::nullopt)) {
        room.registry.memberMoves().reflowAfterMemberRemoval(std::nullopt, stack, parked->duration,
                                                             parked->anchor, false);
        if (!room.registry.isLive(&stack) || stack.inFlightAnimations != 0)
            return;
    }
    if (!stack.pendingGeometryTransition)
        return;
    std::function<void()> rerun = std::exchange(stack.pendingGeometryTransition, nullptr);
    const QString event = stack.pendingGeometryTransitionEvent.value_or(QString());
    const std::optional<double> expiresAt =
        std::exchange(stack.pendingGeometryTransitionExpiresAt, std::nullopt);
    stack.pendingGeometryTransitionEvent.reset();
    if (expiresAt && room.registry.mediaTime() > *expiresAt) {
        qCInfo(lcWindows).noquote() << "dropped stale geometry transition" << event;
        return;
    }
    // A newer refusal or a clear before the next turn raises the generation and wins.
    const quint64 generation = stack.pendingGeometryTransitionGeneration;
    room.windows.scheduler().post(this, [self = QPointer<GeometryGuard>(this),
                                         target = QPointer<NoteStack>(&stack), generation,
                                         rerun = std::move(rerun)] {
        if (!self || !target || !self->room.registry.isLive(target) ||
            target->pendingGeometryTransitionGeneration != generation)
            return;
        rerun();
    });
}
