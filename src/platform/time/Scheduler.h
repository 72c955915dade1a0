#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <functional>

class QObject;

// Runs work on the main thread after a delay. Each piece of work is tied to a context object:
// once that object is destroyed the work never runs. Work never runs inside the call that
// schedules it, even with no delay; work due at the same instant runs in the order given.
class Scheduler
{
public:
    virtual ~Scheduler() = default;

    virtual const Clock &clock() const = 0;
    virtual ScheduledWork schedule(Clock::Duration delay, QObject *context,
                                   std::function<void()> work) = 0;

    // On a later turn of the main loop.
    ScheduledWork post(QObject *context, std::function<void()> work)
    {
        return schedule(Clock::Duration::zero(), context, std::move(work));
    }

    // The application's real scheduler.
    static Scheduler &main();
};
