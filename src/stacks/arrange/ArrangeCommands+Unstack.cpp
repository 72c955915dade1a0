/*
 * Ends a stack and fans its notes out as loose windows. unstackNoteStack finds a note's stack and
 * opens it if collapsed; unstack reads the order, the start frames and the screen while the stack
 * is alive, dissolves it and starts the flight. finishUnstack restores the loose look after the
 * landing. In between, deferredStackChromeBumpIDs holds the notes' ids, so a way out after the
 * dissolve that skipped finishUnstack would leave them there.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/stacks/FlightFrameMath.h"
#include "model/stacks/StackDropMath.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeCommandsPeers.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileGeometry.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

const QString unstackEvent = QStringLiteral("unstack");
// The notes fan out this far apart on both axes.
constexpr double cascadeStep = 36;
// The loose look comes back once the windows have landed.
constexpr double looseLookDelay = FlightFrameMath::defaultSeconds + 0.02;

// The back-most tucked member leads, the others follow in member order.
QList<QUuid> releaseOrder(StackRegistry &registry, const NoteStack &stack)
{
    QList<QUuid> order = stack.orderedNoteIDs;
    if (const std::optional<QUuid> back = registry.pileGeometry().lastTuckedMemberID(stack)) {
        // Removed before it is put in front, so each id stays in the list once. Members A, B, C, D
        // with D tucked last give D, A, B, C.
        order.removeAll(*back);
        order.prepend(*back);
    }
    return order;
}

// Where each member starts its way out: its pile place at the size it has outside the pile.
QList<StackDropMath::Target> releaseFrames(const StackRegistry &registry, const NoteStack &stack,
                                           const QList<QUuid> &order)
{
    QList<StackDropMath::Target> released;
    for (const QUuid &noteID : order) {
        // A member without a resting frame takes no part in the flight, but it stays in the order
        // list, so finishUnstack still handles it.
        std::optional<Rect> frame = registry.restingFrame(noteID);
        if (!frame)
            continue;
        frame->size = stack.memberRememberedSize(noteID).value_or(frame->size);
        released.append({noteID, *frame});
    }
    return released;
}

} // namespace

void ArrangeCommands::unstackNoteStack(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    // A collapsed stack's windows are hidden, so it is expanded first to give the flight something
    // to show.
    if (stack->isCollapsed)
        room.registry.stackCollapsing().expandStack(*stack, true, false);
    unstack(*stack);
}

void ArrangeCommands::unstack(NoteStack &stack)
{
    // This can also run as the callback handed to the geometry guard below, and by then the stack
    // may have ended another way.
    if (!room.registry.isLive(&stack))
        return;
    const QPointer<ArrangeCommands> self(this);
    const QPointer<NoteStack> target(&stack);
    // On false this run stops before anything has changed, and the callback is there to start it
    // again from the top. It checks both pointers because either object may be gone by then.
    if (!room.registry.geometryGuard().runGeometryTransition(stack, unstackEvent, [self, target] {
            if (self && target)
                self->unstack(*target);
        }))
        return;

    const QList<QUuid> order = releaseOrder(room.registry, stack);
    const QList<StackDropMath::Target> released = releaseFrames(room.registry, stack, order);
    // The front note alone decides the screen. For an empty stack mid(0, 1) gives an empty list,
    // where first() would not be allowed.
    const std::optional<ScreenInfo> screen = m_peers.screenOfNotes(stack.orderedNoteIDs.mid(0, 1));

    // The notes keep their stacked look while they fly; the stack itself ends now.
    room.registry.memberChrome().deferredStackChromeBumpIDs.unite(
        QSet<QUuid>(order.cbegin(), order.cend()));
    room.registry.stackChrome().fadeOutStackBar(stack);
    room.registry.stackLifecycle().dissolveStack(&stack, true, true, false);

    // A single note has nothing to fan out from, and without a screen there is no area to fan out
    // in. No flight starts, so the loose look is restored at once instead of after the delay.
    if (!screen || released.size() <= 1) {
        finishUnstack(order);
        return;
    }
    const QHash<QUuid, Rect> targets =
        StackDropMath::unstackFrames(released, screen->visibleFrame, cascadeStep, cascadeStep);
    QList<std::pair<QWidget *, Rect>> moves;
    for (const StackDropMath::Target &member : released) {
        QWidget *window = room.windows.noteWindowWidget(member.id);
        const auto frame = targets.constFind(member.id);
        // A note whose window has closed is skipped here, but its id still goes through
        // finishUnstack.
        if (window && frame != targets.cend())
            moves.append({window, *frame});
    }
    room.registry.frameFlights().flyFrames(moves, std::nullopt, std::nullopt, {}, 0);
    room.windows.scheduler().schedule(Clock::seconds(looseLookDelay), this, [self, order] {
        if (self)
            self->finishUnstack(order);
    });
}

void ArrangeCommands::finishUnstack(const QList<QUuid> &memberIDs)
{
    // A note another stack took in while it flew keeps that stack's look.
    QList<QUuid> loose;
    for (const QUuid &noteID : memberIDs) {
        if (!room.registry.stackHolding(noteID))
            loose.append(noteID);
    }
    for (const QUuid &noteID : std::as_const(loose))
        room.windows.applyWindowLevel(noteID);
    // Levels and forced titles are reset for loose notes only. The deferred ids below go for every
    // member, including one that another stack took in, or they would stay deferred.
    room.registry.stackLifecycle().clearForcedTitleVisibility(loose);
    for (const QUuid &noteID : memberIDs)
        room.registry.memberChrome().deferredStackChromeBumpIDs.remove(noteID);
    // Comes last, when the ids have left the deferred set and levels and titles are settled.
    room.windows.bumpStateRevision(memberIDs);
}
