/*
 * Keeps requested notifications in a hash by identifier and shows each one when its date comes. A
 * request enters with its first due date and a timer; when the timer fires, the entry is either
 * armed again, because time is left, or delivered. Delivery hands the text to the desktop, records
 * it in the delivered list, then moves the entry to its next date or drops it. The identifier
 * doubles as the desktop's key, so an action on screen leads back to the record and its user info.
 */
#include "platform/desktop/LocalNotificationCenter.h"

#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FreedesktopNotifications.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <algorithm>

namespace {

// Delivered notifications remembered for withdrawal; older ones have long left the screen.
constexpr qsizetype deliveredKept = 200;

// Addresses the bus daemon itself, not the notification service; the caller appends the arguments,
// if the method takes them.
QDBusMessage busCall(const char *method)
{
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter(DesktopNotifications &desktop,
                                                 Scheduler &scheduler, QDBusConnection bus,
                                                 QObject *parent)
    : QObject(parent), m_desktop(desktop), m_scheduler(scheduler), m_bus(std::move(bus))
{
    connect(&m_desktop, &DesktopNotifications::actionInvoked, this,
            &LocalNotificationCenter::onDesktopAction);
}

LocalNotificationCenter::~LocalNotificationCenter() = default;

// Asks in two steps: first whether the service name has an owner now, then, if not, whether the
// bus can start it. An error in the first step also leads to the second; an error in the second
// answers false.
void LocalNotificationCenter::checkAuthorization(std::function<void(bool authorized)> done)
{
    const QString service = QString::fromLatin1(FreedesktopNotifications::serviceName);
    QDBusMessage owned = busCall("NameHasOwner");
    owned << service;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(owned), this);
    // The watchers are children of this object and it is the connection's context, so if it is
    // destroyed first, `done` does not run.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, service, done = std::move(done)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<bool> reply = *finished;
                if (!reply.isError() && reply.value()) {
                    done(true);
                    return;
                }
                auto *listing = new QDBusPendingCallWatcher(
                    m_bus.asyncCall(busCall("ListActivatableNames")), this);
                connect(listing, &QDBusPendingCallWatcher::finished, this,
                        [service, done](QDBusPendingCallWatcher *listed) {
                            listed->deleteLater();
                            const QDBusPendingReply<QStringList> names = *listed;
                            done(!names.isError() && names.value().contains(service));
                        });
            });
}

// A request whose `nextDelivery` is unset or gives no date is not kept, yet it still removes an
// older one with the same identifier.
void LocalNotificationCenter::add(Request request)
{
    const QString identifier = request.identifier;
    removePending({identifier});
    const Date now = m_scheduler.clock().now();
    const std::optional<Date> due = request.nextDelivery ? request.nextDelivery(now) : std::nullopt;
    if (!due)
        return;
    // The request is moved here, which is why the identifier was copied first.
    Pending &pending = m_pending.insert(identifier, Pending{std::move(request), *due, {}}).value();
    arm(pending);
}

// Sets the timer for what is left until the due date, at most an hour: a date 2.5 hours away is
// reached by waits of 3600, 3600 and 1800 seconds. A date already past gives a wait of 0.
void LocalNotificationCenter::arm(Pending &pending)
{
    pending.timer.cancel();
    const double wait = std::clamp(pending.due.secondsSince(m_scheduler.clock().now()), 0.0,
                                   longestWaitSeconds);
    // The timer looks the entry up by identifier when it fires; a reference into the hash could
    // dangle once entries are added or removed.
    const QString identifier = pending.request.identifier;
    pending.timer = m_scheduler.schedule(Clock::seconds(wait), this, [this, identifier] {
        const auto found = m_pending.find(identifier);
        if (found == m_pending.end())
            return;
        // The clock is read again, since it may have been set back during the wait.
        if (found->due > m_scheduler.clock().now())
            arm(*found); // a long wait goes on in steps
        else
            deliver(identifier);
    });
}

// Shows one request, records it and decides whether it stays pending. It does not check the date
// itself; both callers do so before.
void LocalNotificationCenter::deliver(const QString &identifier)
{
    const auto found = m_pending.find(identifier);
    if (found == m_pending.end())
        return;
    const Date now = m_scheduler.clock().now();
    const Request &request = found->request;
    DesktopNotification shown;
    shown.key = identifier;
    shown.title = request.title;
    shown.body = request.body;
    shown.silent = true;
    shown.category = request.category;
    shown.actionLabel = QCoreApplication::translate("LocalNotificationCenter", "Open Note");
    // The filter decides only about the screen; the record below is made either way.
    if (!showsOnDesktop || showsOnDesktop(request.userInfo))
        m_desktop.show(shown);
    // One record per identifier, the latest. Appending keeps the list in order of delivery, so the
    // first record is the oldest and goes when a 201st arrives.
    m_delivered.removeIf([&](const Delivered &d) { return d.identifier == identifier; });
    m_delivered.append({identifier, request.userInfo, now});
    if (m_delivered.size() > deliveredKept)
        m_delivered.removeFirst();

    // Asking from the later of now and the due date skips missed repeats: an hourly request due at
    // 9:00 but delivered at 12:10 goes on at 13:00.
    const std::optional<Date> next = request.nextDelivery(std::max(now, found->due));
    // A next date that does not lie after the last one ends the request; otherwise it would come
    // due again at once, without end.
    if (next && *next > found->due) {
        found->due = *next;
        arm(*found);
    } else {
        found->timer.cancel();
        m_pending.erase(found);
    }
}

QStringList LocalNotificationCenter::pendingIdentifiers() const
{
    return m_pending.keys();
}

std::optional<Date> LocalNotificationCenter::pendingDate(const QString &identifier) const
{
    const auto found = m_pending.constFind(identifier);
    return found == m_pending.cend() ? std::nullopt : std::optional(found->due);
}

void LocalNotificationCenter::removePending(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        const auto found = m_pending.find(identifier);
        if (found == m_pending.end())
            continue;
        found->timer.cancel();
        m_pending.erase(found);
    }
}

// Dates are looked up one by one, as each delivery may move or remove its entry. A due date equal
// to now counts as come. Delivery also re-arms or cancels the timer, so the same date is not
// delivered twice.
void LocalNotificationCenter::deliverDue(const QStringList &identifiers)
{
    const Date now = m_scheduler.clock().now();
    for (const QString &identifier : identifiers)
        if (const auto due = pendingDate(identifier); due && *due <= now)
            deliver(identifier);
}

void LocalNotificationCenter::removeDelivered(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        // The desktop is asked to withdraw only what has a record here; unknown identifiers are
        // passed over.
        const qsizetype removed = m_delivered.removeIf(
            [&](const Delivered &d) { return d.identifier == identifier; });
        if (removed)
            m_desktop.withdraw(identifier);
    }
}

// Due dates stay as they are; only the waits are worked out anew from the present clock.
void LocalNotificationCenter::rearm()
{
    for (Pending &pending : m_pending)
        arm(pending);
}

// A key without a record, such as one already pushed out of the list, is ignored.
void LocalNotificationCenter::onDesktopAction(const QString &key)
{
    for (const Delivered &delivered : std::as_const(m_delivered))
        if (delivered.identifier == key) {
            // A copy, because the removal below takes the record out of the list this loop refers
            // to; for the same reason the loop ends right after.
            const Delivered answered = delivered;
            // Answered: it leaves the screen, as a clicked notification does.
            removeDelivered({key});
            Q_EMIT opened(answered.identifier, answered.userInfo);
            return;
        }
}
