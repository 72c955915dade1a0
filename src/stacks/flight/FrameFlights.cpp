/*
 * Carries a frame flight from its first count to its completion. beginCountedFlight raises the
 * counters, runFrameFlight starts the travel leg and the watchdog, settleFrameFlight brings an
 * overshoot back, and finishFrameFlight corrects the frames and lowers the same counters. A shared
 * gate lets one ending through, whichever comes first. Between legs and at the end, windows are
 * checked against the current layout or their claim, so a flight overtaken by a newer change does
 * not pull them back.
 */
#include "stacks/flight/FrameFlights.h"

#include "model/stacks/FlightFrameMath.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameAnimator.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// The start is read from the window at the time of the call, not from the flight record, so the
// settle leg sets off from wherever the travel leg really left the window.
QList<FrameMove> movesTo(const QList<FrameFlight> &list, Rect FrameFlight::*destination)
{
    QList<FrameMove> moves;
    moves.reserve(list.size());
    for (const FrameFlight &flight : list) {
        if (flight.window)
            moves.append(
                {flight.window, FlightWindowFrames::frameOf(*flight.window), flight.*destination});
    }
    return moves;
}

} // namespace

FrameFlights::FrameFlights(const StackRoom &room) : room(room) {}

// What is raised here is lowered in finishFrameFlight, so a record made here has to reach
// runFrameFlight; otherwise the stack would count as in flight for good.
FrameFlight FrameFlights::beginCountedFlight(QWidget &window, const Rect &target)
{
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    const std::optional<QUuid> noteID = note ? note->flightNoteID() : std::nullopt;
    FrameFlight flight;
    flight.window = &window;
    flight.frame = target;
    flight.recoilFrame = target;
    flight.owner = noteID ? room.registry.stackHolding(*noteID) : nullptr;
    flight.claim = room.flights.claim(window);
    // Kept apart from owner, which can become null during the flight: this still tells a flight
    // whose stack has gone from one that was loose from the start.
    flight.ownedByStack = flight.owner != nullptr;
    if (flight.owner)
        ++flight.owner->inFlightAnimations;
    else
        ++room.monitors.looseAnimationCounter;
    if (note)
        note->beginProgrammaticFrameFlight();
    return flight;
}

void FrameFlights::runFrameFlight(FlightList list, double duration, FlightExpectation expectation,
                                  std::function<void()> completion)
{
    const QPointer<FrameFlights> controller = this;
    // Made before the finish step, which captures it; its landing is filled in afterwards, once
    // there is a finish step to register.
    auto gate = std::make_shared<StackFrameFlightCompletionGate>();
    // The first of the animation's end, the watchdog and the reduced-motion timer finishes
    // the flight; the others find the gate closed.
    FlightFinish finish = [controller, gate, list, expectation,
                           completion = std::move(completion)](FlightFinishReason reason) {
        // The exchange closes the gate and reads its old state in one step, so a finish reached
        // again from inside the completion also stops here.
        if (std::exchange(gate->finished, true) || !controller)
            return;
        controller->room.flights.forgetLanding(gate->landing);
        controller->finishFrameFlight(reason, *list, expectation, completion);
    };
    // Landed like a flight the watchdog ends: still-wanted windows go to their frames.
    gate->landing = room.flights.keepLanding([finish] { finish(FlightFinishReason::Watchdog); });

    if (room.flights.reduceMotion()) {
        for (const FrameFlight &flight : std::as_const(*list)) {
            if (flight.window)
                FlightWindowFrames::setFrame(*flight.window, flight.frame);
        }
        // The frames are already set, but the finish still waits for a timer, so the counters stay
        // raised for a moment and the completion does not run inside the caller's own call.
        room.windows.scheduler().schedule(
            Clock::seconds(FlightFrameMath::reduceMotionFinishSeconds), this,
            [finish] { finish(FlightFinishReason::ReduceMotion); });
        return;
    }

    // One overshooting window is enough to give the whole list two legs; the others, whose recoil
    // frame equals their target, arrive in the first.
    const bool hasRecoil = std::any_of(list->cbegin(), list->cend(), [](const FrameFlight &f) {
        return f.recoilFrame != f.frame;
    });
    const FlightFrameMath::Legs legs = FlightFrameMath::legs(duration, hasRecoil);
    room.flights.animator().animate(
        movesTo(*list, &FrameFlight::recoilFrame), legs.travel, FlightCurve::Travel,
        [controller, hasRecoil, finish, list, duration, expectation] {
            if (!controller)
                return finish(FlightFinishReason::AnimationEnded);
            controller->settleFrameFlight(hasRecoil, finish, list, duration, expectation);
        });
    // The watchdog counts from the start of the flight, both legs included: a 0.48 s flight is
    // ended at about 1.98 s if the animation has not reported by then.
    room.windows.scheduler().schedule(
        Clock::seconds(duration + FlightFrameMath::watchdogGraceSeconds), this,
        [finish] { finish(FlightFinishReason::Watchdog); });
}

void FrameFlights::settleFrameFlight(bool hasRecoil, const FlightFinish &finish,
                                     const FlightList &list, double duration,
                                     FlightExpectation expectation)
{
    // Without recoil the travel leg already led to the final frames, so no second leg is needed.
    if (!hasRecoil)
        return finish(FlightFinishReason::AnimationEnded);
    QList<FrameFlight> kept;
    for (const FrameFlight &flight : std::as_const(*list)) {
        if (isFlightStillWanted(flight, expectation))
            kept.append(flight);
    }
    // Runs even with nothing kept, so the flight ends on the animation's own time.
    room.flights.animator().animate(
        movesTo(kept, &FrameFlight::frame), FlightFrameMath::legs(duration, true).settle,
        FlightCurve::Settle, [finish] { finish(FlightFinishReason::AnimationEnded); });
}

// Gives no frame while the stack is being dragged, once the note has moved to another stack, or
// when the window's flight depth is back at zero. The flight then has no say over the window, and
// the callers leave it where it is.
std::optional<Rect> FrameFlights::expectedFlightFrame(const FrameFlight &flight,
                                                      FlightExpectation expectation) const
{
    const NoteFlightWindow *note = FlightWindowFrames::noteWindow(flight.window.data());
    if (!flight.owner || room.registry.stackDrag().hasOpenStackDrag(*flight.owner) || !note ||
        note->flightDepth() < 1)
        return std::nullopt;
    const std::optional<QUuid> noteID = note->flightNoteID();
    if (!noteID || room.registry.stackHolding(*noteID) != flight.owner)
        return std::nullopt;
    if (expectation == FlightExpectation::PeekOrLayout) {
        const auto peeked = flight.owner->peekedOutFrames.constFind(*noteID);
        if (peeked != flight.owner->peekedOutFrames.cend())
            return *peeked;
    }
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    const auto laidOut = layout.constFind(*noteID);
    return laidOut == layout.cend() ? std::nullopt : std::optional(*laidOut);
}

bool FrameFlights::isFlightStillWanted(const FrameFlight &flight,
                                       FlightExpectation expectation) const
{
    if (!flight.window)
        return false;
    // A loose window is carried back unless a newer flight has taken it over.
    if (!flight.ownedByStack)
        return StackFlights::ownsWindow(flight.claim, *flight.window);
    const std::optional<Rect> expected = expectedFlightFrame(flight, expectation);
    const std::optional<QUuid> noteID =
        FlightWindowFrames::noteWindow(flight.window.data())->flightNoteID();
    // The expected frame must equal the flown one exactly here, while finishFrameFlight allows a
    // tolerance. The note ID is safe to read because an expected frame exists only for a note that
    // has one.
    return expected && *expected == flight.frame &&
           room.windows.noteWindowWidget(*noteID) == flight.window.data();
}

// Works in a fixed order: frames are corrected first, then content is released and counters
// lowered for the whole list, then the stacks do their waiting work, and the completion comes
// last. The expected frame depends on the flight depth, so the check has to come before the depth
// is lowered.
void FrameFlights::finishFrameFlight(FlightFinishReason reason, const QList<FrameFlight> &list,
                                     FlightExpectation expectation,
                                     const std::function<void()> &completion)
{
    if (reason != FlightFinishReason::ReduceMotion) {
        for (const FrameFlight &flight : list) {
            if (!flight.window)
                continue;
            const bool stillTargeted =
                flight.ownedByStack ? [&] {
                    const std::optional<Rect> expected = expectedFlightFrame(flight, expectation);
                    return expected && FlightFrameMath::drift(*expected, flight.frame) <=
                                           FlightFrameMath::arrivalTolerance;
                }()
                             : StackFlights::ownsWindow(flight.claim, *flight.window);
            if (!stillTargeted ||
                FlightFrameMath::drift(FlightWindowFrames::frameOf(*flight.window), flight.frame) <=
                    FlightFrameMath::arrivalTolerance)
                continue;
            // The watchdog may fire while a leg still runs; without the stop, its next step would
            // move the window off the frame set below.
            if (reason == FlightFinishReason::Watchdog)
                room.flights.animator().stop(*flight.window);
            FlightWindowFrames::setFrame(*flight.window, flight.frame);
        }
    }

    QList<QPointer<NoteStack>> owners;
    for (const FrameFlight &flight : list) {
        if (flight.rasterized && flight.window)
            StackFlights::releaseContent(*flight.window);
        if (flight.owner) {
            flight.owner->inFlightAnimations =
                std::max<qint64>(0, flight.owner->inFlightAnimations - 1);
            // A stack with several windows in the flight is listed once, so its end step runs
            // once.
            if (!owners.contains(flight.owner))
                owners.append(flight.owner);
        } else if (!flight.ownedByStack) {
            // A flight whose stack has gone meets neither branch: its count went with the stack,
            // and it was never on the loose counter.
            room.monitors.looseAnimationCounter =
                std::max<qint64>(0, room.monitors.looseAnimationCounter - 1);
        }
        NoteFlightWindow *note = FlightWindowFrames::noteWindow(flight.window.data());
        if (note && note->flightDepth() > 0)
            note->endProgrammaticFrameFlight();
    }
    // Each stack's step sees the whole flight's share gone.
    for (const QPointer<NoteStack> &owner : std::as_const(owners)) {
        if (owner)
            stackFlightDidEnd(*owner);
    }
    if (completion)
        completion();
}
