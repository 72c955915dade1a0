/*
 * Checks the changes made to a stored reminder: moving it to a new date, bringing it back after
 * removal, and resuming it after a pause. Each function takes a NoteReminder and returns a new one
 * or, for a restore, possibly nothing. The calendar is passed in to work out repeat times. A small
 * check of whether an anchor still fits its text is included.
 */
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderChanges.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const ReminderCalendar changesCalendar("en_US", "Europe/Berlin");

// Gives a moment in January 2027, where the 4th is a Monday.
Date changesAt(int day, int hour, int minute)
{
    return changesCalendar.date(2027, 1, day, hour, minute).value();
}

} // namespace

TEST(ReminderChangesTest, ReschedulingKeepsWhatTheReminderPointsAt)
{
    NoteReminder old;
    old.id = QUuid::createUuid();
    old.nextFireDate = changesAt(4, 9, 0);
    old.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);
    old.recurrenceTimeOfDay = ReminderTimeOfDay{9, 0};
    old.isEnabled = false;
    old.sound = ReminderSound::moo;
    old.lastAudibleSound = ReminderSound::moo;
    old.anchorTextPreview = u"rent"_s;
    old.lastFiredAt = changesAt(3, 9, 0);

    // Choosing silence keeps the last audible sound, so moo is not forgotten. The reminder also
    // stays paused.
    const NoteReminder silent = ReminderChanges::rescheduled(
        old, old.nextFireDate, old.recurrence, ReminderSound::none, changesCalendar);
    EXPECT_EQ(silent.sound, ReminderSound::none);
    EXPECT_EQ(silent.lastAudibleSound, ReminderSound::moo);
    EXPECT_EQ(silent.recurrenceTimeOfDay, old.recurrenceTimeOfDay);
    EXPECT_FALSE(silent.isEnabled);
    EXPECT_EQ(silent.anchorTextPreview, old.anchorTextPreview);
    EXPECT_EQ(silent.lastFiredAt, old.lastFiredAt);

    const NoteReminder later = ReminderChanges::rescheduled(
        old, changesAt(5, 18, 30), old.recurrence, ReminderSound::bark, changesCalendar);
    // The repeat time follows the new date, from 9:00 to 18:30.
    EXPECT_EQ(later.recurrenceTimeOfDay, (ReminderTimeOfDay{18, 30}));
    EXPECT_EQ(later.lastAudibleSound, ReminderSound::bark);
    const NoteReminder once = ReminderChanges::rescheduled(old, changesAt(5, 18, 30), std::nullopt,
                                                           ReminderSound::bark, changesCalendar);
    // The time of day only belongs to a repeat, so it goes when the repeat goes.
    EXPECT_EQ(once.recurrenceTimeOfDay, std::nullopt);
}

TEST(ReminderChangesTest, UndoingARemovalBringsBackOnlyWhatCanStillFire)
{
    NoteReminder reminder;
    reminder.nextFireDate = changesAt(4, 9, 0);
    const Date now = changesAt(4, 10, 0);
    // An enabled one-off whose time passed an hour ago cannot fire any more and does not come
    // back.
    EXPECT_EQ(ReminderChanges::restorable(reminder, now, changesCalendar), std::nullopt);
    reminder.isEnabled = false;
    // A paused reminder comes back unchanged even though its date is past.
    EXPECT_EQ(ReminderChanges::restorable(reminder, now, changesCalendar), reminder);
    reminder.isEnabled = true;
    reminder.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 2);
    // Every two hours from 9:00, the first time after 10:00 is 11:00.
    EXPECT_EQ(ReminderChanges::restorable(reminder, now, changesCalendar)->nextFireDate,
              changesAt(4, 11, 0));
    // An interval of zero never reaches a later time, so there is nothing to restore.
    reminder.recurrence = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::hours, 0);
    EXPECT_EQ(ReminderChanges::restorable(reminder, now, changesCalendar), std::nullopt);

    // The arguments are start, length and text length: 2 + 3 = 5 just fits, 2 + 4 = 6 does not. An
    // empty range or a negative start never fits.
    EXPECT_TRUE(ReminderChanges::anchorFits(2, 3, 5));
    EXPECT_FALSE(ReminderChanges::anchorFits(2, 4, 5));
    EXPECT_FALSE(ReminderChanges::anchorFits(2, 0, 5));
    EXPECT_FALSE(ReminderChanges::anchorFits(-1, 2, 5));
}

TEST(ReminderChangesTest, AResumedRepeatingReminderMovesOnAndAOneOffKeepsItsDate)
{
    NoteReminder weekly;
    weekly.nextFireDate = changesAt(4, 9, 0); // a Monday
    weekly.recurrence = NoteReminderRecurrence::onWeekdays({2});
    weekly.recurrenceTimeOfDay = ReminderTimeOfDay{9, 0};
    weekly.isEnabled = false;
    // Resumed on Wednesday the 6th, the Monday reminder skips the missed 4th and moves to the
    // 11th.
    const NoteReminder resumed = ReminderChanges::resumed(weekly, changesAt(6, 12, 0), changesCalendar);
    EXPECT_TRUE(resumed.isEnabled);
    EXPECT_EQ(resumed.nextFireDate, changesAt(11, 9, 0));

    NoteReminder once = weekly;
    once.recurrence.reset();
    // Without a repeat the date stays on the 4th, although it is already past.
    EXPECT_EQ(ReminderChanges::resumed(once, changesAt(6, 12, 0), changesCalendar).nextFireDate,
              once.nextFireDate);
}
