#include "stacks/members/MemberMoves.h"

#include "model/arrange/MemberRemovalReflowMath.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

constexpr double defaultReflowSeconds = 0.48;
// The pile is ordered again once its flight has landed.
constexpr double zOrderAfterFlightSeconds = 0.05;

} // namespace

void MemberMoves::reflowAfterMemberRemoval(const std::optional<QUuid> &removedNoteID,
                                           NoteStack &stack, std::optional<double> duration,
                                           std::optional<Rect> anchor, bool asClosedMember)
{
    if (!registry.isLive(&stack))
        return;
    if (removedNoteID) {
        recordDepartureInSavedStacks(*removedNoteID, asClosedMember);
        stack.clearPendingGeometryTransition();
    }
    if (registry.stackDrag().hasOpenStackDrag(stack)) {
        // The drag's windows stand where the user left them; the stack keeps those frames.
        QHash<QUuid, Rect> layout = registry.layout();
        for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
            const std::optional<Rect> frame = windows.noteWindowFrame(noteID);
            if (!frame)
                continue;
            if (stack.peekedOutIDs.contains(noteID))
                stack.peekedOutFrames.insert(noteID, *frame);
            else
                layout.insert(noteID, *frame);
        }
        registry.setLayout(std::move(layout));
        registry.stackDrag().resetStackDragState(stack);
    }
    for (const StackMemberHoverFrameFlight &flight : registry.pileHover().hoverFlightsOf(stack))
        registry.pileHover().finishMemberHoverFlight(flight.noteID);

    const double seconds = duration.value_or(defaultReflowSeconds);
    QList<QUuid> remaining = stack.orderedNoteIDs;
    if (removedNoteID)
        remaining.removeAll(*removedNoteID);
    if (remaining.size() < 2) {
        releaseLastMember(stack, remaining, removedNoteID, seconds);
        return;
    }

    if (!anchor && stack.pendingMemberRemovalReflow)
        anchor = stack.pendingMemberRemovalReflow->anchor;
    if (!anchor)
        anchor = pileFrontAnchor(stack);
    stack.orderedNoteIDs = remaining;
    if (removedNoteID)
        forgetMemberPlacement(stack, *removedNoteID);
    if (stack.inFlightAnimations > 0) {
        // The pile closes ranks once the flights running now have landed.
        stack.pendingMemberRemovalReflow = NoteStack::MemberRemovalReflow{*anchor, seconds};
        registry.stackCollapsing().configureStackBubbleView(stack);
        registry.scheduleStackPersistence();
        return;
    }
    stack.pendingMemberRemovalReflow.reset();
    dropCompressedState(stack, remaining);
    relayOutRemainingPile(stack, *anchor, seconds);
}

Rect MemberMoves::pileFrontAnchor(const NoteStack &stack) const
{
    QList<Rect> tucked;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (const auto frame = registry.layout().constFind(noteID);
            frame != registry.layout().cend() && !stack.peekedOutIDs.contains(noteID))
            tucked.append(*frame);
    }
    if (const std::optional<Rect> lowest = MemberRemovalReflowMath::lowestFrame(tucked))
        return *lowest;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (const std::optional<Rect> frame = windows.noteWindowFrame(noteID))
            return *frame;
    }
    return {};
}

void MemberMoves::relayOutRemainingPile(NoteStack &stack, const Rect &anchor, double seconds)
{
    const QList<QUuid> visible = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    QWidget *frontWindow = visible.isEmpty() ? nullptr : windows.noteWindowWidget(visible.first());
    std::optional<Rect> screen;
    if (frontWindow)
        screen = FlightWindowFrames::visibleScreenFrame(*frontWindow);
    if (frontWindow && !screen) {
        if (const std::optional<ScreenInfo> target = windows.arrangeTargetScreen())
            screen = target->visibleFrame;
    }
    if (!screen) {
        registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }

    QList<QUuid> members;
    std::optional<Size> size;
    for (const QUuid &noteID : visible) {
        const std::optional<Rect> frame = windows.noteWindowFrame(noteID);
        if (!frame)
            continue;
        members.append(noteID);
        if (!size)
            size = registry.layout().value(noteID, *frame).size;
    }
    if (!size) {
        registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }
    const QList<Rect> frames = MemberRemovalReflowMath::reflowedPile(
        int(members.size()), *size, anchor, *screen, windows.titleBandHeight(visible.first()));

    QList<std::pair<QWidget *, Rect>> flights;
    QHash<QUuid, Rect> layout = registry.layout();
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs))
        layout.remove(noteID);
    for (qsizetype i = 0; i < members.size(); ++i) {
        flights.append({windows.noteWindowWidget(members.at(i)), frames.at(i)});
        layout.insert(members.at(i), frames.at(i));
    }
    registry.frameFlights().flyFrames(flights, seconds, std::nullopt, {}, 0);
    registry.setLayout(std::move(layout));
    registry.stackChrome().refreshStackChrome(stack, seconds, false);
    registry.stackCollapsing().configureStackBubbleView(stack);
    registry.scheduleStackPersistence();

    const QPointer<MemberMoves> self(this);
    const QPointer<NoteStack> target(&stack);
    windows.scheduler().schedule(
        Clock::seconds(seconds + zOrderAfterFlightSeconds), this, [self, target] {
            if (!self || !target || !self->registry.isLive(target))
                return;
            const bool onDesktop =
                std::ranges::any_of(target->orderedNoteIDs, [&](const QUuid &noteID) {
                    return self->windows.isNoteWindowOnActiveDesktop(noteID);
                });
            if (onDesktop)
                self->registry.stackZOrder().applyStackZOrder(*target, true, true);
        });
}

void MemberMoves::releaseLastMember(NoteStack &stack, const QList<QUuid> &remaining,
                                    const std::optional<QUuid> &removedNoteID, double seconds)
{
    if (remaining.isEmpty()) {
        dissolveAfterDeparture(&stack, removedNoteID);
        return;
    }
    const QUuid last = remaining.first();
    QPointer<QWidget> window = windows.noteWindowWidget(last);
    std::optional<Rect> release;
    if (window && windows.isNoteWindowOnActiveDesktop(last))
        release = departureFrame(last);
    dissolveAfterDeparture(&stack, removedNoteID);
    if (!window || !release)
        return;
    const Rect noted = FlightWindowFrames::frameOf(*window);
    const QPointer<MemberMoves> self(this);
    windows.scheduler().post(this, [self, window, last, noted, release, seconds] {
        if (!self || !window || self->windows.noteWindowWidget(last) != window ||
            self->registry.stackHolding(last) || FlightWindowFrames::frameOf(*window) != noted ||
            !window->isVisible() || self->windows.isNoteWindowResizing(last))
            return;
        // A window already flying stays with its own flight.
        if (const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
            note && note->flightDepth() > 0)
            return;
        self->registry.frameFlights().animateWindowFrame(*window, seconds, {}, *release, 0);
    });
}
