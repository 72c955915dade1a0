/*
 * Finds out on a worker thread whether logind can be reached, then subscribes to its sleep signal
 * on the monitor's own thread. The public constructors wrap their bus in a function, which the
 * private one hands to the worker. The probe's answer comes back through a future watcher to
 * subscribe(), which settles availability and announces it. From then on each D-Bus signal is
 * passed on as willSleep or didWake.
 */
#include "platform/time/LogindSleepMonitor.h"

#include "model/values/Logging.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtDBus/QDBusConnectionInterface>

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");

struct Probe
{
    QDBusConnection bus;
    bool registered = false;
};

Probe probe(const std::function<QDBusConnection()> &connect)
{
    // The connection is made here, not in the constructor, so that a slow bus holds up only the
    // worker.
    Probe answer{connect()};
    // logind is started on demand, so an activatable service counts as running.
    const QDBusConnectionInterface *busInterface =
        answer.bus.isConnected() ? answer.bus.interface() : nullptr;
    // Both value() calls wait for the bus to reply; the second question is asked only when the
    // service is not already registered.
    answer.registered =
        busInterface && (busInterface->isServiceRegistered(logindService).value() ||
                         busInterface->activatableServiceNames().value().contains(logindService));
    return answer;
}

} // namespace

LogindSleepMonitor::LogindSleepMonitor(QObject *parent)
    : LogindSleepMonitor([] { return QDBusConnection::systemBus(); }, parent)
{}

LogindSleepMonitor::LogindSleepMonitor(const QDBusConnection &bus, QObject *parent)
    : LogindSleepMonitor([bus] { return bus; }, parent)
{}

LogindSleepMonitor::LogindSleepMonitor(std::function<QDBusConnection()> bus, QObject *parent)
    : SystemSleepMonitor(parent)
{
    // The watcher goes with the monitor: an answer that comes later reaches no one.
    auto *watcher = new QFutureWatcher<Probe>(this);
    connect(watcher, &QFutureWatcher<Probe>::finished, this, [this, watcher] {
        const Probe answer = watcher->result();
        watcher->deleteLater();
        subscribe(answer.bus, answer.registered);
    });
    // Set after the connection to finished, so that a quick answer is not missed.
    watcher->setFuture(QtConcurrent::run([bus = std::move(bus)] { return probe(bus); }));
}

void LogindSleepMonitor::subscribe(const QDBusConnection &bus, bool registered)
{
    // An unregistered service skips the connection altogether. The bus is copied because connect()
    // is not const; the copy refers to the same connection.
    m_available = registered &&
                  QDBusConnection(bus).connect(logindService, QStringLiteral("/org/freedesktop/login1"),
                                               QStringLiteral("org.freedesktop.login1.Manager"),
                                               QStringLiteral("PrepareForSleep"), this,
                                               SLOT(onPrepareForSleep(bool)));
    if (!m_available)
        qCInfo(lcLifecycle) << "logind is not reachable; waking from sleep is not reported";
    Q_EMIT availabilityKnown(m_available);
}

void LogindSleepMonitor::onPrepareForSleep(bool goingToSleep)
{
    if (goingToSleep)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}
