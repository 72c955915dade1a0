/*
 * Tests inline reminders, whose phrase in the note's text is swapped for a marker label and later
 * put back. Three things have to agree after each step: the text, the anchor's range and the
 * stored reminders. Open notes are checked through their text view and history, closed ones
 * through the stored record alone. Expected texts are built from the label of the stored reminder,
 * so they follow its current date.
 */
#include "NoteHistoryDriver.h"
#include "WindowsFixture.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderMarkerLabel.h"
#include "model/values/Identifier.h"
#include "model/values/text/TextRange.h"
#include "windows/reminders/NoteReminders.h"

using namespace Qt::StringLiterals;

namespace {

const QString phrase = u"call mom tomorrow at 5pm"_s;
const QString body = u"Shop\n"_s + phrase + u"\nend"_s;
// "Shop" and the line break take positions 0 to 4, so the phrase starts at 5, and it is 24
// characters long. Change the body or phrase and this range must change with them.
constexpr TextRange phraseRange{5, 24};

// Inline reminders added, deleted and removed on the real manager, in open and closed notes.
class ReminderMarksTest : public WindowsFixture
{
protected:
    // The default of 86400 seconds is one day, which makes the label begin with "Tomorrow". The
    // reminder and its anchor get separate IDs: the first finds the stored reminder, the second
    // its range in the text.
    static NoteReminder inlineReminder(double secondsAfterLaunch = 86400)
    {
        NoteReminder reminder;
        reminder.id = Identifier::make();
        reminder.nextFireDate = Date(launchTime + secondsAfterLaunch);
        reminder.isEnabled = true;
        reminder.anchor = ReminderAnchor{ReminderAnchor::Kind::textRange, Identifier::make(), {}};
        reminder.anchorTextPreview = u"call mom"_s;
        // Has to equal the text in the range passed to addReminder, or the reminder is not tied to
        // the text.
        reminder.inlineSourceText = phrase;
        return reminder;
    }

    // Reads the stored reminder, not the test's copy, so the label reflects a changed schedule. An
    // unknown ID gives an empty string.
    QString labelOf(const QUuid &reminderID)
    {
        const QList<NoteReminder> reminders = stored(noteID).reminders;
        const auto found = std::ranges::find(reminders, reminderID, &NoteReminder::id);
        return found == reminders.cend()
                   ? QString()
                   : reminderMarkerLabel(*found, scheduler.clock().now(), ReminderDateTexts::current());
    }

    // Sets noteID, which labelOf and the tests rely on, so it comes first in a test that uses it.
    MirvoTextView &openNote()
    {
        const NoteRecord record = note(body, {100, 200, 330, 480});
        noteID = record.id;
        seedNotes({record});
        startDesktop();
        auto *view = desktop->noteTextView(noteID);
        // An ASSERT cannot be used here, because it returns without a value and this method has to
        // return a view.
        EXPECT_NE(view, nullptr);
        return *view;
    }

    QUuid noteID;
};

} // namespace

TEST_F(ReminderMarksTest, AnInlineReminderSwapsItsPhraseForItsMarkerAndUndoesAsOneStep)
{
    MirvoTextView &view = openNote();
    // The caret goes to the very end, behind the phrase, so it must shift by the difference in
    // length between phrase and marker.
    setSelectedRangeQuietly(view, TextRange{body.size(), 0});
    const NoteReminder reminder = inlineReminder();
    desktop->room<NoteReminders>().addReminder(noteID, reminder, phraseRange, false);

    const QString label = labelOf(reminder.id);
    // Stops an empty label from slipping through, which would make the expected text just "Shop",
    // an empty line and "end".
    ASSERT_TRUE(label.startsWith(u"🔔 Tomorrow"_s)) << label.toStdString();
    const QString marked = u"Shop\n"_s + label + u"\nend"_s;
    EXPECT_EQ(noteText(view), marked);
    // The marker starts where the phrase did, at 5, but has its own length. QString counts UTF-16
    // units, so the bell takes two of them.
    EXPECT_EQ(ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id),
              (TextRange{5, label.size()}));
    EXPECT_EQ(selectedRange(view), (TextRange{marked.size(), 0})) << "the caret keeps its place";
    const NoteRecord after = stored(noteID);
    EXPECT_EQ(after.text, marked) << "written at once";
    EXPECT_EQ(after.textReminderAnchorPositions,
              (QList<TextReminderAnchorPosition>{{reminder.anchor->id, 5, label.size(), {}}}));
    // The phrase stays with the reminder after it has left the text.
    EXPECT_EQ(after.reminders.first().inlineSourceText, phrase);

    const NoteHistoryDriver history = noteHistory(view);
    // A single undo has to take back the text, the anchor and the stored reminder together; the
    // redo below restores all three under the same anchor ID.
    history.undo();
    EXPECT_EQ(noteText(view), body);
    EXPECT_FALSE(ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id));
    EXPECT_TRUE(stored(noteID).reminders.isEmpty());
    history.redo();
    EXPECT_EQ(noteText(view), marked);
    EXPECT_EQ(ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id),
              (TextRange{5, label.size()}));
    EXPECT_EQ(stored(noteID).reminders.size(), 1);
}

TEST_F(ReminderMarksTest, APhraseEditedMeanwhileGetsAReminderOnTheNoteAndKeepsItsText)
{
    MirvoTextView &view = openNote();
    NoteReminder reminder = inlineReminder();
    // One word differs from the note's "call mom", but the length is still 24, so comparing
    // lengths would not notice the change.
    reminder.inlineSourceText = u"call dad tomorrow at 5pm"_s;
    desktop->room<NoteReminders>().addReminder(noteID, reminder, phraseRange, false);
    EXPECT_EQ(noteText(view), body);
    // If nothing was stored, value(0) gives a default reminder and the ID check fails, where
    // indexing an empty list would be invalid.
    const NoteReminder added = stored(noteID).reminders.value(0);
    EXPECT_EQ(added.id, reminder.id);
    // The reminder itself survives with its ID. Everything that tied it to the text is cleared, so
    // no later step can take it for a marker.
    EXPECT_FALSE(added.anchor);
    EXPECT_FALSE(added.anchorTextPreview);
    EXPECT_FALSE(added.inlineSourceText);
}

TEST_F(ReminderMarksTest, DeletingAnInlineReminderBringsThePhraseBackAndUndoingTheMarker)
{
    MirvoTextView &view = openNote();
    const NoteReminder reminder = inlineReminder();
    desktop->room<NoteReminders>().addReminder(noteID, reminder, phraseRange, false);
    const QString marked = noteText(view);
    desktop->room<NoteReminders>().deleteReminder(noteID, reminder.id);
    EXPECT_EQ(noteText(view), body);
    EXPECT_FALSE(ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id));
    EXPECT_TRUE(stored(noteID).reminders.isEmpty());
    // The deletion is a step of its own on top of the one that added the reminder, so one undo
    // brings back the marker and not the state before it.
    EXPECT_EQ(noteHistory(view).undoActionName(), u"Delete Reminder"_s);

    noteHistory(view).undo();
    EXPECT_EQ(noteText(view), marked);
    EXPECT_EQ(stored(noteID).reminders.size(), 1);
}

TEST_F(ReminderMarksTest, AClosedNotesStoredTextTakesTheMarkerAndGivesItBack)
{
    // A closed note has no text view to edit, so the swap is made in the record's text and the
    // anchor's position is stored beside it.
    const NoteRecord record = note(body, {100, 200, 330, 480}, false);
    noteID = record.id;
    seedNotes({record});
    startDesktop();
    const NoteReminder reminder = inlineReminder();
    desktop->room<NoteReminders>().addReminder(noteID, reminder, phraseRange, false);
    const QString label = labelOf(reminder.id);
    EXPECT_EQ(stored(noteID).text, u"Shop\n"_s + label + u"\nend"_s);
    EXPECT_EQ(stored(noteID).textReminderAnchorPositions,
              (QList<TextReminderAnchorPosition>{{reminder.anchor->id, 5, label.size(), {}}}));

    desktop->room<NoteReminders>().deleteReminder(noteID, reminder.id);
    // The text alone would not be enough: a position left behind would point into a phrase that is
    // no longer a marker.
    EXPECT_EQ(stored(noteID).text, body);
    EXPECT_TRUE(stored(noteID).textReminderAnchorPositions.isEmpty());
    EXPECT_TRUE(stored(noteID).reminders.isEmpty());
}

TEST_F(ReminderMarksTest, RemovingEveryReminderPutsThePhrasesBackInOpenAndClosedNotes)
{
    const NoteRecord open = note(body, {100, 200, 330, 480});
    const NoteRecord closed = note(body, {500, 200, 330, 480}, false);
    seedNotes({open, closed});
    startDesktop();
    MirvoTextView *view = desktop->noteTextView(open.id);
    ASSERT_NE(view, nullptr);
    desktop->room<NoteReminders>().addReminder(open.id, inlineReminder(), phraseRange, false);
    desktop->room<NoteReminders>().addReminder(closed.id, inlineReminder(), phraseRange, false);
    // Both notes must really hold a marker first, or the checks after the removal would pass
    // without anything having been put back.
    ASSERT_NE(stored(closed.id).text, body);
    ASSERT_NE(noteText(*view), body);

    desktop->room<NoteReminders>().removeAllReminders();
    EXPECT_EQ(noteText(*view), body);
    // The open note is checked here too, so its restored text must have reached the store and not
    // just the view.
    for (const QUuid &id : {open.id, closed.id}) {
        EXPECT_EQ(stored(id).text, body);
        EXPECT_TRUE(stored(id).reminders.isEmpty());
        EXPECT_TRUE(stored(id).textReminderAnchorPositions.isEmpty());
    }
}

TEST_F(ReminderMarksTest, ARescheduledMarkerShowsTheNewTimeAndKeepsTheHistoryOnlyAtItsLength)
{
    MirvoTextView &view = openNote();
    const NoteReminder reminder = inlineReminder();
    desktop->room<NoteReminders>().addReminder(noteID, reminder, phraseRange, false);
    const NoteHistoryDriver history = noteHistory(view);
    ASSERT_TRUE(history.canUndo());

    // One hour later reads as long as before: the history stays.
    const Date hourLater = reminder.nextFireDate.addingSeconds(3600);
    // Taken before the change, since labelOf always reads the reminder as it is stored now.
    const QString before = labelOf(reminder.id);
    ASSERT_TRUE(desktop->room<NoteReminders>().updateReminderSchedule(
        noteID, reminder.id, hourLater, std::nullopt, ReminderSound::drop));
    const QString sameLength = labelOf(reminder.id);
    // These two checks secure the premise: the label has changed, but not its length. Without them
    // the history check below could pass for the wrong reason.
    ASSERT_NE(sameLength, before);
    ASSERT_EQ(sameLength.size(), before.size());
    EXPECT_EQ(noteText(view), u"Shop\n"_s + sameLength + u"\nend"_s);
    EXPECT_TRUE(history.canUndo());

    // A week on reads as a weekday: another length, and the history goes.
    ASSERT_TRUE(desktop->room<NoteReminders>().updateReminderSchedule(
        noteID, reminder.id, reminder.nextFireDate.addingSeconds(3 * 86400), std::nullopt,
        ReminderSound::drop));
    // The local reminder still has its first date, so the three days count from there and not from
    // the hour added above: 86400 + 259200 = 345600 seconds, four days after launch.
    const QString weekday = labelOf(reminder.id);
    EXPECT_EQ(noteText(view), u"Shop\n"_s + weekday + u"\nend"_s);
    ASSERT_NE(weekday.size(), sameLength.size());
    EXPECT_FALSE(history.canUndo());
    // The anchor has to take on the new length as well, or its range would cover too much or too
    // little of the text.
    EXPECT_EQ(ReminderAnchorMarks::of(view).reminderAnchorRange(reminder.anchor->id),
              (TextRange{5, weekday.size()}));
}
