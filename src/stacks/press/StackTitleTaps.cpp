/*
 * Holds back a single tap until it can no longer be the first half of a double click. One tap
 * waits at a time: deferring a new one cancels the old, and a generation number captured by the
 * timer's callback tells a late one that it has been replaced. Separately, isFreshStackTap judges
 * a tap by its time and distance from the last.
 */
#include "stacks/press/StackTitleTaps.h"

#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <cmath>

StackTitleTaps::StackTitleTaps(const StackRoom &room)
    : room(room), doubleClickInterval([] {
          return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
      })
{}

void StackTitleTaps::cancelPendingStackTitleTap()
{
    // The new number also stops a callback for which cancel() would come too late.
    ++pendingStackTitleTapGeneration;
    pendingStackTitleTapWork.cancel();
    pendingStackTitleTapWork = {};
    pendingStackTitleTapNoteID.reset();
}

bool StackTitleTaps::isFreshStackTap()
{
    const double now = room.registry.mediaTime();
    const Point location = room.windows.pointerLocation();
    bool fresh = true;
    // With a 0.5 s interval, a tap 0.2 s after the last and 3 away is not fresh; at 10 away it is.
    if (now - lastStackTapTime < doubleClickInterval()) {
        fresh = std::hypot(location.x - lastStackTapLocation.x,
                           location.y - lastStackTapLocation.y) >= freshTapDistance;
    }
    // Stored even for a tap that is not fresh, so a third quick click is measured from the second.
    // Asking changes the state, so a tap should ask once.
    lastStackTapTime = now;
    lastStackTapLocation = location;
    return fresh;
}

void StackTitleTaps::deferStackTitleTap(const QUuid &noteID, std::function<void()> action)
{
    deferStackTitleTap(noteID, doubleClickInterval(), std::move(action));
}

void StackTitleTaps::deferStackTitleTap(const QUuid &noteID, double delaySeconds,
                                        std::function<void()> action)
{
    cancelPendingStackTitleTap();
    const quint64 generation = ++pendingStackTitleTapGeneration;
    pendingStackTitleTapNoteID = noteID;
    const QPointer<StackTitleTaps> taps(this);
    pendingStackTitleTapWork = room.windows.scheduler().schedule(
        Clock::seconds(std::max(delaySeconds, 0.0)), this,
        [taps, generation, noteID, action = std::move(action)] {
            runPendingStackTitleTap(taps, generation, noteID, action);
        });
}

void StackTitleTaps::runPendingStackTitleTap(const QPointer<StackTitleTaps> &taps,
                                             quint64 generation, const QUuid &noteID,
                                             const std::function<void()> &action)
{
    if (!taps || generation != taps->pendingStackTitleTapGeneration ||
        taps->pendingStackTitleTapNoteID != noteID)
        return;
    // The slot is emptied before the action runs, so an action that defers another tap does not
    // have it wiped.
    taps->pendingStackTitleTapWork = {};
    taps->pendingStackTitleTapNoteID.reset();
    action();
}
