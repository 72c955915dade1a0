/*
 * Shows and withdraws notifications through D-Bus calls that do not wait, and maps the desktop's
 * ids back to the caller's keys. show() numbers its request and sends Notify; takeReply() later
 * stores the returned id, or closes that notification if its key has been withdrawn or shown again
 * meanwhile. The stored id lets a later show() replace the notification, withdraw() close it, and
 * the desktop's signals find their key. The maps change on different events, so an id is present
 * only between a reply and the withdrawal or closing.
 */
#include "platform/desktop/FreedesktopNotifications.h"

#include "model/values/Logging.h"

#include <QtCore/QCoreApplication>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtGui/QGuiApplication>

namespace {

constexpr auto notificationsInterface = "org.freedesktop.Notifications";
// The desktop decides how long a notification stays.
constexpr int notificationTimeoutOfDesktop = -1;

QString dbusName(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

// The bus is passed as a function, so constructing the object does not connect to it; bus() calls
// it once, when first needed.
FreedesktopNotifications::FreedesktopNotifications(QObject *parent)
    : FreedesktopNotifications([] { return QDBusConnection::sessionBus(); }, parent)
{}

FreedesktopNotifications::FreedesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : FreedesktopNotifications([bus] { return bus; }, parent)
{}

FreedesktopNotifications::FreedesktopNotifications(std::function<QDBusConnection()> bus,
                                                   QObject *parent)
    : DesktopNotifications(parent), m_connect(std::move(bus))
{}

QDBusConnection &FreedesktopNotifications::bus()
{
    if (m_bus)
        return *m_bus;
    m_bus = m_connect();
    // The slots are named by string, so their names and argument types must match the header's
    // declarations; a mismatch shows only at run time.
    m_bus->connect(dbusName(serviceName), dbusName(objectPath), dbusName(notificationsInterface),
                  QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    m_bus->connect(dbusName(serviceName), dbusName(objectPath), dbusName(notificationsInterface),
                   QStringLiteral("NotificationClosed"), this,
                   SLOT(onNotificationClosed(uint, uint)));
    return *m_bus;
}

void FreedesktopNotifications::show(const DesktopNotification &notification)
{
    QStringList actions;
    // Actions travel as one flat list of pairs, each a key followed by its label.
    if (!notification.actionLabel.isEmpty())
        actions << dbusName(actionKey) << notification.actionLabel;
    QVariantMap hints;
    if (notification.silent)
        hints.insert(QStringLiteral("suppress-sound"), true);
    if (!notification.category.isEmpty())
        hints.insert(QStringLiteral("category"), notification.category);
    if (const QString entry = QGuiApplication::desktopFileName(); !entry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), entry);

    QDBusMessage call =
        QDBusMessage::createMethodCall(dbusName(serviceName), dbusName(objectPath),
                                       dbusName(notificationsInterface), QStringLiteral("Notify"));
    // The second argument is the id to replace, and 0 asks for a new notification. A show() made
    // before the first reply has arrived still sends 0, which is why takeReply() must sort out the
    // ids.
    call << QCoreApplication::applicationName() << m_idByKey.value(notification.key, 0u)
         << QString() << notification.title << notification.body << actions << hints
         << notificationTimeoutOfDesktop;

    // Numbers start at 1, so the 0 that a missing key yields in takeReply() never matches a
    // request.
    const quint64 request = ++m_requests;
    m_newestRequestByKey.insert(notification.key, request);
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key = notification.key, request](QDBusPendingCallWatcher *finished) {
                takeReply(finished, key, request);
            });
}

// Say requests 1 and 2 for one key both went out with id 0. Reply 1 brings id 7: it is not the
// newest and 7 is not stored, so 7 is closed. Reply 2 brings id 8, which is stored. Had both
// replaced a stored 7, reply 1 would name 7 again, and it stays open because request 2 reuses it.
void FreedesktopNotifications::takeReply(QDBusPendingCallWatcher *watcher, const QString &key,
                                         quint64 request)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        // Once: a desktop without the service says so on every call.
        if (!std::exchange(m_reportedUnavailable, true))
            qCInfo(lcRemindersNotifications).noquote()
                << QStringLiteral("no desktop notifications: %1").arg(reply.error().name());
        return;
    }
    // A service that answers again re-arms the log note for its next failure.
    m_reportedUnavailable = false;
    const uint id = reply.value();
    if (m_newestRequestByKey.value(key) == request)
        m_idByKey.insert(key, id);
    else if (m_idByKey.value(key) != id)
        closeOnDesktop(id); // withdrawn or replaced while the call was under way
}

void FreedesktopNotifications::withdraw(const QString &key)
{
    // Forgetting the request makes a reply still under way count as outdated, so takeReply()
    // closes that notification when its id arrives.
    m_newestRequestByKey.remove(key);
    // take() yields 0 for a key without an id, and then there is nothing to close yet.
    if (const uint id = m_idByKey.take(key))
        closeOnDesktop(id);
}

void FreedesktopNotifications::closeOnDesktop(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(dbusName(serviceName), dbusName(objectPath),
                                                       dbusName(notificationsInterface),
                                                       QStringLiteral("CloseNotification"));
    call << id;
    bus().call(call, QDBus::NoBlock);
}

// Gives an empty key for an id that is not stored, which both slots use to ignore signals about
// notifications that are not tracked here.
QString FreedesktopNotifications::keyOf(uint id) const
{
    for (auto it = m_idByKey.cbegin(); it != m_idByKey.cend(); ++it)
        if (it.value() == id)
            return it.key();
    return {};
}

void FreedesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    const QString key = keyOf(id);
    if (!key.isEmpty() && action == dbusName(actionKey))
        Q_EMIT actionInvoked(key);
}

void FreedesktopNotifications::onNotificationClosed(uint id, uint reason)
{
    // With the id dropped, the next show() for this key asks for a new notification. The reason
    // makes no difference to that.
    Q_UNUSED(reason)
    if (const QString key = keyOf(id); !key.isEmpty())
        m_idByKey.remove(key);
}
