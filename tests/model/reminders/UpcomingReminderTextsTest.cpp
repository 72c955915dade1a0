/*
 * Pins down the order, folding and wording of a list of upcoming reminders. The dates come from
 * one en_US calendar in UTC, so the expected phrases don't depend on the zone or language of the
 * machine. Each reminder carries a number as its preview text, and the list test compares these
 * numbers instead of whole reminders.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/UpcomingReminderTexts.h"

#include <gtest/gtest.h>

namespace {

using Kind = NoteReminderRecurrence::Kind;

const ReminderCalendar upcomingCalendar("en_US", "UTC");
const ReminderDateTexts upcomingTexts("en_US", "UTC");

Date upcomingAt(int day, int hour, int minute = 0)
{
    return upcomingCalendar.date(2027, 1, day, hour, minute).value();
}

NoteReminder firingAt(Date date, int tag)
{
    NoteReminder reminder;
    reminder.nextFireDate = date;
    reminder.anchorTextPreview = QString::number(tag);
    return reminder;
}

// Dereferences the preview without a check, so the reminders passed in must have one, as those
// from firingAt do.
QStringList tags(const QList<NoteReminder> &reminders)
{
    QStringList found;
    for (const NoteReminder &reminder : reminders)
        found.append(*reminder.anchorTextPreview);
    return found;
}

} // namespace

TEST(UpcomingReminderTextsTest, ListsSoonestFirstAndFoldsBeyondThree)
{
    // Reminders 1 and 3 fire at the same moment and must keep their input order, so the sort has
    // to be stable.
    const QList<NoteReminder> sorted = UpcomingReminderTexts::sorted(
        {firingAt(upcomingAt(6, 9), 1), firingAt(upcomingAt(4, 9), 2),
         firingAt(upcomingAt(6, 9), 3), firingAt(upcomingAt(5, 9), 4)});
    EXPECT_EQ(tags(sorted), (QStringList{"2", "4", "1", "3"}));
    EXPECT_EQ(tags(UpcomingReminderTexts::visible(sorted, false)), (QStringList{"2", "4", "1"}));
    EXPECT_EQ(UpcomingReminderTexts::visible(sorted, true).size(), 4);
    EXPECT_EQ(UpcomingReminderTexts::visible(sorted.first(3), false).size(), 3);
    // Five reminders with three shown leave two to unfold.
    EXPECT_EQ(UpcomingReminderTexts::showAllToggleLabel(5, false), u"2 more…");
    EXPECT_EQ(UpcomingReminderTexts::showAllToggleLabel(5, true), u"Show less");
}

TEST(UpcomingReminderTextsTest, DatePhrasesNameTodayAndTomorrowElseTheDay)
{
    const Date now = upcomingAt(4, 10);
    // 9:00 is already an hour past at 10:00 and still reads "Today": the phrase goes by calendar
    // day, not by time left.
    EXPECT_EQ(UpcomingReminderTexts::datePhrase(upcomingAt(4, 9), now, upcomingTexts),
              u"Today at 9:00\u202fAM");
    EXPECT_EQ(UpcomingReminderTexts::datePhrase(upcomingAt(5, 17, 30), now, upcomingTexts),
              u"Tomorrow at 5:30\u202fPM");
    EXPECT_EQ(UpcomingReminderTexts::datePhrase(upcomingAt(8, 9), now, upcomingTexts),
              u"Fri, Jan 8 at 9:00\u202fAM");
    // Another year writes the year and leaves the weekday out.
    const Date newYearsEve = upcomingCalendar.date(2026, 12, 31, 10).value();
    EXPECT_EQ(UpcomingReminderTexts::datePhrase(upcomingAt(5, 9), newYearsEve, upcomingTexts),
              u"Jan 5, 2027 at 9:00\u202fAM");
    // 1 January lies in another year than the reference, yet "Tomorrow" wins over the form with
    // the year.
    EXPECT_EQ(UpcomingReminderTexts::datePhrase(upcomingAt(1, 9), newYearsEve, upcomingTexts),
              u"Tomorrow at 9:00\u202fAM");
}

TEST(UpcomingReminderTextsTest, RepeatsReadAsWeekdaysOrTheirWords)
{
    // Days count from Sunday as 1, so 2 to 6 is Monday to Friday.
    EXPECT_EQ(UpcomingReminderTexts::repeatSummary(
                  NoteReminderRecurrence::onWeekdays({2, 3, 4, 5, 6}), upcomingCalendar),
              u"Weekdays");
    EXPECT_EQ(UpcomingReminderTexts::repeatSummary(NoteReminderRecurrence::every(Kind::days, 3),
                                                   upcomingCalendar),
              u"Every 3 days");
    EXPECT_EQ(UpcomingReminderTexts::repeatSummary(NoteReminderRecurrence::onWeekdays({}),
                                                   upcomingCalendar),
              u"");
}
