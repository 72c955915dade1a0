#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

class QFileSystemWatcher;
class QSocketNotifier;
class Scheduler;

// Tells when the calendar moves under the program's feet: the system clock is set (a
// CLOCK_REALTIME timerfd armed with TFD_TIMER_CANCEL_ON_SET), the time zone changes (the zone
// file or link is replaced or rewritten) or local midnight passes.
class ClockChangeMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr auto systemZoneFile = "/etc/localtime";

    explicit ClockChangeMonitor(Scheduler &scheduler, QObject *parent = nullptr);
    // Watching another zone file: tests use their own.
    ClockChangeMonitor(Scheduler &scheduler, const QString &zoneFile, QObject *parent = nullptr);
    ~ClockChangeMonitor() override;

Q_SIGNALS:
    void systemClockChanged();
    void timeZoneChanged();
    void dayChanged();

private:
    void armClockChangeTimer();
    void readClockChange();
    QByteArray zoneSignature() const;
    void zoneMayHaveChanged();
    void armMidnight();
    void armMidnightAfter(Date moment);

    Scheduler &m_scheduler;
    QString m_zoneFile;
    QByteArray m_zoneSignature;
    int m_clockTimer = -1;
    QSocketNotifier *m_clockNotifier = nullptr;
    QFileSystemWatcher *m_zoneWatcher = nullptr;
    ScheduledWork m_midnight;
};
