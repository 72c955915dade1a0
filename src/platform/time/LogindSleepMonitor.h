#pragma once

#include "platform/time/SystemSleepMonitor.h"

#include <QtDBus/QDBusConnection>

// logind's "PrepareForSleep" signal on the system bus: false in it means the machine woke.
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
    bool m_available = false;
};
