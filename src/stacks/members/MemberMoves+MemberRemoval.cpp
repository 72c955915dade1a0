/*
 * Closes up a pile after a member has left it, or breaks the stack up when fewer than two members
 * remain. reflowAfterMemberRemoval records the departure and settles open drags and hover flights.
 * It then releases the last member, leaves the reflow pending while flights are running, or has
 * relayOutRemainingPile compute and fly the new frames. Delayed work holds weak pointers and tests
 * them when it runs, since the stack or a window may be gone by then.
 */
#include "stacks/members/MemberMoves.h"

#include "model/arrange/MemberRemovalReflowMath.h"
#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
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

// Without a removedNoteID nothing is recorded and the listed members are simply laid out again.
// asClosedMember chooses between marking the note closed in the saved stacks and removing it from
// them.
void MemberMoves::reflowAfterMemberRemoval(const std::optional<QUuid> &removedNoteID,
                                           NoteStack &stack, std::optional<double> duration,
                                           std::optional<Rect> anchor, bool asClosedMember)
{
    if (!room.registry.isLive(&stack))
        return;
    if (removedNoteID) {
        recordDepartureInSavedStacks(*removedNoteID, asClosedMember);
        stack.clearPendingGeometryTransition();
    }
    if (room.registry.stackDrag().hasOpenStackDrag(stack)) {
        // The drag's windows stand where the user left them; the stack keeps those frames.
        QHash<QUuid, Rect> layout = room.registry.layout();
        for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
            const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
            if (!frame)
                continue;
            // A peeked-out member's frame belongs in peekedOutFrames and not in the layout,
            // because the layout describes the pile alone.
            if (stack.peekedOutIDs.contains(noteID))
                stack.peekedOutFrames.insert(noteID, *frame);
            else
                layout.insert(noteID, *frame);
        }
        room.registry.setLayout(std::move(layout));
        room.registry.stackDrag().resetStackDragState(stack);
    }
    for (const StackMemberHoverFrameFlight &flight :
         room.registry.pileHover().hoverFlightsOf(stack))
        room.registry.pileHover().finishMemberHoverFlight(flight.noteID);

    const double seconds = duration.value_or(defaultReflowSeconds);
    QList<QUuid> remaining = stack.orderedNoteIDs;
    if (removedNoteID)
        remaining.removeAll(*removedNoteID);
    // A stack needs two members. Taking A from A and B leaves only B, so B is released and the
    // stack dissolved; taking one of three leaves two and goes on to the reflow.
    if (remaining.size() < 2) {
        releaseLastMember(stack, remaining, removedNoteID, seconds);
        return;
    }

    // The caller's anchor wins. Next comes the one left by a removal that is still waiting, so
    // several removals during one flight close up around the same spot. The pile is measured only
    // when there is neither.
    if (!anchor && stack.pendingMemberRemovalReflow)
        anchor = stack.pendingMemberRemovalReflow->anchor;
    // Has to be measured before the removed member is taken from the list and the layout, so that
    // its frame can still serve as the anchor if it was the lowest.
    if (!anchor)
        anchor = pileFrontAnchor(stack);
    stack.orderedNoteIDs = remaining;
    if (removedNoteID)
        forgetMemberPlacement(stack, *removedNoteID);
    // The member is already out of the list and the layout here. What waits is the flight of the
    // others, with its anchor and duration kept on the stack.
    if (stack.inFlightAnimations > 0) {
        // The pile closes ranks once the flights running now have landed.
        stack.pendingMemberRemovalReflow = NoteStack::MemberRemovalReflow{*anchor, seconds};
        room.registry.stackCollapsing().configureStackBubbleView(stack);
        room.registry.scheduleStackPersistence();
        return;
    }
    // A leftover pending reflow would give its old anchor to the next removal.
    stack.pendingMemberRemovalReflow.reset();
    dropCompressedState(stack, remaining);
    relayOutRemainingPile(stack, *anchor, seconds);
}

// Prefers the lowest layout frame among the members that are not peeked out. If there is none, it
// takes the first member window that has a frame, peeked out or not, and failing that a default
// Rect.
Rect MemberMoves::pileFrontAnchor(const NoteStack &stack) const
{
    QList<Rect> tucked;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (const auto frame = room.registry.layout().constFind(noteID);
            frame != room.registry.layout().cend() && !stack.peekedOutIDs.contains(noteID))
            tucked.append(*frame);
    }
    if (const std::optional<Rect> lowest = MemberRemovalReflowMath::lowestFrame(tucked))
        return *lowest;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID))
            return *frame;
    }
    return {};
}

// Lays out the members that are not peeked out and flies their windows there. Without a usable
// screen or size there is nothing to lay out against, and the stack is dissolved instead.
void MemberMoves::relayOutRemainingPile(NoteStack &stack, const Rect &anchor, double seconds)
{
    const QList<QUuid> visible = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    QWidget *frontWindow =
        visible.isEmpty() ? nullptr : room.windows.noteWindowWidget(visible.first());
    std::optional<Rect> screen;
    if (frontWindow)
        screen = FlightWindowFrames::visibleScreenFrame(*frontWindow);
    // The arrange target stands in only when there is a front window for which no visible screen
    // was found. With no front window the screen stays empty and the stack is dissolved below.
    if (frontWindow && !screen) {
        if (const std::optional<ScreenInfo> target = room.windows.arrangeTargetScreen())
            screen = target->visibleFrame;
    }
    if (!screen) {
        room.registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }

    QList<QUuid> members;
    std::optional<Size> size;
    for (const QUuid &noteID : visible) {
        const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
        if (!frame)
            continue;
        members.append(noteID);
        // The first member with a window frame sets the size for the whole pile, and its layout
        // size is preferred to the window's own. Members without a frame are skipped and get no
        // new place.
        if (!size)
            size = room.registry.layout().value(noteID, *frame).size;
    }
    if (!size) {
        room.registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }
    // visible.first() exists here, because a size can only have come from a member of visible. The
    // loop below pairs the frames with the members by index, so the pile must come back with one
    // frame for each member.
    const QList<Rect> frames = MemberRemovalReflowMath::reflowedPile(
        int(members.size()), *size, anchor, *screen, room.windows.titleBandHeight(visible.first()));

    QList<std::pair<QWidget *, Rect>> flights;
    QHash<QUuid, Rect> layout = room.registry.layout();
    // Old frames go for all listed members and not just the ones being placed, so a member skipped
    // above leaves no stale frame behind.
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs))
        layout.remove(noteID);
    for (qsizetype i = 0; i < members.size(); ++i) {
        flights.append({room.windows.noteWindowWidget(members.at(i)), frames.at(i)});
        layout.insert(members.at(i), frames.at(i));
    }
    room.registry.frameFlights().flyFrames(flights, seconds, std::nullopt, {}, 0);
    room.registry.setLayout(std::move(layout));
    room.registry.stackChrome().refreshStackChrome(stack, seconds, false);
    room.registry.stackCollapsing().configureStackBubbleView(stack);
    room.registry.scheduleStackPersistence();

    const QPointer<MemberMoves> self(this);
    const QPointer<NoteStack> target(&stack);
    // With the default 0.48 s flight this runs after 0.53 s.
    room.windows.scheduler().schedule(
        Clock::seconds(seconds + zOrderAfterFlightSeconds), this, [self, target] {
            if (!self || !target || !self->room.registry.isLive(target))
                return;
            // One member window on the active desktop is enough; with none there, the order is
            // left as it is.
            const bool onDesktop =
                std::ranges::any_of(target->orderedNoteIDs, [&](const QUuid &noteID) {
                    return self->room.windows.isNoteWindowOnActiveDesktop(noteID);
                });
            if (onDesktop)
                self->room.registry.stackZOrder().applyStackZOrder(*target, true, true);
        });
}

// Dissolves the stack and then flies its one remaining member, if any, to its departure frame.
void MemberMoves::releaseLastMember(NoteStack &stack, const QList<QUuid> &remaining,
                                    const std::optional<QUuid> &removedNoteID, double seconds)
{
    if (remaining.isEmpty()) {
        dissolveAfterDeparture(&stack, removedNoteID);
        return;
    }
    const QUuid last = remaining.first();
    QPointer<QWidget> window = room.windows.noteWindowWidget(last);
    std::optional<Rect> release;
    // Worked out before the dissolve, while the stack still holds the member and its remembered
    // size; departureFrame finds neither afterwards.
    if (window && room.windows.isNoteWindowOnActiveDesktop(last))
        release = departureFrame(last);
    dissolveAfterDeparture(&stack, removedNoteID);
    if (!window || !release)
        return;
    // Taken after the dissolve, so the posted work can tell whether the window was moved in the
    // meantime.
    const Rect noted = FlightWindowFrames::frameOf(*window);
    const QPointer<MemberMoves> self(this);
    room.windows.scheduler().post(this, [self, window, last, noted, release, seconds] {
        // Whatever happened since the post calls the flight off: the window was replaced, moved or
        // hidden, is being resized, or its note is in a stack again.
        if (!self || !window || self->room.windows.noteWindowWidget(last) != window ||
            self->room.registry.stackHolding(last) ||
            FlightWindowFrames::frameOf(*window) != noted || !window->isVisible() ||
            self->room.windows.isNoteWindowResizing(last))
            return;
        // A window already flying stays with its own flight.
        if (const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
            note && note->flightDepth() > 0)
            return;
        self->room.registry.frameFlights().animateWindowFrame(*window, seconds, {}, *release, 0);
    });
}
