/*
 * Steps recurrences forward and checks which date comes next, then checks the short list of
 * upcoming dates built for a whole reminder. The first test is a table of recurrence, start,
 * reference time and expected date, including both clock changes of 2026 in Berlin. The second
 * shows the limit of five dates and how a recurrence that has ended cuts the list short.
 */
#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderOccurrences.h"

#include <gtest/gtest.h>

namespace {

using RecurrenceKind = NoteReminderRecurrence::Kind;

const ReminderCalendar occurrenceCalendar("en_US", "Europe/Berlin");

// 2027-01-04 is a Monday.
Date berlinWall(int month, int day, int hour, int minute, int second = 0, int year = 2027)
{
    return occurrenceCalendar.date(year, month, day, hour, minute, second).value();
}

NoteReminderRecurrence every(RecurrenceKind kind, qint64 n)
{
    return NoteReminderRecurrence::every(kind, n);
}

} // namespace

TEST(ReminderOccurrencesTest, NextOccurrenceByCase)
{
    const std::optional<ReminderTimeOfDay> none;
    // A recurrence that cannot go on returns the date it started from, so rows where next equals
    // from are the ones that end. Two traces: from 10:15 every 15 minutes, the steps up to 11:00
    // are not later than 11:02, so 11:15 is next. Every 2 days from Monday the 4th gives the 6th,
    // 8th and 10th, and the 10th is the first after Saturday the 9th at 10:00.
    const struct
    {
        const char *name;
        NoteReminderRecurrence recurrence;
        Date from;
        Date after;
        // Empty means the clock time of from is kept: Monday 7:45 leads to the next Monday at
        // 7:45.
        std::optional<ReminderTimeOfDay> timeOfDay;
        Date next;
    } cases[] = {
        {"every 15 minutes catches up", every(RecurrenceKind::minutes, 15), berlinWall(1, 4, 10, 15),
         berlinWall(1, 4, 11, 2), none, berlinWall(1, 4, 11, 15)},
        {"strictly later than after", every(RecurrenceKind::hours, 2), berlinWall(1, 4, 9, 0), berlinWall(1, 4, 9, 0),
         none, berlinWall(1, 4, 11, 0)},
        {"zero minutes end it", every(RecurrenceKind::minutes, 0), berlinWall(1, 4, 9, 0), berlinWall(1, 4, 9, 0), none,
         berlinWall(1, 4, 9, 0)},
        {"negative hours end it", every(RecurrenceKind::hours, -1), berlinWall(1, 4, 9, 0), berlinWall(1, 4, 9, 0), none,
         berlinWall(1, 4, 9, 0)},
        {"every 2 days from Monday after Saturday", every(RecurrenceKind::days, 2), berlinWall(1, 4, 9, 0),
         berlinWall(1, 9, 10, 0), ReminderTimeOfDay{9, 0}, berlinWall(1, 10, 9, 0)},
        {"daily moves to its time of day", every(RecurrenceKind::days, 1), berlinWall(1, 4, 23, 0),
         berlinWall(1, 4, 23, 0), ReminderTimeOfDay{8, 30}, berlinWall(1, 5, 8, 30)},
        {"daily six months late", every(RecurrenceKind::days, 1), berlinWall(1, 4, 9, 0), berlinWall(7, 4, 10, 0),
         ReminderTimeOfDay{9, 0}, berlinWall(7, 5, 9, 0)},
        {"days below one end it", every(RecurrenceKind::days, 0), berlinWall(1, 4, 9, 0), berlinWall(1, 4, 9, 0), none,
         berlinWall(1, 4, 9, 0)},
        {"Monday and Wednesday", NoteReminderRecurrence::onWeekdays({2, 4}), berlinWall(1, 4, 18, 30),
         berlinWall(1, 4, 18, 30, 1), ReminderTimeOfDay{18, 30}, berlinWall(1, 6, 18, 30)},
        {"Monday without a time of day", NoteReminderRecurrence::onWeekdays({2}),
         berlinWall(1, 4, 7, 45), berlinWall(1, 4, 7, 45), none, berlinWall(1, 11, 7, 45)},
        {"no valid weekday ends it", NoteReminderRecurrence::onWeekdays({0, 8}), berlinWall(1, 4, 9, 0),
         berlinWall(1, 4, 9, 0), none, berlinWall(1, 4, 9, 0)},
        {"a time in the spring gap comes after it", every(RecurrenceKind::days, 1),
         berlinWall(3, 28, 2, 30, 0, 2026), berlinWall(3, 28, 3, 0, 0, 2026), ReminderTimeOfDay{2, 30},
         berlinWall(3, 29, 3, 0, 0, 2026)},
        {"a twice-occurring time is the first", NoteReminderRecurrence::onWeekdays({1}),
         berlinWall(10, 18, 2, 30, 0, 2026), berlinWall(10, 18, 3, 0, 0, 2026), ReminderTimeOfDay{2, 30},
         berlinWall(10, 25, 2, 30, 0, 2026)},
    };
    for (const auto &c : cases) {
        // Puts the row's name into a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReminderOccurrences::next(c.recurrence, c.from, c.after, occurrenceCalendar, c.timeOfDay),
                  c.next);
    }
    // 2:30 happens twice on 25 October 2026, first at UTC+2 and again at UTC+1. The helper must
    // mean the first, 00:30 UTC, or the table row for that day would prove nothing about which one
    // is chosen.
    EXPECT_EQ(berlinWall(10, 25, 2, 30, 0, 2026).unixSeconds(),
              Date::fromIso8601(u"2026-10-25T00:30:00Z")->unixSeconds());
}

TEST(ReminderOccurrencesTest, UpcomingFireDatesAreAtMostFiveAndLaterThanAfter)
{
    NoteReminder reminder;
    reminder.nextFireDate = berlinWall(1, 4, 9, 0);
    // One-time so far: a date equal to the reference time is not later than it, so the list is
    // empty.
    EXPECT_TRUE(ReminderOccurrences::upcoming(reminder, berlinWall(1, 4, 9, 0), occurrenceCalendar).isEmpty());
    EXPECT_EQ(ReminderOccurrences::upcoming(reminder, berlinWall(1, 4, 8, 0), occurrenceCalendar),
              QList<Date>{berlinWall(1, 4, 9, 0)});

    reminder.recurrence = every(RecurrenceKind::hours, 1);
    EXPECT_EQ(ReminderOccurrences::upcoming(reminder, berlinWall(1, 4, 8, 0), occurrenceCalendar),
              (QList<Date>{berlinWall(1, 4, 9, 0), berlinWall(1, 4, 10, 0), berlinWall(1, 4, 11, 0), berlinWall(1, 4, 12, 0),
                           berlinWall(1, 4, 13, 0)}));
    // The stored 9:00 and the step at 10:00 have both passed at 10:30, so the list begins at 11:00
    // and not at the stored date.
    EXPECT_EQ(ReminderOccurrences::upcoming(reminder, berlinWall(1, 4, 10, 30), occurrenceCalendar).first(),
              berlinWall(1, 4, 11, 0));

    // An interval of zero would give 9:00 again and again. The list has to stop after the stored
    // date instead of filling up with copies of it.
    reminder.recurrence = every(RecurrenceKind::minutes, 0);
    EXPECT_EQ(ReminderOccurrences::upcoming(reminder, berlinWall(1, 4, 8, 0), occurrenceCalendar),
              QList<Date>{berlinWall(1, 4, 9, 0)});
}
