/*
 * Reports session unlocking, switching back to the session, and waking from sleep. Finding the
 * session takes blocking D-Bus calls, so a pool thread makes them and a future watcher brings the
 * connection and path back to this object's thread, where subscribe attaches the slots. The sleep
 * monitor runs beside this and reports its own availability. Listeners hear about availability
 * only once both halves are known, in whichever order they finish.
 */
#include "platform/session/LogindSessionEvents.h"

#include "model/values/Logging.h"
#include "platform/time/LogindSleepMonitor.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusVariant>

namespace {

// logind, which owns the sessions.
const QString sessionService = QStringLiteral("org.freedesktop.login1");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
// A look-up that takes longer than this finds no session.
constexpr int lookupTimeoutMs = 5000;

// Carries the connection along with the path, so that subscribe listens on the bus where the
// session was found.
struct SessionLookup
{
    QDBusConnection bus;
    QString path;
};

// The object path of the caller's session, empty when logind cannot name it.
QString sessionPath(QDBusConnection &bus)
{
    // The "auto" path is only an alias, while signals come from the session's own object. So the
    // id is read first and then exchanged for the real path: id "2" gives
    // /org/freedesktop/login1/session/_32.
    QDBusMessage idCall = QDBusMessage::createMethodCall(
        sessionService, QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    idCall << sessionInterface << QStringLiteral("Id");
    // The timeout applies to each of the two calls, so a look-up may take about twice as long.
    const QDBusMessage idReply = bus.call(idCall, QDBus::Block, lookupTimeoutMs);
    if (idReply.type() != QDBusMessage::ReplyMessage || idReply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its value in a D-Bus variant, hence the two steps of unwrapping.
    const QString id = idReply.arguments().first().value<QDBusVariant>().variant().toString();
    if (id.isEmpty())
        return {};
    QDBusMessage pathCall = QDBusMessage::createMethodCall(
        sessionService, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSession"));
    pathCall << id;
    const QDBusMessage pathReply = bus.call(pathCall, QDBus::Block, lookupTimeoutMs);
    if (pathReply.type() != QDBusMessage::ReplyMessage || pathReply.arguments().isEmpty())
        return {};
    return pathReply.arguments().first().value<QDBusObjectPath>().path();
}

// Runs on a pool thread. The connection is opened here too, as joining the bus can block.
SessionLookup lookUp(const std::function<QDBusConnection()> &connect)
{
    SessionLookup answer{connect(), {}};
    if (answer.bus.isConnected())
        answer.path = sessionPath(answer.bus);
    return answer;
}

} // namespace

LogindSessionEvents::LogindSessionEvents(QObject *parent)
    : LogindSessionEvents([] { return QDBusConnection::systemBus(); }, new LogindSleepMonitor,
                          parent)
{}

LogindSessionEvents::LogindSessionEvents(const QDBusConnection &bus, QObject *parent)
    : LogindSessionEvents([bus] { return bus; }, new LogindSleepMonitor(bus), parent)
{}

LogindSessionEvents::LogindSessionEvents(std::function<QDBusConnection()> bus,
                                         LogindSleepMonitor *sleep, QObject *parent)
    : SessionEvents(parent), m_sleep(sleep)
{
    // Takes ownership of the monitor that the delegating constructors created.
    m_sleep->setParent(this);
    connect(m_sleep, &SystemSleepMonitor::didWake, this, &SessionEvents::didWake);
    // Should the monitor report again once the session is known, availability is announced again
    // with the new value.
    connect(m_sleep, &SystemSleepMonitor::availabilityKnown, this, [this](bool available) {
        m_sleepKnown = true;
        m_sleepAvailable = available;
        reportIfKnown();
    });
    // The watcher goes with the source: an answer that comes later reaches no one.
    auto *watcher = new QFutureWatcher<SessionLookup>(this);
    // Connected before setFuture, so that a look-up finishing at once is not missed. The handler
    // runs on this object's thread, so the flags need no lock.
    connect(watcher, &QFutureWatcher<SessionLookup>::finished, this, [this, watcher] {
        const SessionLookup answer = watcher->result();
        watcher->deleteLater();
        subscribe(answer.bus, answer.path);
    });
    // The task captures only the bus function, not this object, so it may outlive it.
    watcher->setFuture(QtConcurrent::run([bus = std::move(bus)] { return lookUp(bus); }));
}

LogindSessionEvents::~LogindSessionEvents() = default;

SessionEvents &SessionEvents::system()
{
    // Never deleted, so the subscriptions last as long as the process.
    static LogindSessionEvents *events = new LogindSessionEvents;
    return *events;
}

void LogindSessionEvents::subscribe(const QDBusConnection &bus, const QString &path)
{
    // connect is not const; the copy refers to the same underlying connection.
    QDBusConnection connection(bus);
    // An empty path skips both subscriptions, and both must succeed for the session to count as
    // available.
    m_sessionAvailable =
        !path.isEmpty() &&
        connection.connect(sessionService, path, sessionInterface, QStringLiteral("Unlock"), this,
                           SLOT(onUnlock())) &&
        connection.connect(sessionService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                           QStringLiteral("PropertiesChanged"), this,
                           SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    if (!m_sessionAvailable)
        qCInfo(lcLifecycle)
            << "logind names no session; unlocking and session switches are not reported";
    // Set on failure too, so listeners get a definite answer instead of waiting on.
    m_sessionKnown = true;
    reportIfKnown();
}

void LogindSessionEvents::reportIfKnown()
{
    if (m_sessionKnown && m_sleepKnown)
        Q_EMIT availabilityKnown(isAvailable());
}

void LogindSessionEvents::onUnlock()
{
    Q_EMIT screensDidWake();
}

void LogindSessionEvents::onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                              const QStringList &)
{
    // The signal also comes for other interfaces and properties. Only Active turning true is
    // passed on: leaving the session sends false and is ignored.
    const auto active = changed.constFind(QStringLiteral("Active"));
    if (interface == sessionInterface && active != changed.cend() && active->toBool())
        Q_EMIT sessionDidBecomeActive();
}
