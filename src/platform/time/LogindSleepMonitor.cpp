#include "platform/time/LogindSleepMonitor.h"

#include "model/values/Logging.h"

#include <QtDBus/QDBusConnectionInterface>

LogindSleepMonitor::LogindSleepMonitor(QObject *parent)
    : LogindSleepMonitor(QDBusConnection::systemBus(), parent)
{}

LogindSleepMonitor::LogindSleepMonitor(const QDBusConnection &bus, QObject *parent)
    : SystemSleepMonitor(parent)
{
    const QString service = QStringLiteral("org.freedesktop.login1");
    // logind is started on demand, so an activatable service counts as running.
    const QDBusConnectionInterface *busInterface = bus.interface();
    const bool registered =
        busInterface && (busInterface->isServiceRegistered(service).value() ||
                         busInterface->activatableServiceNames().value().contains(service));
    m_available = registered &&
                  QDBusConnection(bus).connect(service, QStringLiteral("/org/freedesktop/login1"),
                                               QStringLiteral("org.freedesktop.login1.Manager"),
                                               QStringLiteral("PrepareForSleep"), this,
                                               SLOT(onPrepareForSleep(bool)));
    if (!m_available)
        qCInfo(lcLifecycle) << "logind is not reachable; waking from sleep is not reported";
}

void LogindSleepMonitor::onPrepareForSleep(bool goingToSleep)
{
    if (!goingToSleep)
        Q_EMIT didWake();
}
