#pragma once

#include "platform/process/MemoryPressureEvents.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <optional>

class QSocketNotifier;
class Scheduler;

// Tells when the machine runs short of memory. It asks the kernel's pressure stall information
// to wake it (a trigger on the cgroup's memory.pressure, else on /proc/pressure/memory); where
// it may not set a trigger it reads the files every 2 s instead. A warning: tasks stalled on
// memory (some avg10 of 10 % or more) or under 10 % of memory available; critical: all tasks
// stalled (full avg10 of 10 % or more) or under 5 % available. A fired trigger is told only when
// the files then read as pressure; reading by poll, it reports only a rise of the level, so a
// lasting shortage is not reported every 2 s. Main thread only.
class MemoryPressureMonitor final : public QObject
{
    Q_OBJECT

public:
    static constexpr double pollSeconds = 2;
    static constexpr double stallPercent = 10;
    static constexpr double warningAvailableFraction = 0.10;
    static constexpr double criticalAvailableFraction = 0.05;
    // Stalled for 10 % of a 2 s window: the kernel lets any user set a trigger of that window.
    static constexpr auto triggerSpec = "some 200000 2000000";

    struct Paths
    {
        // A pressure file in the kernel's format ("some avg10=… full avg10=…").
        QString pressure;
        // /proc/meminfo or a file like it.
        QString meminfo;
        // Whether the pressure file is the kernel's, which takes a trigger; files read only
        // by polling otherwise.
        bool mayTrigger = false;
        // This process's cgroup file when it is allowed a trigger there, else the system's.
        static Paths system();
    };

    struct Stall
    {
        double someAvg10 = 0;
        double fullAvg10 = 0;
    };
    // None for text without a "some" line.
    static std::optional<Stall> parsePressure(const QByteArray &text);
    // MemAvailable over MemTotal; none without both.
    static std::optional<double> availableFraction(const QByteArray &meminfo);
    static MemoryPressureEvents classify(const std::optional<Stall> &stall,
                                         const std::optional<double> &available);

    MemoryPressureMonitor(Paths paths, Scheduler &scheduler, QObject *parent = nullptr);
    ~MemoryPressureMonitor() override;

    // Sets the trigger, else starts polling. Once.
    void start();
    bool usesTrigger() const { return m_triggerFd >= 0; }
    // Reads both files now.
    MemoryPressureEvents read() const;

Q_SIGNALS:
    void pressure(const MemoryPressureEvents &events);

private:
    bool armTrigger();
    void triggerFired();
    void poll();

    Paths m_paths;
    Scheduler &m_scheduler;
    int m_triggerFd = -1;
    QSocketNotifier *m_notifier = nullptr;
    ScheduledWork m_nextPoll;
    int m_lastPolledLevel = 0;
    bool m_started = false;
};
