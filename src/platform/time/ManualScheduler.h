#pragma once

#include "platform/time/ManualClock.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QList>

// A scheduler for tests: nothing runs until the test moves its clock.
class ManualScheduler final : public Scheduler
{
public:
    explicit ManualScheduler(Date wallTime = Date(0));
    ~ManualScheduler() override;

    const Clock &clock() const override { return m_clock; }
    ManualClock &manualClock() { return m_clock; }
    ScheduledWork schedule(Clock::Duration delay, QObject *context,
                           std::function<void()> work) override;

    // Moves the clock forward, stopping at each due item to run it: items run in due order, ties
    // in the order they were scheduled, and work scheduled meanwhile runs too when it falls due
    // within the step.
    void advance(Clock::Duration by);
    void advanceSeconds(double seconds) { advance(Clock::seconds(seconds)); }
    // Runs what is due now, posted work included.
    void runDue() { advance(Clock::Duration::zero()); }
    // Work that may still run.
    qsizetype pendingCount() const;

private:
    struct Entry;
    QList<Entry> m_entries;
    ManualClock m_clock;
    quint64 m_nextSequence = 0;
};
