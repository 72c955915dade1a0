#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

class StackHoverTracker;

// What a stack keeps of the hover over its members: the lift in flight and the trackers on
// its member windows.
struct NoteStackHoverState
{
    qint64 memberLiftInFlight = 0;
    bool reconcileWaitingForFlights = false;
    bool sealPendingBehindLift = false;
    double memberHoverSuppressedUntil = 0;
    // Owned by the stack; one per member window with a content view.
    QHash<QUuid, QPointer<StackHoverTracker>> hoverTrackers;
};
