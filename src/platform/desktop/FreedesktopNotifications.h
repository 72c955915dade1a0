#pragma once

#include "platform/desktop/DesktopNotifications.h"

#include <QtCore/QHash>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

// The freedesktop notification service ("org.freedesktop.Notifications") on the session bus.
// Calls are asynchronous; the desktop's numeric ids are kept per key while their notifications
// may still be on screen. The bus is joined, and its signals followed, on the first call: nothing
// blocks on it while the program starts.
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
    FreedesktopNotifications(std::function<QDBusConnection()> bus, QObject *parent);
    QDBusConnection &bus();
    void closeOnDesktop(uint id);
    void takeReply(QDBusPendingCallWatcher *watcher, const QString &key, quint64 request);
    QString keyOf(uint id) const;

    std::function<QDBusConnection()> m_connect;
    std::optional<QDBusConnection> m_bus;
    QHash<QString, uint> m_idByKey;
    // The newest request per key: an older reply that arrives late names a replaced notification.
    QHash<QString, quint64> m_newestRequestByKey;
    quint64 m_requests = 0;
    bool m_reportedUnavailable = false;
};
