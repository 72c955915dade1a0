#pragma once

#include "platform/time/Scheduler.h"

#include <QtCore/QObject>

// Runs work from single-shot timers on the main event loop, measured on the monotonic clock;
// a long wait is armed in steps (TimerDeadline).
class MainThreadScheduler final : public QObject, public Scheduler
{
    Q_OBJECT

public:
    explicit MainThreadScheduler(QObject *parent = nullptr);

    const Clock &clock() const override;
    ScheduledWork schedule(Clock::Duration delay, QObject *context,
                           std::function<void()> work) override;
};
