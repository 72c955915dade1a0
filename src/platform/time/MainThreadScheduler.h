#pragma once

#include "platform/time/Scheduler.h"
#include "platform/time/TimerDeadline.h"

#include <QtCore/QObject>
#include <memory>
#include <unordered_map>

class ScheduledWorkItem;

// Runs work from single-shot timers on the main event loop, measured on the monotonic clock;
// a long wait is armed in steps (TimerDeadline). Each piece of work has a timer of the
// scheduler's own rather than a QTimer object: a launch schedules some hundreds.
class MainThreadScheduler final : public QObject, public Scheduler
{
    Q_OBJECT

public:
    explicit MainThreadScheduler(QObject *parent = nullptr);
    ~MainThreadScheduler() override;

    const Clock &clock() const override;
    ScheduledWork schedule(Clock::Duration delay, QObject *context,
                           std::function<void()> work) override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    struct Armed
    {
        int timer;
        std::shared_ptr<ScheduledWorkItem> item;
        TimerDeadline deadline;
        QMetaObject::Connection contextGone;
    };
    // By timer id; a node keeps its address when a long wait is armed again under a new id.
    using ArmedWork = std::unordered_map<int, Armed>;

    int arm(Clock::Duration step);
    void release(ArmedWork::iterator armed);

    ArmedWork m_armed;
};
