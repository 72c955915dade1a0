/*
 * Tells when a running phase has ended and what follows it: isStale combines isDue and isRecent to
 * pick out old finishes, and finishedUnseen gives the timer that comes next.
 */
#include "model/objects/cards/FocusTimerFinish.h"

#include "model/objects/cards/FloatingFocusTimer.h"

namespace FocusTimerFinish {

bool isDue(const FloatingFocusTimer &timer, Date now)
{
    return timer.mode != FloatingFocusTimer::Mode::stopwatch && timer.isRunning() &&
           timer.clockInterval(now) == 0;
}

bool isRecent(Date end, Date now)
{
    const double age = now.secondsSince(end);
    return age >= 0 && age <= recentFinishSeconds;
}

Date finishDate(std::optional<Date> runMark, Date now)
{
    if (runMark && now.secondsSince(*runMark) <= recentFinishSeconds)
        return *runMark;
    return now;
}

bool isStale(const FloatingFocusTimer &timer, Date now)
{
    // isDue goes first, so the mark is dereferenced only for a running timer.
    return isDue(timer, now) && !isRecent(*timer.runMark, now);
}

FloatingFocusTimer finishedUnseen(const FloatingFocusTimer &timer, Date at)
{
    const FloatingFocusTimer next = timer.advanced(at);
    return next.isRunning() ? next.reset() : next;
}

} // namespace FocusTimerFinish
