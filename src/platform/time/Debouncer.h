#pragma once

#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <functional>

class Scheduler;

// Runs an action once, a fixed delay after the last of a burst of pokes. Destroying the
// debouncer or its context object cancels a pending run.
class Debouncer
{
public:
    Debouncer(Scheduler &scheduler, QObject *context, Clock::Duration delay,
              std::function<void()> action);
    ~Debouncer();
    Debouncer(const Debouncer &) = delete;
    Debouncer &operator=(const Debouncer &) = delete;

    // Starts the delay again, less what the caller already waited for the same burst to end.
    void poke(Clock::Duration alreadyWaited = Clock::Duration::zero());
    void cancel();
    // Runs the action now when a run is pending (before quitting, for instance).
    void flush();
    bool isPending() const { return m_pending.isPending(); }

private:
    Scheduler &m_scheduler;
    QPointer<QObject> m_context;
    Clock::Duration m_delay;
    std::function<void()> m_action;
    ScheduledWork m_pending;
};
