/*
 * Tells a fresh tap on a stack title from the second half of a double click, and holds back a
 * tap's action until the double click interval has passed. At most one action is pending;
 * deferring another cancels it first. A generation number and the note id guard against a callback
 * that arrives late.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "windows/services/StackWindowServices.h"

#include <cmath>

void StackController::cancelPendingStackTitleTap()
{
    ++pendingStackTitleTapGeneration;
    pendingStackTitleTapWork.cancel();
    pendingStackTitleTapWork = {};
    pendingStackTitleTapNoteID.reset();
}

// Each call records the tap, so call it once per tap. Inside the interval, a move of 3 across and
// 4 down gives a distance of 5, which is fresh only if freshTapDistance is 5 or less.
bool StackController::isFreshStackTap()
{
    const double now = mediaTime();
    const Point location = windows.pointerLocation();
    bool fresh = true;
    if (now - lastStackTapTime < doubleClickInterval()) {
        fresh = std::hypot(location.x - lastStackTapLocation.x,
                           location.y - lastStackTapLocation.y) >= freshTapDistance;
    }
    lastStackTapTime = now;
    lastStackTapLocation = location;
    return fresh;
}

void StackController::deferStackTitleTap(const QUuid &noteID, std::function<void()> action)
{
    deferStackTitleTap(noteID, doubleClickInterval(), std::move(action));
}

void StackController::deferStackTitleTap(const QUuid &noteID, double delaySeconds,
                                         std::function<void()> action)
{
    cancelPendingStackTitleTap();
    // From generation 4, the cancel makes it 5 and this makes it 6, so a callback still holding 4
    // does nothing.
    const quint64 generation = ++pendingStackTitleTapGeneration;
    pendingStackTitleTapNoteID = noteID;
    const QPointer<StackController> controller(this);
    pendingStackTitleTapWork = windows.scheduler().schedule(
        Clock::seconds(std::max(delaySeconds, 0.0)), this,
        [controller, generation, noteID, action = std::move(action)] {
            runPendingStackTitleTap(controller, generation, noteID, action);
        });
}

double StackController::doubleClickSeconds() const
{
    return doubleClickInterval();
}

void StackController::runPendingStackTitleTap(const QPointer<StackController> &controller,
                                              quint64 generation, const QUuid &noteID,
                                              const std::function<void()> &action)
{
    if (!controller || generation != controller->pendingStackTitleTapGeneration ||
        controller->pendingStackTitleTapNoteID != noteID)
        return;
    // Cleared before the action runs, so that an action deferring a new tap does not have it wiped
    // afterwards.
    controller->pendingStackTitleTapWork = {};
    controller->pendingStackTitleTapNoteID.reset();
    action();
}
