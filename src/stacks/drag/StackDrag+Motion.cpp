#include "stacks/drag/StackDrag.h"

#include "model/stacks/StackDisplayRescueMath.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/drag/DisplayLinkProxy.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <cmath>

namespace {

// The carried pile may stick out this far past either side of a visible frame; its lowest top
// stays this far above the bottom.
constexpr double dragHorizontalOverhang = 40;
constexpr double dragTopMargin = 44;
// How much less of its way per frame the column's bottom covers than its top.
constexpr double columnLagSpread = 0.52;

// The share of its remaining way the column's member `index` of `count` covers per frame at
// 60 per second: all of it for the top member, a lone one or a compressed stack.
double followFactor(qsizetype index, qsizetype count, bool compressed)
{
    if (count <= 1 || compressed)
        return 1;
    return 1 - columnLagSpread * double(index) / double(count - 1);
}

} // namespace

void StackDrag::startStackDragTicker(NoteStack &stack)
{
    stopStackDragTicker(stack);
    NoteStackDragState &drag = stack.drag;
    if (!drag.dragTicker)
        drag.dragTicker.emplace(&stack);
    const DisplayLinkProxy proxy(
        [drag = QPointer(this), target = QPointer(&stack)](double timestamp) {
            if (!drag || !target || !target->drag.dragSession)
                return false;
            NoteStackDragState &state = target->drag;
            const double dt = DisplayLinkProxy::frameStep(state.dragLinkLastTimestamp, timestamp);
            state.dragLinkLastTimestamp = timestamp;
            drag->stepStackDrag(*target, dt);
            return true;
        });
    drag.dragTicker->start(room.windows.scheduler(), [proxy, drag = QPointer(this)](int) {
        return drag && proxy.fire(drag->room.registry.mediaTime());
    });
}

void StackDrag::stopStackDragTicker(NoteStack &stack)
{
    // Only stopped: the ticker may be running the step that stops it.
    if (stack.drag.dragTicker)
        stack.drag.dragTicker->stop();
    stack.drag.dragLinkLastTimestamp = 0;
}

void StackDrag::stepStackDrag(NoteStack &stack, double dt)
{
    if (!stack.drag.dragSession)
        return;
    // Once released the column only finishes its glide.
    followStackDragPointer(stack);
    StackDragSession &session = *stack.drag.dragSession;
    const bool frozen = stack.absorb.absorbFrozenForSettle;
    const Point offset = clampedStackDragDelta(session, stack, session.travel());
    const qsizetype count = session.columnSortedIDs.size();
    for (qsizetype index = 0; index < count; ++index) {
        const QUuid &noteID = session.columnSortedIDs.at(index);
        const auto start = session.originalFrames.constFind(noteID);
        if (start == session.originalFrames.cend() || !room.windows.noteWindowWidget(noteID))
            continue;
        const double follow = followFactor(index, count, stack.isCompressed);
        // Raised to the frames that passed, so the glide is the same at any frame rate.
        const double kept = follow >= 1 ? 0 : std::pow(1 - follow, 60 * dt);
        const Rect current = session.actualFrames.value(noteID, *start);
        const Point target{start->x() + offset.x, start->y() + offset.y};
        const Point origin{current.x() + (1 - kept) * (target.x - current.x()),
                           current.y() + (1 - kept) * (target.y - current.y())};
        session.actualFrames.insert(noteID, Rect(origin, current.size));
        moveMemberWindowOrigin(noteID, origin);
    }
    // The chrome keeps up with the windows where they stand now.
    if (const std::optional<Rect> pile = room.registry.pileGeometry().pileFrame(stack, true))
        room.registry.stackActionRails().followDraggedPileWithRail(stack, *pile);
    room.registry.chromeAroundMoves().followPileWithStripsAndEditor(stack);
    if (frozen)
        return;
    room.registry.stackDrops().scanStackAbsorbTarget(
        stack, session.restingUnit
                   ? std::optional(session.restingUnit->offsetBy(offset.x, offset.y))
                   : std::nullopt);
}

void StackDrag::followStackDragPointer(NoteStack &stack)
{
    if (!stack.drag.dragSession || stack.absorb.absorbFrozenForSettle ||
        !room.windows.isPrimaryButtonHeld(stack.dragAnchorMemberID().value_or(QUuid())))
        return;
    if (const Point pointer = room.windows.pointerLocation(); isFinite(pointer))
        stack.drag.dragSession->currentMouse = pointer;
}

Point StackDrag::clampedStackDragDelta(const StackDragSession &session, const NoteStack &stack,
                                       Point proposed) const
{
    std::optional<Rect> anchor;
    if (const auto found =
            session.originalFrames.constFind(stack.dragAnchorMemberID().value_or(QUuid()));
        found != session.originalFrames.cend())
        anchor = *found;
    else if (!session.columnFrames.isEmpty())
        anchor = session.columnFrames.constLast();
    return StackDisplayRescueMath::reachableOffset(session.carriedFrames, anchor,
                                                   room.windows.screenVisibleFrames(),
                                                   dragHorizontalOverhang, dragTopMargin, proposed);
}

std::optional<Rect> StackDrag::moveMemberWindowOrigin(const QUuid &noteID, Point origin)
{
    NoteFlightWindow *window =
        FlightWindowFrames::noteWindow(room.windows.noteWindowWidget(noteID));
    if (!window)
        return std::nullopt;
    const Rect frame = window->frame();
    const Rect moved{origin, frame.size};
    // Never a frame that is not finite into the window system.
    if (frame.origin != origin && isFinite(moved))
        window->setFlightFrame(moved);
    return moved;
}
