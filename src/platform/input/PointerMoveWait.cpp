/*
 * Runs the work at whichever comes first, pointer activity or the deadline; cancelling, or the end
 * of the context, drops the wait instead. All these routes meet in one shared wait, whose end
 * takes down both connections, the deadline and the request for pointer activity.
 */
#include "platform/input/PointerMoveWait.h"

#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/ScheduledWorkItem.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <memory>

namespace {

// What a waiting item holds on to until it runs, is cancelled or loses its context.
struct Wait
{
    QPointer<GlobalPressMonitor> monitor;
    QMetaObject::Connection moved;
    QMetaObject::Connection contextGone;
    ScheduledWork deadline;
    bool ended = false;

    // Several routes may call this for one wait; the flag, set before anything is torn down, lets
    // a single stop answer the single start.
    void end()
    {
        if (std::exchange(ended, true))
            return;
        QObject::disconnect(moved);
        QObject::disconnect(contextGone);
        deadline.cancel();
        if (monitor)
            monitor->stopPointerActivity();
    }
};

} // namespace

ScheduledWork waitForPointerMove(GlobalPressMonitor &monitor, Scheduler &scheduler,
                                 Clock::Duration longest, QObject *context,
                                 std::function<void()> work)
{
    auto wait = std::make_shared<Wait>();
    wait->monitor = &monitor;
    auto item = std::make_shared<ScheduledWorkItem>(context, [wait, work = std::move(work)] {
        // Ended first, so the work can begin a new wait with nothing left of this one.
        wait->end();
        work();
    });
    item->setCancelHook([wait] { wait->end(); });
    // The move's connection holds the item until the wait ends; the deadline only reaches it.
    const auto run = [weak = std::weak_ptr<ScheduledWorkItem>(item)] {
        if (const std::shared_ptr<ScheduledWorkItem> waiting = weak.lock())
            waiting->run();
    };
    monitor.startPointerActivity();
    wait->moved = QObject::connect(&monitor, &GlobalPressMonitor::pointerActivity, context,
                                   [item] { item->run(); });
    // Losing the context drops the move's connection but not the request to the monitor, which
    // this gives back.
    wait->contextGone =
        QObject::connect(context, &QObject::destroyed, &monitor, [wait] { wait->end(); });
    wait->deadline = scheduler.schedule(longest, context, run);
    return ScheduledWork(std::move(item));
}
