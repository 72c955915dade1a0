/*
 * Flies a single window from where it stands to a target frame. The flight is counted first, then
 * given its overshoot and content freezing, and goes as a list of one to runFrameFlight, which
 * moves the window and later runs the completion.
 */
#include "stacks/flight/FrameFlights.h"

#include "model/stacks/FlightFrameMath.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "windows/services/NoteFlightWindow.h"

namespace {
// The scrollers stay hidden a little past the flight.
constexpr double scrollerMuteMarginSeconds = 0.2;
} // namespace

void FrameFlights::animateWindowFrame(QWidget &window, std::optional<double> duration,
                                      std::function<void()> completion, const Rect &targetFrame,
                                      double maxRecoil)
{
    const Rect current = FlightWindowFrames::frameOf(window);
    // With nothing to fly, the completion runs inside this call; after a real flight it runs on a
    // later turn.
    if (current == targetFrame) {
        if (completion)
            completion();
        return;
    }
    const double seconds = duration.value_or(FlightFrameMath::defaultSeconds);
    NoteFlightWindow *note = FlightWindowFrames::noteWindow(&window);
    FrameFlight flight = beginCountedFlight(window, targetFrame);

    const bool reduceMotion = room.flights.reduceMotion();
    // Under Reduce Motion the recoil frame stays at the target set by beginCountedFlight and no
    // content is frozen, since runFrameFlight places the window at once.
    if (!reduceMotion) {
        flight.sizeChanges = current.size != targetFrame.size;
        flight.recoilFrame =
            FlightFrameMath::soloRecoilFrame(current, targetFrame, maxRecoil,
                                             FlightWindowFrames::visibleScreenFrame(window))
                .value_or(targetFrame);
        flight.rasterized = FlightFrameMath::freezesContentAlone(current, targetFrame, maxRecoil);
        if (flight.rasterized)
            StackFlights::freezeContent(window);
        if (flight.sizeChanges && note)
            note->muteTextScrollers(seconds + scrollerMuteMarginSeconds);
    }
    // PeekOrLayout lets a member's peeked-out frame, when it has one, take precedence over its
    // layout frame.
    runFrameFlight(std::make_shared<QList<FrameFlight>>(QList{flight}), seconds,
                   FlightExpectation::PeekOrLayout, std::move(completion));
}
