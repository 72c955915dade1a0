#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <functional>

class QObject;
class Scheduler;

// Work run at display rate, 60 times a second, on a Scheduler. Animations time themselves by
// the count of ticks (elapsed = ticks / 60), never by the clock, so a run has the same frames
// however late its ticks come. The handler gets the count (1 for the first tick, one frame
// after the start) and answers whether to go on. Dies with its context object.
class FrameTicker
{
public:
    static constexpr double ticksPerSecond = 60;

    explicit FrameTicker(QObject *context) : m_context(context) {}
    ~FrameTicker() { stop(); }
    FrameTicker(const FrameTicker &) = delete;
    FrameTicker &operator=(const FrameTicker &) = delete;

    // Replaces a run under way.
    void start(Scheduler &scheduler, std::function<bool(int tick)> onTick);
    void stop();
    bool isRunning() const { return m_next.isPending(); }

    static double elapsedSeconds(int ticks) { return ticks / ticksPerSecond; }

private:
    void scheduleNext(Scheduler &scheduler);

    QPointer<QObject> m_context;
    std::function<bool(int)> m_onTick;
    int m_ticks = 0;
    // Bumped by every start and stop, so a handler that ends or replaces its run is obeyed.
    int m_run = 0;
    ScheduledWork m_next;
};
