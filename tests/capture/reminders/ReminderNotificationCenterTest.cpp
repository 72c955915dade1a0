/*
 * Checks which notifications are requested, shown, clicked and withdrawn, with a private bus at
 * one end and a manual clock at the other. Reminders and countdowns enter through the center, wait
 * as requests in the local store, and are delivered when the clock passes their date. A delivery
 * may still be kept off the bus while the program is active. Time moves only when a test advances
 * it, but bus calls need the event loop, so the tests advance first and then process events. A
 * test that wants a working service must call serve itself.
 */
#include "NotificationServiceStandIn.h"
#include "TestSupport.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/values/Identifier.h"
#include "model/reminders/CountdownBanner.h"
#include "platform/desktop/FreedesktopNotifications.h"
#include "platform/desktop/LocalNotificationCenter.h"
#include "platform/time/ManualScheduler.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReminderNotificationCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp also skips the test body, so a machine without the daemon reports
        // skipped tests instead of failures.
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon";
        // Reads the member at each call, so a test can change foregroundNow at any point and the
        // next decision follows it.
        center.foreground = [this] { return foregroundNow; };
    }

    // 2027-01-04 10:00 where the test runs.
    static Date startTime() { return ReminderCalendar::current().date(2027, 1, 4, 10, 0).value(); }

    // Each entry gets fresh reminder and note ids, so two entries in one test never replace each
    // other.
    static PendingReminderEntry entry(Date fireDate, const QString &title = u"Call the bank"_s,
                                      std::optional<NoteReminderRecurrence> recurrence = {})
    {
        NoteReminder reminder;
        reminder.id = QUuid::createUuid();
        reminder.nextFireDate = fireDate;
        reminder.recurrence = std::move(recurrence);
        return {reminder, QUuid::createUuid(), false, title};
    }

    // The form in which a reminder's id begins its request identifiers: upper case, without
    // braces.
    static QString idText(const PendingReminderEntry &entry)
    {
        return entry.reminder.id.toString(QUuid::WithoutBraces).toUpper();
    }

    // Publishes and waits for the answer.
    std::optional<bool> publish(const QList<PendingReminderEntry> &entries)
    {
        // Stays empty if no answer comes, which then equals neither true nor false in the caller's
        // comparison.
        std::optional<bool> result;
        center.publishReminders(entries, [&](bool done) { result = done; });
        processEventsUntil([&] { return result.has_value(); });
        return result;
    }

    // A countdown of a note, `seconds` after the start.
    static CountdownBanner countdown(double seconds, std::optional<QString> title = {},
                                     const QString &noteTitle = u"Groceries"_s,
                                     bool isLocked = false, QUuid noteID = QUuid::createUuid())
    {
        return {QUuid::createUuid(), noteID,         std::move(title), noteTitle, isLocked,
                startTime().addingSeconds(seconds), ReminderSound::bark};
    }

    // Hands the countdowns over and lets the answer come.
    void syncCountdowns(const QList<CountdownBanner> &countdowns, const QSet<QUuid> &sealed = {})
    {
        // The sync reports no completion of its own. The authorization question asked after it
        // serves as a fence: once that is answered, the sync's earlier question has been dealt
        // with too.
        center.syncCountdownNotifications(countdowns, sealed);
        std::optional<bool> answered;
        center.ensureAuthorization([&](bool authorized) { answered = authorized; });
        processEventsUntil([&] { return answered.has_value(); });
    }

    QStringList pending() const
    {
        // Sorted, because the order of the requests is not part of what the tests compare.
        QStringList identifiers = local.pendingIdentifiers();
        identifiers.sort();
        return identifiers;
    }

    // Declared from the bottom up, as each object is built on those above it: the bus, the clients
    // on it, the local store, then the center. Destruction runs the other way.
    PrivateBus bus{PrivateBus::Activation::none};
    NotificationServiceStandIn service{bus};
    ManualScheduler scheduler{startTime()};
    FreedesktopNotifications desktop{bus.client()};
    LocalNotificationCenter local{desktop, scheduler, bus.client()};
    ReminderNotificationCenter center{local, scheduler};
    // Another program is active unless a test says otherwise.
    ReminderNotificationCenter::Foreground foregroundNow;
};

} // namespace

TEST_F(ReminderNotificationCenterTest, PublishesDeliversAtTheDateAndReportsTheClick)
{
    ASSERT_TRUE(service.serve());
    const Date now = startTime();
    const PendingReminderEntry once = entry(now.addingSeconds(90));
    const PendingReminderEntry quarterly =
        entry(now.addingSeconds(5 * 60 + 30), u"Stretch"_s,
              NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::minutes, 15));
    EXPECT_EQ(publish({once, quarterly}), true);
    // A one-off makes one request, with "-0". Every 15 minutes makes four, one for each quarter of
    // the hour: from 10:05:30 they fall at minutes 5, 20, 35 and 50.
    QStringList requested{idText(once) + u"-0", idText(quarterly) + u"-repeat-0",
                          idText(quarterly) + u"-repeat-1", idText(quarterly) + u"-repeat-2",
                          idText(quarterly) + u"-repeat-3"};
    requested.sort();
    EXPECT_EQ(pending(), requested);
    // A request that is not a reminder's. It yields its date only while that is still ahead, so it
    // would fire once. It is here to survive the empty publication at the end.
    local.add({u"countdown-1"_s, u"Tea"_s, u"Finished"_s, {},
               [due = now.addingSeconds(600)](Date after) {
                   return due > after ? std::optional(due) : std::nullopt;
               }});

    // One second short of the 90, so nothing may show yet. The next second reaches the date
    // exactly, and that is enough to fire.
    scheduler.advanceSeconds(89);
    EXPECT_TRUE(service.shown.isEmpty());
    scheduler.advanceSeconds(1);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 1; }));
    // Used only until the next notification arrives, because appending to the list can move its
    // elements.
    const NotificationServiceStandIn::Shown &banner = service.shown.first();
    EXPECT_EQ(banner.summary, u"Call the bank");
    EXPECT_EQ(banner.body, u"Full note reminder");
    EXPECT_EQ(banner.actions, (QStringList{u"default"_s, u"Open Note"_s}));
    EXPECT_EQ(banner.hints.value(u"suppress-sound"_s), true);
    // A one-off's request goes with its delivery, unlike the repeating one below.
    EXPECT_FALSE(local.pendingIdentifiers().contains(idText(once) + u"-0"));

    QSignalSpy opened(&center, &ReminderNotificationCenter::reminderOpened);
    service.click(banner.id);
    ASSERT_TRUE(processEventsUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().at(0).toUuid(), once.noteID);
    EXPECT_EQ(opened.first().at(1).toUuid(), once.reminder.id);
    // The click also takes the notification off the screen, which the service sees as a close call
    // for the same id.
    ASSERT_TRUE(processEventsUntil([&] { return service.closed == QList<uint>{banner.id}; }));

    // A repeating request stays, moved to its next match; requests of others are not ours.
    scheduler.advanceSeconds(4 * 60);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 2; }));
    // 90 seconds and 4 minutes make 5:30, the first repeat. Each of the four requests repeats
    // hourly, so this one moves on by 60 minutes to 65:30 and not by 15.
    EXPECT_EQ(local.pendingDate(idText(quarterly) + u"-repeat-0"), now.addingSeconds(65 * 60 + 30));
    // An empty list withdraws all four repeats but leaves the countdown's request alone.
    EXPECT_EQ(publish({}), true);
    EXPECT_EQ(pending(), QStringList{u"countdown-1"_s});
}

TEST_F(ReminderNotificationCenterTest, AConflictNoticeCarriesItsCopiesAndItsClickReportsThem)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    ASSERT_TRUE(service.serve());
    center.postConflictCopyNotice({first, second});
    // The notice needs the clock to move before it shows, so each turn of the wait advances it a
    // little.
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return service.shown.size() == 1;
    }));
    const NotificationServiceStandIn::Shown &notice = service.shown.first();
    EXPECT_EQ(notice.summary, u"Mirvo kept both versions");
    // The number in the text is that of the ids passed in.
    EXPECT_EQ(notice.body, u"Mirvo kept both versions of 2 notes because they changed on two "
                           "devices. Nothing was lost.");
    EXPECT_EQ(notice.hints.value(u"category"_s), u"MIRVO_CONFLICT_COPY"_s);
    EXPECT_TRUE(local.delivered().first().identifier.startsWith(u"conflict-"));

    QSignalSpy opened(&center, &ReminderNotificationCenter::conflictCopyNoticeOpened);
    service.click(notice.id);
    ASSERT_TRUE(processEventsUntil([&] { return opened.size() == 1; }));
    // The click gives back the same ids in the same order.
    EXPECT_EQ(opened.first().at(0).value<QList<QUuid>>(), (QList<QUuid>{first, second}));
}

TEST_F(ReminderNotificationCenterTest, WhileMirvoIsActiveARemindersBannerStaysAwayAndSoDoesANoticeOverTheLibrary)
{
    ASSERT_TRUE(service.serve());
    // Moves the clock on each turn for the notices. The count must match exactly, so one
    // notification too many fails the wait as well.
    const auto advanceUntilShown = [&](qsizetype count) {
        return processEventsUntil([&] {
            scheduler.advanceSeconds(0.05);
            return service.shown.size() == count;
        });
    };
    // With only the first flag set, a reminder that comes due is delivered but not shown, while a
    // conflict notice still shows. With both set, the notice is held back too.
    foregroundNow = {true, false};
    const PendingReminderEntry inApp = entry(startTime().addingSeconds(60));
    EXPECT_EQ(publish({inApp}), true);
    scheduler.advanceSeconds(60);
    ASSERT_EQ(local.delivered().size(), 1) << "delivered, only not shown";
    center.postConflictCopyNotice({QUuid::createUuid()});
    ASSERT_TRUE(advanceUntilShown(1));
    // The first thing to reach the service is the notice, which proves that the earlier reminder
    // never did.
    EXPECT_EQ(service.shown.at(0).summary, u"Mirvo kept both versions") << "the reminder showed";

    foregroundNow = {true, true};
    center.postConflictCopyNotice({QUuid::createUuid()});
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        // The reminder and both notices. Waiting for the delivery makes sure the second notice was
        // decided before the flags change.
        return local.delivered().size() == 3;
    }));
    foregroundNow = {false, false};
    // The waits above move the clock on by their own turns: the next reminder is a minute from now.
    const PendingReminderEntry away =
        entry(scheduler.clock().now().addingSeconds(60), u"Water the plants"_s);
    EXPECT_EQ(publish({away}), true);
    scheduler.advanceSeconds(60);
    // Two and not three: the notice held back must not turn up later, once the program is no
    // longer active.
    ASSERT_TRUE(advanceUntilShown(2));
    EXPECT_EQ(service.shown.at(1).summary, u"Water the plants") << "the notice over the library showed";
}

TEST_F(ReminderNotificationCenterTest, WithdrawingKeepsTheNotificationOfTheFiringOnScreen)
{
    ASSERT_TRUE(service.serve());
    const PendingReminderEntry once = entry(startTime().addingSeconds(60));
    EXPECT_EQ(publish({once}), true);
    scheduler.advanceSeconds(60);
    // The firing's withdrawal comes as its notification shows.
    center.removeNotifications(once.reminder.id);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 1; }));
    // Even a publication without the reminder leaves a fresh delivery on screen, just as the
    // direct removal above does.
    EXPECT_EQ(publish({}), true);
    EXPECT_TRUE(service.closed.isEmpty());
    EXPECT_EQ(local.delivered().size(), 1);

    // Later it goes with its reminder.
    scheduler.advanceSeconds(ReminderNotificationCenter::keepsFreshDeliverySeconds);
    // The same empty publication as before. Only the age of the delivery differs, and now it is
    // closed.
    EXPECT_EQ(publish({}), true);
    ASSERT_TRUE(processEventsUntil([&] { return service.closed.size() == 1; }));
    EXPECT_EQ(service.closed.first(), service.shown.first().id);
}

TEST_F(ReminderNotificationCenterTest, WithoutAServiceNothingIsRequestedAndTheAlertShowsOnce)
{
    int alerts = 0;
    center.setDeniedAlertPresenter([&] { ++alerts; });
    const PendingReminderEntry once = entry(startTime().addingSeconds(60));
    // Serve has not been called, so the answer is false and no request is left waiting.
    EXPECT_EQ(publish({once}), false);
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());

    center.warnIfNotificationsDenied();
    center.warnIfNotificationsDenied();
    ASSERT_TRUE(processEventsUntil([&] { return alerts == 1; }));
    // A second alert would have had time to come by the time this later question is answered, so
    // the count after it is final.
    std::optional<bool> authorized;
    center.ensureAuthorization([&](bool answer) { authorized = answer; });
    ASSERT_TRUE(processEventsUntil([&] { return authorized.has_value(); }));
    EXPECT_EQ(alerts, 1);

    // A newer publication wins over one still waiting for its answer.
    ASSERT_TRUE(service.serve());
    // Not waited for, so the next publication overtakes it. The older callback still runs, with
    // false, and its entry leaves no request. That the newer one succeeds also shows that the
    // earlier lack of a service is not remembered.
    std::optional<bool> older;
    center.publishReminders({once}, [&](bool done) { older = done; });
    EXPECT_EQ(publish({}), true);
    EXPECT_EQ(older, false);
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());
}

TEST_F(ReminderNotificationCenterTest, CountdownsAreRequestedForTheirTargetsAndOpenTheirNote)
{
    ASSERT_TRUE(service.serve());
    // A title of blanks counts as none, so the summary falls back to "Countdown" and the note's
    // title goes into the body.
    const CountdownBanner groceries = countdown(60, u"  "_s);
    const CountdownBanner locked = countdown(120, u"Tea"_s, u"Secret plans"_s, true);
    // The title is trimmed to "Tea". The note's title is blank, so the body is only "Finished".
    const CountdownBanner tea = countdown(90, u" Tea "_s, u" "_s);
    const CountdownBanner soon = countdown(0.2);
    // Due exactly at the present time, which already counts as finished.
    const CountdownBanner past = countdown(0);
    // Spelled out once to pin the form of the key, which the other countdowns take from
    // notificationKey.
    const QString key = u"countdown-"_s + Identifier::text(groceries.id);
    syncCountdowns({groceries, locked, tea, soon, past});
    QStringList requested{key, locked.notificationKey(), tea.notificationKey(),
                          soon.notificationKey()};
    requested.sort();
    EXPECT_EQ(pending(), requested) << "one that has finished is not asked for";
    EXPECT_EQ(local.pendingDate(key), startTime().addingSeconds(60));
    // 0.2 seconds is raised to a full second, the least delay a request gets.
    EXPECT_EQ(local.pendingDate(soon.notificationKey()), startTime().addingSeconds(1));

    scheduler.advanceSeconds(60);
    // The one raised to a second came first, so groceries is at index 1.
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 2; }));
    EXPECT_EQ(service.shown.at(1).summary, u"Countdown");
    EXPECT_EQ(service.shown.at(1).body, u"Finished · Groceries");
    EXPECT_EQ(service.shown.at(1).hints.value(u"category"_s), u"MIRVO_REMINDER"_s);
    scheduler.advanceSeconds(30);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 3; }));
    EXPECT_EQ(service.shown.at(2).summary, u"Tea");
    EXPECT_EQ(service.shown.at(2).body, u"Finished");
    scheduler.advanceSeconds(30);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 4; }));
    // At 120 seconds. Neither "Tea" nor "Secret plans" may appear, although both were given.
    EXPECT_EQ(service.shown.at(3).summary, u"Countdown") << "a locked note shows no titles";
    EXPECT_EQ(service.shown.at(3).body, u"Finished");

    // A countdown's notice opens its note, with no reminder.
    QSignalSpy opened(&center, &ReminderNotificationCenter::reminderOpened);
    service.click(service.shown.at(1).id);
    ASSERT_TRUE(processEventsUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().at(0).toUuid(), groceries.noteID);
    EXPECT_TRUE(opened.first().at(1).toUuid().isNull());
}

TEST_F(ReminderNotificationCenterTest, OnlyTheNewestCountdownListDecidesAndSealedNotesKeepTheirRequests)
{
    ASSERT_TRUE(service.serve());
    const CountdownBanner open = countdown(600);
    const CountdownBanner sealed = countdown(600, u"Tea"_s, u"Secret"_s, true);
    const CountdownBanner later = countdown(900);
    syncCountdowns({open, sealed, later});
    // Lacks the "countdown-" prefix, so syncing countdowns must not touch it. The stray one below
    // has the prefix but is in no list, so it must go.
    const QString reminderRequest = u"R-0"_s;
    local.add({reminderRequest, u"Call the bank"_s, u""_s, {}, [](Date) {
                   return std::optional(startTime().addingSeconds(3600));
               }});
    local.add({u"countdown-stray"_s, u"Countdown"_s, u"Finished"_s, {}, [](Date) {
                   return std::optional(startTime().addingSeconds(3600));
               }});

    // Two lists handed over before the first is answered: the first changes nothing.
    center.syncCountdownNotifications({open, later}, {});
    // The sealed countdown is missing from the list, as a sealed note's countdowns can't be
    // listed, but its note id is in the set and that keeps its request.
    syncCountdowns({later}, {sealed.noteID});
    QStringList kept{reminderRequest, sealed.notificationKey(), later.notificationKey()};
    kept.sort();
    EXPECT_EQ(pending(), kept) << "the open note's request and the stray one go";

    // The sealed note opened and left its countdown.
    syncCountdowns({later});
    kept.removeOne(sealed.notificationKey());
    EXPECT_EQ(pending(), kept);
}

TEST_F(ReminderNotificationCenterTest, ASealedNotesCountdownShowsWhileMirvoIsActiveAndTheFinishKeepsItOnScreen)
{
    ASSERT_TRUE(service.serve());
    QSet<QUuid> sealedNotes;
    // Looks into the set at each call. It is needed beside the set passed to the sync, because
    // whether to show is decided only at delivery.
    center.isSealedNote = [&](const QUuid &noteID) { return sealedNotes.contains(noteID); };
    foregroundNow = {true, false};
    const CountdownBanner open = countdown(60);
    const CountdownBanner sealed = countdown(60, u"Tea"_s, u"Secret"_s, true);
    sealedNotes.insert(sealed.noteID);
    syncCountdowns({open, sealed}, sealedNotes);

    // The finish shown by Mirvo withdraws the notices as they come due.
    scheduler.advanceSeconds(60);
    // Both are already due here, so removing them must neither stop the sealed note's notification
    // nor close it.
    center.removeCountdownNotification(open.id);
    center.removeCountdownNotification(sealed.id);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 1; }));
    EXPECT_EQ(service.shown.first().summary, u"Countdown");
    // Delivered and shown differ: both were delivered, but only the sealed note's reached the
    // service.
    EXPECT_EQ(local.delivered().size(), 2) << "the open note's finish shows in Mirvo only";
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());
    EXPECT_TRUE(service.closed.isEmpty());

    scheduler.advanceSeconds(ReminderNotificationCenter::keepsFreshDeliverySeconds);
    // Past the fresh period, the same call closes the notification.
    center.removeCountdownNotification(sealed.id);
    ASSERT_TRUE(processEventsUntil([&] { return service.closed.size() == 1; }));
}

TEST_F(ReminderNotificationCenterTest, WithoutAServiceNoCountdownIsRequestedYetUnwantedOnesGo)
{
    const CountdownBanner kept = countdown(600);
    // Put straight into the local store, so there is something to withdraw although the service
    // can't be reached.
    local.add({u"countdown-stray"_s, u"Countdown"_s, u"Finished"_s, {}, [](Date) {
                   return std::optional(startTime().addingSeconds(3600));
               }});
    syncCountdowns({kept});
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());
}
