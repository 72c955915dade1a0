#pragma once

#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class StackRoom;

// A single tap on a stack title waits out the double-click interval, so that a second click
// can still make it a double click, and runs unless a press, drag, double click or mode change
// cancels it first; whether a tap is the first of its click sequence. Reaches the stacks
// through StackRegistry. Main thread only.
class StackTitleTaps final : public QObject
{
public:
    // Two taps closer than this within the double-click interval are one click sequence.
    static constexpr double freshTapDistance = 8;

    explicit StackTitleTaps(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    void cancelPendingStackTitleTap();
    // A tap that is not the second of a double click, counted from the last one.
    bool isFreshStackTap();
    void deferStackTitleTap(const QUuid &noteID, std::function<void()> action);
    // A strip's tap waits as long as the strip decides.
    void deferStackTitleTap(const QUuid &noteID, double delaySeconds, std::function<void()> action);
    double doubleClickSeconds() const { return doubleClickInterval(); }
    // The member whose single title tap waits.
    std::optional<QUuid> pendingStackTitleTapMember() const { return pendingStackTitleTapNoteID; }
    static void runPendingStackTitleTap(const QPointer<StackTitleTaps> &taps, quint64 generation,
                                        const QUuid &noteID, const std::function<void()> &action);

    // The last tap on a stack, in seconds of the monotonic clock and desktop coordinates.
    double lastStackTapTime = 0;
    Point lastStackTapLocation;
    ScheduledWork pendingStackTitleTapWork;
    std::optional<QUuid> pendingStackTitleTapNoteID;
    quint64 pendingStackTitleTapGeneration = 0;
    // The system's double-click interval in seconds; replaceable.
    std::function<double()> doubleClickInterval;
};
