/*
 * Turns reminders, countdowns and notices of conflict copies into requests to the local
 * notification center, and turns opened notifications back into signals. Publishing passes through
 * ensureAuthorization, which may answer later; generation numbers let a newer list of reminders or
 * countdowns overrule one still waiting. A new list first removes requests it no longer covers and
 * then adds its own, so the caller passes the whole current list and not the differences. What was
 * delivered moments ago is spared when older entries are withdrawn.
 */
#include "capture/reminders/ReminderNotificationCenter.h"

#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/library/LibraryWindowIdentity.h"
#include "model/reminders/ReminderNotificationPlan.h"
#include "model/values/Identifier.h"
#include "model/reminders/CountdownBanner.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "platform/time/Scheduler.h"
#include "store/cloud/ConflictCopyNotices.h"

#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;
using namespace ReminderNotificationPlan;

ReminderNotificationCenter::ReminderNotificationCenter(LocalNotificationCenter &local,
                                                       Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_local(local), m_scheduler(scheduler)
{
    foreground = [] {
        const QWidget *key = QApplication::activeWindow();
        return Foreground{QGuiApplication::applicationState() == Qt::ApplicationActive,
                          key && key->objectName() ==
                                     QLatin1StringView(LibraryWindowIdentity::objectName)};
    };
    m_local.showsOnDesktop = [this](const QVariantMap &userInfo) {
        return showsOnDesktop(userInfo);
    };
    connect(&m_local, &LocalNotificationCenter::opened, this,
            [this](const QString &, const QVariantMap &userInfo) {
                const QUuid noteID = QUuid::fromString(userInfo.value(u"noteID"_s).toString());
                const QUuid reminderID =
                    QUuid::fromString(userInfo.value(u"reminderID"_s).toString());
                // The copy ids are looked for first, as such a notice carries no note. Ids that do
                // not parse are dropped, and the signal is emitted even when none is left.
                if (userInfo.contains(u"conflictCopyIDs"_s)) {
                    QList<QUuid> copies;
                    for (const QString &text : userInfo.value(u"conflictCopyIDs"_s).toStringList())
                        if (const QUuid id = QUuid::fromString(text); !id.isNull())
                            copies.append(id);
                    Q_EMIT conflictCopyNoticeOpened(copies);
                } else if (!noteID.isNull()) {
                    // A countdown's notification carries a note but no reminder, so it arrives
                    // here with a null reminderID.
                    Q_EMIT reminderOpened(noteID, reminderID);
                }
            });
}

void ReminderNotificationCenter::postConflictCopyNotice(const QList<QUuid> &copyIDs,
                                                        const QString &title)
{
    if (copyIDs.isEmpty())
        return;
    ensureAuthorization([self = QPointer(this), copyIDs, title](bool authorized) {
        if (!self || !authorized)
            return;
        LocalNotificationCenter::Request request;
        request.identifier = u"conflict-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        request.title = tr("Mirvo kept both versions");
        request.body = ConflictCopyNotices::message(copyIDs.size(), title);
        QStringList ids;
        for (const QUuid &id : copyIDs)
            ids.append(id.toString(QUuid::WithoutBraces).toUpper());
        request.userInfo = {{u"conflictCopyIDs"_s, ids}};
        request.category = QString::fromLatin1(conflictCopyCategory);
        // As soon as the service takes it.
        const Date due = self->m_scheduler.clock().now().addingSeconds(0.01);
        request.nextDelivery = [due](Date after) {
            return due > after ? std::optional(due) : std::nullopt;
        };
        self->m_local.add(std::move(request));
    });
}

bool ReminderNotificationCenter::showsOnDesktop(const QVariantMap &userInfo) const
{
    // A countdown on a sealed note is shown whatever window is in front; other notifications are
    // left to showsWhileRunning.
    if (userInfo.contains(u"countdownID"_s) && isSealedNote &&
        isSealedNote(QUuid::fromString(userInfo.value(u"noteID"_s).toString())))
        return true;
    const Foreground now = foreground ? foreground() : Foreground{};
    return showsWhileRunning(userInfo, now.applicationActive, now.libraryIsKeyWindow);
}

void ReminderNotificationCenter::syncCountdownNotifications(const QList<CountdownBanner> &countdowns,
                                                            const QSet<QUuid> &sealedNoteIDs)
{
    // Of several calls made while authorization is pending only the last acts: with calls 4 and 5
    // waiting, call 4 finds the number at 5 and does nothing.
    const quint64 generation = ++m_countdownGeneration;
    ensureAuthorization([self = QPointer(this), countdowns, sealedNoteIDs,
                         generation](bool authorized) {
        if (self && self->m_countdownGeneration == generation)
            self->requestCountdowns(countdowns, sealedNoteIDs, authorized);
    });
}

void ReminderNotificationCenter::requestCountdowns(const QList<CountdownBanner> &countdowns,
                                                   const QSet<QUuid> &sealedNoteIDs,
                                                   bool authorized)
{
    const Date now = m_scheduler.clock().now();
    QSet<QString> wanted;
    for (const CountdownBanner &countdown : countdowns)
        if (countdown.target > now)
            wanted.insert(countdown.notificationKey());
    // Requests of sealed notes stay: their countdowns cannot be read to be asked for again.
    QStringList stale;
    for (const QString &identifier : m_local.pendingIdentifiers()) {
        if (!identifier.startsWith(u"countdown-"_s) || wanted.contains(identifier))
            continue;
        // The note of a pending request is looked up in this map. An identifier without an entry
        // cannot be matched with a sealed note and is removed as stale.
        const auto note = m_noteOfCountdownRequest.constFind(identifier);
        if (note == m_noteOfCountdownRequest.cend() || !sealedNoteIDs.contains(*note))
            stale.append(identifier);
    }
    m_local.removePending(stale);
    for (const QString &identifier : std::as_const(stale))
        m_noteOfCountdownRequest.remove(identifier);
    if (!authorized)
        return;
    for (const CountdownBanner &countdown : countdowns) {
        if (!(countdown.target > now))
            continue;
        const DesktopNotification shown = countdown.notification();
        LocalNotificationCenter::Request request;
        request.identifier = countdown.notificationKey();
        request.title = shown.title;
        request.body = shown.body;
        request.userInfo = {{u"noteID"_s, Identifier::text(countdown.noteID)},
                            {u"countdownID"_s, Identifier::text(countdown.id)}};
        request.category = QString::fromLatin1(reminderCategory);
        // Never sooner than a second from now.
        const Date due = std::max(countdown.target, now.addingSeconds(1));
        // A target 0.4 seconds away is due a full second from now; once after reaches due there is
        // no further delivery.
        request.nextDelivery = [due](Date after) {
            return due > after ? std::optional(due) : std::nullopt;
        };
        // Recorded before the request is moved into the center, since its identifier must not be
        // read after that.
        m_noteOfCountdownRequest.insert(request.identifier, countdown.noteID);
        m_local.add(std::move(request));
    }
}

void ReminderNotificationCenter::removeCountdownNotification(const QUuid &countdownID)
{
    const QStringList identifier{u"countdown-"_s + Identifier::text(countdownID)};
    // The finish now due shows before its request goes.
    m_local.deliverDue(identifier);
    m_local.removePending(identifier);
    m_noteOfCountdownRequest.remove(identifier.first());
    withdrawDelivered(identifier);
}

ReminderNotificationCenter::~ReminderNotificationCenter()
{
    // The hook set in the constructor captures this object, while the center is only referenced
    // and may live on; left in place, the hook could be called on a destroyed object.
    m_local.showsOnDesktop = {};
}

// Joins callers that ask while a check is running: the first one starts it, the others wait in the
// list, and all get the same answer in the order they asked.
void ReminderNotificationCenter::ensureAuthorization(std::function<void(bool)> done)
{
    m_waitingForAuthorization.append(std::move(done));
    if (m_waitingForAuthorization.size() > 1)
        return;
    m_local.checkAuthorization([self = QPointer(this)](bool authorized) {
        if (!self)
            return;
        // Emptied before the callbacks run: one that asks again starts a new check instead of
        // growing the list being walked.
        const auto waiting = std::exchange(self->m_waitingForAuthorization, {});
        for (const auto &callback : waiting)
            callback(authorized);
    });
}

// done hears true only once the requests have been handed over; a denied or superseded call
// reports false. It is not called when this object is gone by the time the answer comes. An empty
// list is valid and clears the pending reminder requests.
void ReminderNotificationCenter::publishReminders(const QList<PendingReminderEntry> &entries,
                                                  std::function<void(bool)> done)
{
    const quint64 generation = ++m_generation;
    ensureAuthorization([self = QPointer(this), entries, generation,
                         done = std::move(done)](bool authorized) {
        if (!self)
            return;
        const auto report = [&](bool result) {
            if (done)
                done(result);
        };
        if (self->m_generation != generation) {
            report(false);
            return;
        }
        if (!authorized) {
            // With nothing to keep, all pending reminder requests count as stale, so none is left
            // over from a time when notifications were allowed.
            self->removeStaleRequests({});
            report(false);
            return;
        }
        QStringList kept;
        // removeStaleRequests compares ids as exact text, so they need one spelling: uppercase,
        // without braces. Disabled reminders are kept here too; requestPlans clears theirs.
        for (const PendingReminderEntry &entry : entries)
            kept.append(entry.reminder.id.toString(QUuid::WithoutBraces).toUpper());
        self->removeStaleRequests(kept);
        self->requestPlans(entries);
        report(true);
    });
}

void ReminderNotificationCenter::requestPlans(const QList<PendingReminderEntry> &entries)
{
    const Date now = m_scheduler.clock().now();
    const ReminderCalendar calendar = ReminderCalendar::current();
    QList<NoteReminder> reminders;
    for (const PendingReminderEntry &entry : entries)
        reminders.append(entry.reminder);
    // All reminders are planned in one call because they share the budget. The result runs
    // parallel to entries: plans[i] belongs to entries[i].
    const QList<QList<Trigger>> plans = planOccurrences(reminders, now, budget, calendar);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const PendingReminderEntry &entry = entries[i];
        // Removed before the test below, so that a disabled reminder or one without occurrences
        // loses its old requests as well.
        removeNotifications(entry.reminder.id);
        if (plans[i].isEmpty() || !entry.reminder.isEnabled)
            continue;
        const Content shown = content(entry.reminder, entry.isLocked, entry.noteTitle);
        for (qsizetype k = 0; k < plans[i].size(); ++k) {
            const Trigger &trigger = plans[i][k];
            LocalNotificationCenter::Request request;
            request.identifier = requestIdentifier(entry.reminder.id, trigger, k);
            request.title = shown.title;
            request.body = shown.body;
            request.userInfo = {
                {u"noteID"_s, entry.noteID.toString(QUuid::WithoutBraces)},
                {u"reminderID"_s, entry.reminder.id.toString(QUuid::WithoutBraces)},
                {u"occurrenceIndex"_s, int(k)},
            };
            // A trigger is either one moment or a calendar pattern. A moment that has passed is
            // skipped, and the later ones keep their index k.
            if (const auto *date = std::get_if<Date>(&trigger)) {
                if (!(*date > now))
                    continue;
                // Never sooner than a second from now.
                const Date due = std::max(*date, now.addingSeconds(1));
                request.nextDelivery = [due](Date after) {
                    return due > after ? std::optional(due) : std::nullopt;
                };
            } else {
                request.nextDelivery = [match = std::get<CalendarMatch>(trigger),
                                        calendar](Date after) {
                    return nextMatch(match, after, calendar);
                };
            }
            m_local.add(std::move(request));
        }
    }
}

void ReminderNotificationCenter::removeNotifications(const QUuid &reminderID)
{
    const QStringList identifiers = allRequestIdentifiers(reminderID);
    // The firing now due shows before its requests go.
    m_local.deliverDue(identifiers);
    m_local.removePending(identifiers);
    withdrawDelivered(identifiers);
}

// Withdraws only deliveries at least keepsFreshDeliverySeconds old. removeNotifications runs for
// each listed reminder at every authorized publish, right after deliverDue, so without the limit a
// reminder just shown would vanish again at once.
void ReminderNotificationCenter::withdrawDelivered(const QStringList &identifiers)
{
    const QSet<QString> wanted(identifiers.cbegin(), identifiers.cend());
    const Date now = m_scheduler.clock().now();
    QStringList withdrawn;
    for (const LocalNotificationCenter::Delivered &delivered : m_local.delivered())
        if (wanted.contains(delivered.identifier) &&
            now.secondsSince(delivered.at) >= keepsFreshDeliverySeconds)
            withdrawn.append(delivered.identifier);
    m_local.removeDelivered(withdrawn);
}

void ReminderNotificationCenter::removeStaleRequests(const QStringList &kept)
{
    const QSet<QString> keep(kept.cbegin(), kept.cend());
    const auto isStale = [&](const QString &identifier) {
        // Identifiers in which reminderIDText finds no reminder are left alone, so requests of
        // other kinds are not touched.
        const std::optional<QString> reminder = reminderIDText(identifier);
        return reminder && !keep.contains(*reminder);
    };
    QStringList pending;
    for (const QString &identifier : m_local.pendingIdentifiers())
        if (isStale(identifier))
            pending.append(identifier);
    m_local.removePending(pending);
    QStringList delivered;
    for (const LocalNotificationCenter::Delivered &entry : m_local.delivered())
        if (isStale(entry.identifier))
            delivered.append(entry.identifier);
    // The age limit holds for stale entries too: a reminder fired just now stays on display even
    // if it is gone from the list.
    withdrawDelivered(delivered);
}

void ReminderNotificationCenter::warnIfNotificationsDenied()
{
    ensureAuthorization([self = QPointer(this)](bool authorized) {
        // The flag is exchanged last, so it is set by the first denied answer alone and an
        // authorized one does not use up the warning.
        if (!self || authorized || std::exchange(self->m_didWarnDenied, true))
            return;
        if (self->m_presentDenied)
            self->m_presentDenied();
    });
}

void ReminderNotificationCenter::setDeniedAlertPresenter(std::function<void()> present)
{
    m_presentDenied = std::move(present);
}
