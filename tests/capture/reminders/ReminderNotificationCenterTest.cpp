#include "NotificationServiceStandIn.h"
#include "TestSupport.h"
#include "capture/reminders/ReminderNotificationCenter.h"
#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderCalendar.h"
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
        if (!bus.isRunning())
            GTEST_SKIP() << "no dbus-daemon";
        center.foreground = [this] { return foregroundNow; };
    }

    // 2027-01-04 10:00 where the test runs.
    static Date startTime() { return ReminderCalendar::current().date(2027, 1, 4, 10, 0).value(); }

    static PendingReminderEntry entry(Date fireDate, const QString &title = u"Call the bank"_s,
                                      std::optional<NoteReminderRecurrence> recurrence = {})
    {
        NoteReminder reminder;
        reminder.id = QUuid::createUuid();
        reminder.nextFireDate = fireDate;
        reminder.recurrence = std::move(recurrence);
        return {reminder, QUuid::createUuid(), false, title};
    }

    static QString idText(const PendingReminderEntry &entry)
    {
        return entry.reminder.id.toString(QUuid::WithoutBraces).toUpper();
    }

    // Publishes and waits for the answer.
    std::optional<bool> publish(const QList<PendingReminderEntry> &entries)
    {
        std::optional<bool> result;
        center.publishReminders(entries, [&](bool done) { result = done; });
        processEventsUntil([&] { return result.has_value(); });
        return result;
    }

    QStringList pending() const
    {
        QStringList identifiers = local.pendingIdentifiers();
        identifiers.sort();
        return identifiers;
    }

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
    QStringList requested{idText(once) + u"-0", idText(quarterly) + u"-repeat-0",
                          idText(quarterly) + u"-repeat-1", idText(quarterly) + u"-repeat-2",
                          idText(quarterly) + u"-repeat-3"};
    requested.sort();
    EXPECT_EQ(pending(), requested);
    local.add({u"countdown-1"_s, u"Tea"_s, u"Finished"_s, {},
               [due = now.addingSeconds(600)](Date after) {
                   return due > after ? std::optional(due) : std::nullopt;
               }});

    scheduler.advanceSeconds(89);
    EXPECT_TRUE(service.shown.isEmpty());
    scheduler.advanceSeconds(1);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 1; }));
    const NotificationServiceStandIn::Shown &banner = service.shown.first();
    EXPECT_EQ(banner.summary, u"Call the bank");
    EXPECT_EQ(banner.body, u"Full note reminder");
    EXPECT_EQ(banner.actions, (QStringList{u"default"_s, u"Open Note"_s}));
    EXPECT_EQ(banner.hints.value(u"suppress-sound"_s), true);
    EXPECT_FALSE(local.pendingIdentifiers().contains(idText(once) + u"-0"));

    QSignalSpy opened(&center, &ReminderNotificationCenter::reminderOpened);
    service.click(banner.id);
    ASSERT_TRUE(processEventsUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().at(0).toUuid(), once.noteID);
    EXPECT_EQ(opened.first().at(1).toUuid(), once.reminder.id);
    ASSERT_TRUE(processEventsUntil([&] { return service.closed == QList<uint>{banner.id}; }));

    // A repeating request stays, moved to its next match; requests of others are not ours.
    scheduler.advanceSeconds(4 * 60);
    ASSERT_TRUE(processEventsUntil([&] { return service.shown.size() == 2; }));
    EXPECT_EQ(local.pendingDate(idText(quarterly) + u"-repeat-0"), now.addingSeconds(65 * 60 + 30));
    EXPECT_EQ(publish({}), true);
    EXPECT_EQ(pending(), QStringList{u"countdown-1"_s});
}

TEST_F(ReminderNotificationCenterTest, AConflictNoticeCarriesItsCopiesAndItsClickReportsThem)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    ASSERT_TRUE(service.serve());
    center.postConflictCopyNotice({first, second});
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return service.shown.size() == 1;
    }));
    const NotificationServiceStandIn::Shown &notice = service.shown.first();
    EXPECT_EQ(notice.summary, u"Mirvo kept both versions");
    EXPECT_EQ(notice.body, u"Mirvo kept both versions of 2 notes because they changed on two "
                           "devices. Nothing was lost.");
    EXPECT_EQ(notice.hints.value(u"category"_s), u"MIRVO_CONFLICT_COPY"_s);
    EXPECT_TRUE(local.delivered().first().identifier.startsWith(u"conflict-"));

    QSignalSpy opened(&center, &ReminderNotificationCenter::conflictCopyNoticeOpened);
    service.click(notice.id);
    ASSERT_TRUE(processEventsUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().at(0).value<QList<QUuid>>(), (QList<QUuid>{first, second}));
}

TEST_F(ReminderNotificationCenterTest, WhileMirvoIsActiveARemindersBannerStaysAwayAndSoDoesANoticeOverTheLibrary)
{
    ASSERT_TRUE(service.serve());
    const auto advanceUntilShown = [&](qsizetype count) {
        return processEventsUntil([&] {
            scheduler.advanceSeconds(0.05);
            return service.shown.size() == count;
        });
    };
    foregroundNow = {true, false};
    const PendingReminderEntry inApp = entry(startTime().addingSeconds(60));
    EXPECT_EQ(publish({inApp}), true);
    scheduler.advanceSeconds(60);
    ASSERT_EQ(local.delivered().size(), 1) << "delivered, only not shown";
    center.postConflictCopyNotice({QUuid::createUuid()});
    ASSERT_TRUE(advanceUntilShown(1));
    EXPECT_EQ(service.shown.at(0).summary, u"Mirvo kept both versions") << "the reminder showed";

    foregroundNow = {true, true};
    center.postConflictCopyNotice({QUuid::createUuid()});
    ASSERT_TRUE(processEventsUntil([&] {
        scheduler.advanceSeconds(0.05);
        return local.delivered().size() == 3;
    }));
    foregroundNow = {false, false};
    const PendingReminderEntry away = entry(startTime().addingSeconds(120), u"Water the plants"_s);
    EXPECT_EQ(publish({away}), true);
    scheduler.advanceSeconds(60);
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
    EXPECT_EQ(publish({}), true);
    EXPECT_TRUE(service.closed.isEmpty());
    EXPECT_EQ(local.delivered().size(), 1);

    // Later it goes with its reminder.
    scheduler.advanceSeconds(ReminderNotificationCenter::keepsFreshDeliverySeconds);
    EXPECT_EQ(publish({}), true);
    ASSERT_TRUE(processEventsUntil([&] { return service.closed.size() == 1; }));
    EXPECT_EQ(service.closed.first(), service.shown.first().id);
}

TEST_F(ReminderNotificationCenterTest, WithoutAServiceNothingIsRequestedAndTheAlertShowsOnce)
{
    int alerts = 0;
    center.setDeniedAlertPresenter([&] { ++alerts; });
    const PendingReminderEntry once = entry(startTime().addingSeconds(60));
    EXPECT_EQ(publish({once}), false);
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());

    center.warnIfNotificationsDenied();
    center.warnIfNotificationsDenied();
    ASSERT_TRUE(processEventsUntil([&] { return alerts == 1; }));
    std::optional<bool> authorized;
    center.ensureAuthorization([&](bool answer) { authorized = answer; });
    ASSERT_TRUE(processEventsUntil([&] { return authorized.has_value(); }));
    EXPECT_EQ(alerts, 1);

    // A newer publication wins over one still waiting for its answer.
    ASSERT_TRUE(service.serve());
    std::optional<bool> older;
    center.publishReminders({once}, [&](bool done) { older = done; });
    EXPECT_EQ(publish({}), true);
    EXPECT_EQ(older, false);
    EXPECT_TRUE(local.pendingIdentifiers().isEmpty());
}
