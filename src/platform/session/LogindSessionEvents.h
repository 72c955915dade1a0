#pragma once

#include "platform/session/SessionEvents.h"

#include <QtCore/QString>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <functional>

class LogindSleepMonitor;

// The session events as logind sends them on the system bus: waking is "PrepareForSleep"
// turning false (through LogindSleepMonitor), the screens waking is the session's "Unlock",
// and the session turning active is its "Active" property becoming true. logind names the
// caller's session "auto", but signals come from the session's own object path, so that path is
// looked up first. Joining the bus and the look-up can block, so they run on a worker thread;
// until both answers are in isAvailable() is false, and availabilityKnown follows.
class LogindSessionEvents final : public SessionEvents
{
    Q_OBJECT

public:
    explicit LogindSessionEvents(QObject *parent = nullptr);
    // On another bus: tests run a private one.
    LogindSessionEvents(const QDBusConnection &bus, QObject *parent = nullptr);
    ~LogindSessionEvents() override;

    bool isAvailable() const override { return m_sessionAvailable || m_sleepAvailable; }

private Q_SLOTS:
    void onUnlock();
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated);

private:
    LogindSessionEvents(std::function<QDBusConnection()> bus, LogindSleepMonitor *sleep,
                        QObject *parent);
    void subscribe(const QDBusConnection &bus, const QString &sessionPath);
    void reportIfKnown();

    LogindSleepMonitor *m_sleep = nullptr;
    bool m_sleepKnown = false;
    bool m_sleepAvailable = false;
    bool m_sessionKnown = false;
    bool m_sessionAvailable = false;
};
