/*
 * Turns reminders into notification triggers and checks the result: repeating calendar matches
 * where the recurrence has such a form, single dated firings otherwise, and no trigger at all once
 * the budget is spent. Each test passes the current time and one Berlin calendar in, so nothing
 * depends on the machine's clock or zone. The last test covers what surrounds a trigger: the
 * request identifier, the way back from it to the reminder's id, and the title and body.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderNotificationPlan.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace ReminderNotificationPlan;
using PlanKind = NoteReminderRecurrence::Kind;

const ReminderCalendar planCalendar("en_US", "Europe/Berlin");

// A wall time in January 2027 in Berlin. value() throws if the calendar has no such date.
Date planAt(int day, int hour, int minute, int second = 0)
{
    return planCalendar.date(2027, 1, day, hour, minute, second).value();
}

NoteReminder planReminder(Date fireDate, std::optional<NoteReminderRecurrence> recurrence = {},
                          std::optional<ReminderTimeOfDay> timeOfDay = {})
{
    NoteReminder reminder;
    reminder.id = QUuid::createUuid();
    reminder.nextFireDate = fireDate;
    reminder.recurrence = std::move(recurrence);
    reminder.recurrenceTimeOfDay = timeOfDay;
    return reminder;
}

} // namespace

TEST(ReminderNotificationPlanTest, RepetitionsTheCalendarCanSayBecomeRepeatingRequests)
{
    const Date now = planAt(4, 10, 0);
    // The first firing at 10:05:30 sets the pattern: 15 divides 60, so four matches at minutes 5,
    // 20, 35 and 50 cover each hour, all at second 30. Hour and weekday stay unset, which lets
    // them repeat every hour.
    const NoteReminder quarterly =
        planReminder(planAt(4, 10, 5, 30), NoteReminderRecurrence::every(PlanKind::minutes, 15));
    const auto plans = planOccurrences({quarterly}, now, budget, planCalendar);
    ASSERT_EQ(plans.size(), 1);
    const QList<Trigger> expected{CalendarMatch{std::nullopt, 5, 30, std::nullopt},
                                  CalendarMatch{std::nullopt, 20, 30, std::nullopt},
                                  CalendarMatch{std::nullopt, 35, 30, std::nullopt},
                                  CalendarMatch{std::nullopt, 50, 30, std::nullopt}};
    EXPECT_EQ(plans[0], expected);
    QStringList identifiers;
    // The position in the plan is part of the identifier, which keeps the four requests of one
    // reminder apart.
    for (qsizetype k = 0; k < plans[0].size(); ++k)
        identifiers << requestIdentifier(quarterly.id, plans[0][k], k);
    const QString id = quarterly.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(identifiers, (QStringList{id + "-repeat-0", id + "-repeat-1", id + "-repeat-2",
                                        id + "-repeat-3"}));
    // Without room for the three extra requests it keeps single firings, as many as fit.
    EXPECT_EQ(planOccurrences({quarterly}, now, 3, planCalendar)[0],
              (QList<Trigger>{planAt(4, 10, 5, 30), planAt(4, 10, 20, 30), planAt(4, 10, 35, 30)}));

    // Weekdays count from Sunday as 1, so 2 to 6 is Monday to Friday, with one match for each day.
    // The first firing is Tuesday the 5th, yet the list starts with weekday 2: the matches follow
    // the weekday numbers, not the first date.
    const NoteReminder workdays =
        planReminder(planAt(5, 9, 0), NoteReminderRecurrence::onWeekdays({2, 3, 4, 5, 6}),
                     ReminderTimeOfDay{9, 0});
    const auto workdayMatches = repeatingMatches(workdays, now, planCalendar);
    ASSERT_TRUE(workdayMatches);
    ASSERT_EQ(workdayMatches->size(), 5);
    EXPECT_EQ(workdayMatches->first(), (CalendarMatch{9, 0, 0, 2}));
    const NoteReminder everyDay = planReminder(
        planAt(5, 9, 0), NoteReminderRecurrence::onWeekdays({1, 2, 3, 4, 5, 6, 7}),
        ReminderTimeOfDay{9, 0});
    // All seven days collapse into one match without a weekday, which costs one request instead of
    // seven.
    EXPECT_EQ(repeatingMatches(everyDay, now, planCalendar),
              (QList<CalendarMatch>{{9, 0, 0, std::nullopt}}));

    // Every 7 minutes has no calendar form: single firings, five at most.
    const NoteReminder sevenly =
        planReminder(planAt(4, 10, 7), NoteReminderRecurrence::every(PlanKind::minutes, 7));
    // 60 is not a multiple of 7, so the minutes shift from hour to hour: 10:56 is followed by
    // 11:03.
    EXPECT_EQ(repeatingMatches(sevenly, now, planCalendar), std::nullopt);
    EXPECT_EQ(planOccurrences({sevenly}, now, budget, planCalendar)[0],
              (QList<Trigger>{planAt(4, 10, 7), planAt(4, 10, 14), planAt(4, 10, 21),
                              planAt(4, 10, 28), planAt(4, 10, 35)}));
    // A date off the calendar's grid falls back too.
    const NoteReminder offGrid = planReminder(
        planAt(4, 10, 5), NoteReminderRecurrence::every(PlanKind::days, 1), ReminderTimeOfDay{8, 0});
    // The stored date is 10:05 but the time of day is 8:00, so a daily match at 8:00 would miss
    // the stored firing.
    EXPECT_EQ(repeatingMatches(offGrid, now, planCalendar), std::nullopt);
}

TEST(ReminderNotificationPlanTest, TheBudgetGoesToTheEarliestReminders)
{
    const Date now = planAt(4, 10, 0);
    QList<NoteReminder> reminders;
    // Built latest first: index 0 fires in 61 minutes and index 60 in one. Giving the budget out
    // by list position would therefore fail the test.
    for (int i = 60; i >= 0; --i)
        reminders.append(planReminder(now.addingSeconds(60.0 * (i + 1))));
    const auto plans = planOccurrences(reminders, now, budget, planCalendar);
    EXPECT_TRUE(plans.first().isEmpty()) << "the latest of 61 gets none";
    // The plans keep the order of the input, so plans[j] belongs to reminders[j] even though the
    // budget is shared out by date.
    for (qsizetype j = 1; j < plans.size(); ++j)
        EXPECT_EQ(plans[j], QList<Trigger>{reminders[j].nextFireDate});

    // A one-time reminder due exactly now is no longer ahead and gets no trigger.
    EXPECT_TRUE(planOccurrences({planReminder(now)}, now, budget, planCalendar)[0].isEmpty());
    EXPECT_TRUE(planOccurrences(reminders, now, 0, planCalendar)[30].isEmpty());
}

TEST(ReminderNotificationPlanTest, IdentifiersAndContent)
{
    const QUuid id = QUuid::fromString(u"0a1b2c3d-0000-4000-8000-000000000011");
    // A single firing has only its index after the id, without the "repeat" part of a calendar
    // match.
    EXPECT_EQ(requestIdentifier(id, planAt(4, 9, 0), 2), u"0A1B2C3D-0000-4000-8000-000000000011-2");
    // The id is read from the front of the identifier and whatever follows it is dropped, even a
    // lone "x". Text that does not begin with an id gives nothing.
    EXPECT_EQ(reminderIDText(u"0A1B2C3D-0000-4000-8000-000000000011-repeat-7"_s),
              u"0A1B2C3D-0000-4000-8000-000000000011");
    EXPECT_EQ(reminderIDText(u"0A1B2C3D-0000-4000-8000-000000000011x"_s),
              u"0A1B2C3D-0000-4000-8000-000000000011");
    EXPECT_EQ(reminderIDText(u"countdown-0A1B2C3D-0000-4000-8000-000000000011"_s), std::nullopt);
    EXPECT_EQ(reminderIDText(u"conflict-1"_s), std::nullopt);
    EXPECT_EQ(allRequestIdentifiers(id).size(), 129);

    NoteReminder reminder = planReminder(planAt(4, 9, 0));
    const Content whole = content(reminder, false, u"Call the bank"_s);
    EXPECT_EQ(whole.title, u"Call the bank");
    EXPECT_EQ(whole.body, u"Full note reminder");
    // With the flag set, neither the note's title nor its own body line appears, only fixed
    // wording.
    const Content locked = content(reminder, true, u"Secret"_s);
    EXPECT_EQ(locked.title, u"Mirvo reminder");
    EXPECT_EQ(locked.body, u"Tap to open the note.");
    // A title of 100 characters is cut to 80 and then gets three dots, 83 in all.
    EXPECT_EQ(content(reminder, false, QString(100, u'a')).title, QString(80, u'a') + u"...");
    // Blank space alone counts as no title.
    EXPECT_EQ(content(reminder, false, u"  \n "_s).title, u"Mirvo reminder");

    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}};
    EXPECT_EQ(content(reminder, false, {}).body, u"Text reminder");
    // Line breaks and runs of spaces become one space and the ends are trimmed, so the preview
    // fits on one line.
    reminder.anchorTextPreview = u" pay\n the   rent "_s;
    EXPECT_EQ(content(reminder, false, {}).body, u"pay the rent");
    reminder.anchor->kind = ReminderAnchor::Kind::floatingImage;
    EXPECT_EQ(content(reminder, false, {}).body, u"Image: pay the rent");
    reminder.anchorTextPreview.reset();
    EXPECT_EQ(content(reminder, false, {}).body, u"Image reminder");
}
