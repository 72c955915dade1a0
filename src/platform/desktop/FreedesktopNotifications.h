#pragma once

#include "platform/desktop/DesktopNotifications.h"

#include <QtCore/QHash>
#include <QtDBus/QDBusConnection>

class QDBusPendingCallWatcher;

// The freedesktop notification service ("org.freedesktop.Notifications") on the session bus.
// Calls are asynchronous; the desktop's numeric ids are kept per key while their notifications
// may still be on screen.
class FreedesktopNotifications final : public DesktopNotifications
{
    Q_OBJECT

public:
    static constexpr auto serviceName = "org.freedesktop.Notifications";
    static constexpr auto objectPath = "/org/freedesktop/Notifications";
    static constexpr auto actionKey = "default";

    explicit FreedesktopNotifications(QObject *parent = nullptr);
    // On another bus: tests run a private one.
    FreedesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    void show(const DesktopNotification &notification) override;
    void withdraw(const QString &key) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onNotificationClosed(uint id, uint reason);

private:
    void closeOnDesktop(uint id);
    void takeReply(QDBusPendingCallWatcher *watcher, const QString &key, quint64 request);
    QString keyOf(uint id) const;

    QDBusConnection m_bus;
    QHash<QString, uint> m_idByKey;
    // The newest request per key: an older reply that arrives late names a replaced notification.
    QHash<QString, quint64> m_newestRequestByKey;
    quint64 m_requests = 0;
    bool m_reportedUnavailable = false;
};
