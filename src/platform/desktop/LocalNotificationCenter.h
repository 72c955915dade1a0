#pragma once

#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <optional>

class DesktopNotifications;
class Scheduler;

// Notifications asked for ahead of time and shown on the desktop when they come due, while
// the program runs: the desktop's service shows a notification at once or not at all, so the
// requests are kept here, in memory, each delivered at its date by the scheduler (a long wait
// in steps of at most an hour, armed afresh after waking and a set clock). Nothing is stored:
// every launch asks again. Notifications carry the default action ("Open Note") and no sound of
// the desktop's, since the program plays its own. Main thread only.
class LocalNotificationCenter final : public QObject
{
    Q_OBJECT

public:
    static constexpr double longestWaitSeconds = 3600;

    struct Request
    {
        QString identifier; // a new request with the same identifier replaces the old one
        QString title;
        QString body;
        QVariantMap userInfo;
        // The first delivery strictly after a moment; a single request gives one date, a
        // repeating one the next each time.
        std::function<std::optional<Date>(Date after)> nextDelivery;
        QString category; // the desktop's kind of notification; none when empty
    };

    struct Delivered
    {
        QString identifier;
        QVariantMap userInfo;
        Date at;
    };

    LocalNotificationCenter(DesktopNotifications &desktop, Scheduler &scheduler,
                            QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject *parent = nullptr);
    ~LocalNotificationCenter() override;

    // Whether the desktop runs a notification service: one on the bus, or one the bus starts
    // on demand. Answers on a later turn.
    void checkAuthorization(std::function<void(bool authorized)> done);

    void add(Request request);
    QStringList pendingIdentifiers() const;
    std::optional<Date> pendingDate(const QString &identifier) const;
    void removePending(const QStringList &identifiers);
    // Delivers at once those of these requests whose date has come, ahead of their timer.
    void deliverDue(const QStringList &identifiers);

    QList<Delivered> delivered() const { return m_delivered; }
    void removeDelivered(const QStringList &identifiers);

    // The wall clock moved under the timers (a wake, a set clock, another zone).
    void rearm();

    // Whether a request coming due shows on the desktop, from its user info; unset shows
    // every one. One not shown still counts as delivered.
    std::function<bool(const QVariantMap &userInfo)> showsOnDesktop;

Q_SIGNALS:
    // The user chose the notification's action or clicked it; it is withdrawn.
    void opened(const QString &identifier, const QVariantMap &userInfo);

private:
    struct Pending
    {
        Request request;
        Date due;
        ScheduledWork timer;
    };

    void arm(Pending &pending);
    void deliver(const QString &identifier);
    void onDesktopAction(const QString &key);

    DesktopNotifications &m_desktop;
    Scheduler &m_scheduler;
    QDBusConnection m_bus;
    QHash<QString, Pending> m_pending;
    QList<Delivered> m_delivered;
};
