/*
 * Checks that deleting, rescheduling and adding reminders give the right stored record, including
 * when an edit is undone or refused. Fire dates are offsets from launchTime, so moving the manual
 * clock decides which reminders are already past. Deletions are undone through the history of the
 * note's text view, while a closed note has no view and its reminder anchors are checked against
 * the stored text alone.
 */
#include "NoteHistoryDriver.h"
#include "WindowsFixture.h"
#include "windows/reminders/NoteReminders.h"

namespace {

class NoteReminderEditsTest : public WindowsFixture
{
protected:
    // Also sets noteID, which the tests use for later lookups, and returns the view because the
    // undo history is reached through it.
    MirvoTextView &openNoteWith(QList<NoteReminder> reminders)
    {
        NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
        record.reminders = std::move(reminders);
        noteID = record.id;
        seedNotes({record});
        auto *view = textViewOf(startDesktop().window(noteID));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    static NoteReminder reminderAt(double secondsAfterLaunch)
    {
        NoteReminder reminder;
        reminder.id = QUuid::createUuid();
        reminder.nextFireDate = Date(launchTime + secondsAfterLaunch);
        return reminder;
    }

    QUuid noteID;
};

} // namespace

TEST_F(NoteReminderEditsTest, UndoingADeletionBringsBackOnlyAReminderThatCanStillFire)
{
    const NoteReminder soon = reminderAt(60);
    const NoteReminder later = reminderAt(3600);
    MirvoTextView &view = openNoteWith({soon, later});
    desktop->room<NoteReminders>().deleteReminder(noteID, soon.id);
    desktop->room<NoteReminders>().deleteReminder(noteID, later.id);
    EXPECT_TRUE(stored(noteID).reminders.isEmpty());
    EXPECT_EQ(noteHistory(view).undoActionName(), QStringLiteral("Delete Reminder"));

    // At 120 s the reminder for 60 s has passed and the one for 3600 s is still ahead.
    scheduler.manualClock().setWallTime(Date(launchTime + 120));
    // Undo goes backwards through the deletions: the first step restores the later reminder, and
    // the second reaches the one that has passed and adds nothing.
    noteHistory(view).undo();
    EXPECT_EQ(stored(noteID).reminders, QList<NoteReminder>{later});
    noteHistory(view).undo();
    EXPECT_EQ(stored(noteID).reminders, QList<NoteReminder>{later})
        << "a one-off whose time passed stays gone";
}

TEST_F(NoteReminderEditsTest, ReschedulingChangesTheDateAndSoundUnlessItDuplicates)
{
    NoteReminder first = reminderAt(600);
    first.sound = ReminderSound::moo;
    // Both sound fields start as moo, so the switch to no sound below can show that only the
    // current one changes and the last audible one is remembered.
    first.lastAudibleSound = ReminderSound::moo;
    const NoteReminder second = reminderAt(1200);
    openNoteWith({first, second});
    const auto daily = NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 1);

    // 900 s differs from the other reminder's 1200 s, so the change is accepted. A repeating
    // schedule also has to store a time of day.
    EXPECT_TRUE(desktop->room<NoteReminders>().updateReminderSchedule(
        noteID, first.id, Date(launchTime + 900), daily, ReminderSound::none));
    const NoteReminder changed = stored(noteID).reminders.first();
    EXPECT_EQ(changed.nextFireDate, Date(launchTime + 900));
    EXPECT_EQ(changed.recurrence, daily);
    EXPECT_TRUE(changed.recurrenceTimeOfDay.has_value());
    EXPECT_EQ(changed.sound, ReminderSound::none);
    EXPECT_EQ(changed.lastAudibleSound, ReminderSound::moo);

    EXPECT_FALSE(desktop->room<NoteReminders>().updateReminderSchedule(
        noteID, first.id, second.nextFireDate, std::nullopt, ReminderSound::drop))
        << "the same minute as the other one-off";
    // A refused change must be refused whole: neither the date nor the new sound may reach the
    // record.
    EXPECT_EQ(stored(noteID).reminders.first(), changed);
    // An ID that matches no reminder of the note is refused as well, and nothing is added for it.
    EXPECT_FALSE(desktop->room<NoteReminders>().updateReminderSchedule(
        noteID, QUuid::createUuid(), Date(launchTime + 900), std::nullopt, ReminderSound::drop));
}

TEST_F(NoteReminderEditsTest, AClosedNotesReminderAnchorsOnlyARangeWithinItsText)
{
    NoteRecord closed = note(QStringLiteral("call the bank"), {100, 200, 300, 400}, false);
    seedNotes({closed});
    startDesktop();
    NoteReminder inside = reminderAt(600);
    inside.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}};
    NoteReminder outside = reminderAt(900);
    outside.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}};
    outside.anchorTextPreview = QStringLiteral("gone");
    // The text has 13 characters. {5, 3} covers "the" and ends at 8, so it fits; {10, 8} starts
    // inside the text but would end at 18, so its anchor can't be kept.
    desktop->room<NoteReminders>().addReminder(closed.id, inside, TextRange{5, 3}, false);
    desktop->room<NoteReminders>().addReminder(closed.id, outside, TextRange{10, 8}, false);

    const NoteRecord record = stored(closed.id);
    ASSERT_EQ(record.reminders.size(), 2);
    EXPECT_EQ(record.reminders[0].anchor, inside.anchor);
    // The reminder itself is still added; only its anchor and preview are dropped, and no position
    // is stored for it.
    EXPECT_EQ(record.reminders[1].anchor, std::nullopt);
    EXPECT_EQ(record.reminders[1].anchorTextPreview, std::nullopt);
    ASSERT_EQ(record.textReminderAnchorPositions.size(), 1);
    EXPECT_EQ(record.textReminderAnchorPositions[0].anchorID, inside.anchor->id);
}
