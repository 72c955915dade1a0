#pragma once

#include "model/reminders/CountdownNotices.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtCore/QVariantMap>
#include <functional>
#include <optional>

class LocalNotificationCenter;
class Scheduler;
struct PendingReminderEntry;

// The one place reminders meet the desktop's notifications: publishes the pending reminders
// as requests (ReminderNotificationPlan), withdraws those of a reminder that fired or went,
// and tells once per run, through the alert presenter, when the desktop has no notification
// service. The newest publication alone decides what is requested. The notification of the
// firing now on screen (delivered less than five seconds ago) is not taken away by the
// withdrawal that follows its firing. While Mirvo is the active program a reminder coming due
// shows no banner (the note surfaces with its sound), nor a conflict notice while the library
// is the key window. Countdowns are requested for their targets the same way; one of a locked
// note not opened in this run shows even while Mirvo is active, since its note cannot show
// what finished. Choosing a notification's action reports its note, with the reminder if any.
// Main thread only.
class ReminderNotificationCenter final : public QObject, public CountdownNotices
{
    Q_OBJECT

public:
    static constexpr double keepsFreshDeliverySeconds = 5;

    ReminderNotificationCenter(LocalNotificationCenter &local, Scheduler &scheduler,
                               QObject *parent = nullptr);
    ~ReminderNotificationCenter() override;

    // Whether notifications may be requested; inquiries under way are shared.
    void ensureAuthorization(std::function<void(bool authorized)> done);
    // Replaces every reminder request by those of `entries`; `done` hears whether they were
    // requested, false when a newer publication came first or there is no service.
    void publishReminders(const QList<PendingReminderEntry> &entries,
                          std::function<void(bool)> done = {});
    // Every pending and delivered request of the reminder, at once.
    void removeNotifications(const QUuid &reminderID);

    // The newest call alone decides; without a service nothing is added, yet requests no
    // longer wanted still go.
    void syncCountdownNotifications(const QList<CountdownBanner> &countdowns,
                                    const QSet<QUuid> &sealedNoteIDs) override;
    void removeCountdownNotification(const QUuid &countdownID) override;
    static constexpr auto reminderCategory = "MIRVO_REMINDER";

    // Tells at once that sync kept both versions of these notes (the copies' ids travel in the
    // notification, whose click reports them); a single copy's title when it has one. Nothing
    // without a notification service or copies.
    void postConflictCopyNotice(const QList<QUuid> &copyIDs, const QString &title = QString());
    static constexpr auto conflictCopyCategory = "MIRVO_CONFLICT_COPY";

    // What a notification coming due sees of the program: whether it is the active one and
    // whether the library is its key window. Qt's own state unless a test sets another.
    struct Foreground
    {
        bool applicationActive = false;
        bool libraryIsKeyWindow = false;
    };
    std::function<Foreground()> foreground;
    // Whether a note is locked and was not opened in this run; none when unset.
    std::function<bool(const QUuid &noteID)> isSealedNote;

    // Shows the notifications-off alert once per run when there is no service.
    void warnIfNotificationsDenied();
    // How the alert is shown; none shows nothing.
    void setDeniedAlertPresenter(std::function<void()> present);

Q_SIGNALS:
    // A null reminder for a countdown's notification, or a reminder's without a valid id.
    void reminderOpened(const QUuid &noteID, const QUuid &reminderID);
    void conflictCopyNoticeOpened(const QList<QUuid> &copyIDs);

private:
    void removeStaleRequests(const QStringList &kept);
    void withdrawDelivered(const QStringList &identifiers);
    void requestPlans(const QList<PendingReminderEntry> &entries);
    void requestCountdowns(const QList<CountdownBanner> &countdowns,
                           const QSet<QUuid> &sealedNoteIDs, bool authorized);
    bool showsOnDesktop(const QVariantMap &userInfo) const;

    LocalNotificationCenter &m_local;
    Scheduler &m_scheduler;
    QList<std::function<void(bool)>> m_waitingForAuthorization;
    quint64 m_generation = 0;
    quint64 m_countdownGeneration = 0;
    // The note of each countdown request made in this run.
    QHash<QString, QUuid> m_noteOfCountdownRequest;
    bool m_didWarnDenied = false;
    std::function<void()> m_presentDenied;
};
