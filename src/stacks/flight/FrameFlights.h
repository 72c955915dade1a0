#pragma once

#include "stacks/flight/StackFlights.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class NoteStack;
class QWidget;
class StackRoom;

// Frame flights of the stacks' windows. Each window flown counts as in flight on the stack
// holding its note, or on the loose counter, and raises a note window's flight depth, until the
// flight finishes: when its animation ends, or at the watchdog 1.5 s after its duration, or
// 0.1 s after Reduce Motion set the frames at once; the completion then runs once. A window
// already at its target is not flown. With no duration a flight lasts 0.48 s; a positive
// `maxRecoil` overshoots the targets first and settles back. Reaches the stacks and the
// features beside them through StackRegistry. Main thread only.
class FrameFlights final : public QObject
{
public:
    explicit FrameFlights(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void animateWindowFrame(QWidget &window, std::optional<double> duration,
                            std::function<void()> completion, const Rect &targetFrame,
                            double maxRecoil);
    // All windows move in one animation. `soloNoteID`'s window flies on its own, with the
    // recoil; the others fly together without; the completion runs once both have ended.
    void flyFrames(const QList<std::pair<QWidget *, Rect>> &items, std::optional<double> duration,
                   const std::optional<QUuid> &soloNoteID, std::function<void()> completion,
                   double maxRecoil);
    // Once no flight but member lifts runs on a live stack, the work that waited runs.
    void stackFlightDidEnd(NoteStack &stack);
    // The note's text back to its start and the top while the window settles.
    static void resetNoteEditorAfterFlight(QWidget &window);

private:
    // The run both kinds of flight share.
    enum class FlightExpectation { Layout, PeekOrLayout };
    using FlightList = std::shared_ptr<QList<FrameFlight>>;
    using FlightFinish = std::function<void(FlightFinishReason)>;
    // A window's flight record, counted on its stack or the loose counter and raising a note
    // window's flight depth.
    FrameFlight beginCountedFlight(QWidget &window, const Rect &target);
    void runFrameFlight(FlightList list, double duration, FlightExpectation expectation,
                        std::function<void()> completion);
    void settleFrameFlight(bool hasRecoil, const FlightFinish &finish, const FlightList &list,
                           double duration, FlightExpectation expectation);
    bool isFlightStillWanted(const FrameFlight &flight, FlightExpectation expectation) const;
    void finishFrameFlight(FlightFinishReason reason, const QList<FrameFlight> &list,
                           FlightExpectation expectation, const std::function<void()> &completion);
    // The frame the flight's member should end at, when its stack still holds it as flown.
    std::optional<Rect> expectedFlightFrame(const FrameFlight &flight,
                                            FlightExpectation expectation) const;
};
