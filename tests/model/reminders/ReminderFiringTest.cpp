/*
 * Checks what happens to stored reminders around a fire: moving a repeating one to its next date
 * or removing it, realigning daily ones to a new time zone, hashing the pending entries, and
 * telling whether an anchor is still in its note. The tests build a note with a single reminder,
 * run one function on it and read the note or the returned value. Times are passed in and the
 * calendars are fixed, so no test waits for a real clock.
 */
#include "model/note/record/NoteRecord.h"
#include "model/reminders/PendingReminderEntry.h"
#include "model/reminders/ReminderAnchorPresence.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderFiring.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using FiringKind = NoteReminderRecurrence::Kind;

const ReminderCalendar firingCalendar("en_US", "Europe/Berlin");

// 2027-01-04 is a Monday.
Date firingAt(int day, int hour, int minute)
{
    return firingCalendar.date(2027, 1, day, hour, minute).value();
}

// The reminder is taken by value and gets a new id here, so the caller's copy keeps its own. The
// note holds exactly this one reminder, which is why the tests can use index 0.
NoteRecord noteWith(NoteReminder reminder)
{
    NoteRecord note;
    note.id = QUuid::createUuid();
    reminder.id = QUuid::createUuid();
    note.reminders = {reminder};
    return note;
}

// An empty recurrence makes a one-off. The time of day is the wall clock time that a reminder
// repeating by days should keep.
NoteReminder repeating(Date fireDate, std::optional<NoteReminderRecurrence> recurrence,
                       std::optional<ReminderTimeOfDay> timeOfDay = {})
{
    NoteReminder reminder;
    reminder.nextFireDate = fireDate;
    reminder.recurrence = std::move(recurrence);
    reminder.recurrenceTimeOfDay = timeOfDay;
    return reminder;
}

} // namespace

TEST(ReminderFiringTest, AdvancingAfterAFire)
{
    // Next dates stay on the grid of the old fire date and skip what was missed: from 10:00 in
    // steps of 15 minutes, the first one after 11:02 is 11:15. Every two days from the 4th gives
    // the 6th, 8th and 10th, so waking on the 9th leads to the 10th. Weekdays 0 and 8 are outside
    // 1 to 7, so no next date exists and the reminder is removed.
    const struct
    {
        const char *name;
        NoteReminder reminder;
        Date now;
        std::optional<Date> next; // none: the reminder goes
    } cases[] = {
        {"a one-off goes", repeating(firingAt(4, 9, 0), {}), firingAt(4, 9, 0), std::nullopt},
        {"every 15 minutes after a sleep", repeating(firingAt(4, 10, 0),
                                                     NoteReminderRecurrence::every(FiringKind::minutes, 15)),
         firingAt(4, 11, 2), firingAt(4, 11, 15)},
        {"every 2 days, woken on Saturday",
         repeating(firingAt(4, 9, 0), NoteReminderRecurrence::every(FiringKind::days, 2),
                   ReminderTimeOfDay{9, 0}),
         firingAt(9, 10, 0), firingAt(10, 9, 0)},
        {"no valid weekday goes", repeating(firingAt(4, 9, 0), NoteReminderRecurrence::onWeekdays({0, 8})),
         firingAt(4, 9, 0), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        NoteRecord note = noteWith(c.reminder);
        const QUuid id = note.reminders[0].id;
        // Both time arguments get the same instant, so the lastFiredAt check below holds for
        // either of them.
        ReminderFiring::advanceAfterFire(note, id, c.now, c.now, firingCalendar);
        if (!c.next) {
            EXPECT_TRUE(note.reminders.isEmpty());
            continue;
        }
        // This has to stop the test on failure, because the next lines read index 0.
        ASSERT_EQ(note.reminders.size(), 1);
        EXPECT_EQ(note.reminders[0].nextFireDate, *c.next);
        EXPECT_EQ(note.reminders[0].lastFiredAt, c.now);
    }
}

TEST(ReminderFiringTest, ANewZoneKeepsTheWallClockTimeOfDailyReminders)
{
    const ReminderCalendar tokyo("en_US", "Asia/Tokyo");
    const Date now = firingAt(4, 6, 0);
    // Daily at 08:00 Berlin time, which is 16:00 in Tokyo.
    NoteRecord note = noteWith(repeating(firingAt(4, 8, 0),
                                         NoteReminderRecurrence::every(FiringKind::days, 1),
                                         ReminderTimeOfDay{8, 0}));
    // At this now it is 14:00 in Tokyo, so 8:00 there has passed for the day and the new date must
    // fall on the next one. The second member of each pair is that new date.
    const auto moved = ReminderFiring::realignedDates(note, now, tokyo);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(tokyo.fields(moved[0].second).hour, 8);
    EXPECT_GT(moved[0].second, now);

    // A one-off has no wall clock time to keep, so it stays at its instant in any zone.
    const NoteRecord once = noteWith(repeating(firingAt(4, 8, 0), {}));
    EXPECT_TRUE(ReminderFiring::realignedDates(once, now, tokyo).isEmpty());
    EXPECT_TRUE(ReminderFiring::realignedDates(note, now, firingCalendar).isEmpty())
        << "the same zone moves nothing";
}

TEST(ReminderFiringTest, TheSnapshotFollowsWhatTheDesktopIsTold)
{
    const NoteRecord note = noteWith(repeating(firingAt(4, 8, 0), {}));
    const PendingReminderEntry entry{note.reminders[0], note.id, false, u"Title"_s};
    const size_t base = ReminderFiring::pendingSnapshotHash({entry});
    // The hash must ignore the last fire, the inline source text and the last audible sound, or a
    // change to these alone would look like a new set of pending reminders. The chosen sound and
    // the note title do count.
    PendingReminderEntry same = entry;
    same.reminder.lastFiredAt = firingAt(4, 7, 0);
    same.reminder.inlineSourceText = u"at 8"_s;
    same.reminder.lastAudibleSound = ReminderSound::bark;
    EXPECT_EQ(ReminderFiring::pendingSnapshotHash({same}), base);
    PendingReminderEntry louder = entry;
    louder.reminder.sound = ReminderSound::bark;
    EXPECT_NE(ReminderFiring::pendingSnapshotHash({louder}), base);
    PendingReminderEntry renamed = entry;
    renamed.noteTitle = u"Other"_s;
    EXPECT_NE(ReminderFiring::pendingSnapshotHash({renamed}), base);
}

TEST(ReminderFiringTest, AnAnchorMustStillBeInItsNote)
{
    NoteRecord note = noteWith(repeating(firingAt(4, 8, 0), {}));
    // This refers into the note's own list, so each change to the anchor below is seen through the
    // note as well.
    NoteReminder &reminder = note.reminders[0];
    // A reminder without an anchor belongs to the whole note and counts as present.
    EXPECT_TRUE(reminderAnchorStillExists(reminder, note));
    const QUuid anchorID = QUuid::createUuid();
    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, anchorID, {}};
    EXPECT_FALSE(reminderAnchorStillExists(reminder, note));
    // A text anchor exists only through a position entry with the same id.
    TextReminderAnchorPosition position;
    position.anchorID = anchorID;
    note.textReminderAnchorPositions = {position};
    EXPECT_TRUE(reminderAnchorStillExists(reminder, note));

    FloatingChecklist checklist;
    checklist.id = QUuid::createUuid();
    // The checklist is in the note, but the item id is new and matches nothing in it; finding the
    // checklist alone is not enough.
    reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, checklist.id,
                                     QUuid::createUuid()};
    note.floatingChecklists = {checklist};
    EXPECT_FALSE(reminderAnchorStillExists(reminder, note));
    // In a locked note the item that was not found is no longer taken as proof that the anchor is
    // gone.
    note.isLocked = true;
    EXPECT_TRUE(reminderAnchorStillExists(reminder, note));
}
