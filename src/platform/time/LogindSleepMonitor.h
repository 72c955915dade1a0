#pragma once

#include "platform/time/SystemSleepMonitor.h"

#include <QtDBus/QDBusConnection>
#include <functional>

// logind's "PrepareForSleep" signal on the system bus: true in it means the machine is about
// to sleep, false that it woke.
// Joining the bus and asking whether logind is there can block, so that is done on a worker
// thread; until the answer comes isAvailable() is false, and availabilityKnown follows.
class LogindSleepMonitor final : public SystemSleepMonitor
{
    Q_OBJECT

public:
    explicit LogindSleepMonitor(QObject *parent = nullptr);
    // On another bus: tests run a private one.
    LogindSleepMonitor(const QDBusConnection &bus, QObject *parent = nullptr);

    bool isAvailable() const override { return m_available; }

private Q_SLOTS:
    void onPrepareForSleep(bool goingToSleep);

private:
    LogindSleepMonitor(std::function<QDBusConnection()> bus, QObject *parent);
    void subscribe(const QDBusConnection &bus, bool registered);

    bool m_available = false;
};
