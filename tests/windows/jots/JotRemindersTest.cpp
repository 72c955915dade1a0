/*
 * Checks how JotRouting adds reminders to notes, both closed and open. In a closed note where the
 * jot's text is not found, the reminder belongs to the whole note, and an equal one in the same
 * minute is dropped. In an open note the jot is appended to the text and marked with the
 * reminder's anchor, and undo and redo treat the mark and the stored reminder as one step.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/JotReminderOption.h"
#include "windows/jots/JotRouting.h"
#include "windows/reminders/NoteReminders.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class JotRemindersTest : public WindowsFixture
{
protected:
    TestDesktop &reminderManager(const QList<NoteRecord> &notes)
    {
        seedNotes(notes);
        return startDesktop();
    }
};

// A time in March 2026 in the system's time zone. The calls to fireDate below pass the same zone,
// which the expected times depend on.
Date reminderLocalTime(int day, int hour, int minute, int second)
{
    return Date::fromQDateTime(QDateTime(QDate(2026, 3, day), QTime(hour, minute, second)));
}

} // namespace

TEST_F(JotRemindersTest, AnEqualNoteReminderInTheSameMinuteIsDropped)
{
    NoteRecord target = note(QString(), {100, 100, 300, 300}, false);
    TestDesktop &windows = reminderManager({target});
    // "In 15 minutes" chosen at 10:00:30 and again at 10:00:50, for a jot not found in the note.
    const Date first =
        *JotReminderOptions::fireDate(JotReminderOption::in15min,
                                   reminderLocalTime(2, 10, 0, 30), QTimeZone::systemTimeZone());
    EXPECT_EQ(first, reminderLocalTime(2, 10, 15, 30));
    // This gives 10:15:50, twenty seconds after the first but still within 10:15, so it counts as
    // equal.
    const Date second =
        *JotReminderOptions::fireDate(JotReminderOption::in15min,
                                   reminderLocalTime(2, 10, 0, 50), QTimeZone::systemTimeZone());
    windows.room<JotRouting>().addJotReminder(target.id, u"elsewhere"_s, std::nullopt, first,
                                              std::nullopt, false);
    windows.room<JotRouting>().addJotReminder(target.id, u"elsewhere"_s, std::nullopt, second,
                                              std::nullopt, false);
    const NoteRecord after = stored(target.id);
    ASSERT_EQ(after.reminders.size(), 1);
    // The target's text is empty, so "elsewhere" cannot be found there and the reminder gets
    // neither an anchor nor a preview.
    EXPECT_FALSE(after.reminders.first().anchor.has_value());
    EXPECT_FALSE(after.reminders.first().anchorTextPreview.has_value());

    // Another minute, or a repeating one, is no duplicate.
    windows.room<JotRouting>().addJotReminder(target.id, u"elsewhere"_s, std::nullopt,
                                              first.addingSeconds(60), std::nullopt, false);
    windows.room<JotRouting>().addJotReminder(
        target.id, u"elsewhere"_s, std::nullopt, first,
        NoteReminderRecurrence::every(NoteReminderRecurrence::Kind::days, 2), false);
    // One is left from the equal pair, one is a minute later at 10:16:30, and one has the first
    // time again but repeats every 2 days.
    EXPECT_EQ(stored(target.id).reminders.size(), 3);
    // Duplicates are looked for in the named note only. A fresh id has no reminders, so even one
    // that is stored in another note is no duplicate.
    EXPECT_FALSE(windows.room<NoteReminders>().isDuplicateReminder(Identifier::make(),
                                                                   after.reminders.first()));
}

TEST_F(JotRemindersTest, AReminderOnAnOpenNoteMarksTheJotAndUndoesAsOneStep)
{
    NoteRecord target = note(u"Hello"_s, {100, 100, 300, 300}, true);
    TestDesktop &windows = reminderManager({target});
    const Date fire(launchTime + 900);
    const auto id = windows.room<JotRouting>().jotToNote(u"World"_s, target.id, false, fire,
                                                         std::nullopt, false);
    ASSERT_EQ(id, target.id);
    MirvoTextView *view = windows.noteTextView(target.id);
    ASSERT_NE(view, nullptr);
    // The jot is set off from the existing text by an empty line.
    EXPECT_EQ(noteText(*view), u"Hello\n\nWorld"_s);
    NoteRecord after = stored(target.id);
    ASSERT_EQ(after.reminders.size(), 1);
    // Kept by value, since the undo below removes the reminder from the store.
    const QUuid anchor = after.reminders.first().anchor.value().id;
    EXPECT_EQ(after.reminders.first().anchorTextPreview, u"World"_s);
    EXPECT_EQ(noteHistory(*view).undoActionName(), u"Add Reminder to Object"_s);
    // "Hello" and two line breaks take positions 0 to 6, so "World" fills 7 to 11 and the caret
    // stands behind it at 12.
    EXPECT_EQ(selectedRange(*view), (TextRange{12, 0}));
    // The first and last letters of the jot both carry the anchor's id. The last letter of
    // "Hello", at 4, must not, so the mark does not spill into the older text.
    for (const qsizetype index : {7, 11})
        EXPECT_EQ(TextFormats::text(TextFormats::formatAt(*textEditOf(*view).document(), index),
                                    TextAttribute::ReminderAnchor),
                  Identifier::text(anchor));
    EXPECT_FALSE(TextFormats::has(TextFormats::formatAt(*textEditOf(*view).document(), 4),
                                  TextAttribute::ReminderAnchor));

    // A single undo takes away both the stored reminder and the mark in the text; either one left
    // alone would point to nothing.
    noteUndo(*view)->undo();
    EXPECT_TRUE(stored(target.id).reminders.isEmpty());
    EXPECT_FALSE(TextFormats::has(TextFormats::formatAt(*textEditOf(*view).document(), 8),
                                  TextAttribute::ReminderAnchor));
    EXPECT_EQ(noteText(*view), u"Hello\n\nWorld"_s) << "the jot stays; its own step is next";
    // The redo has to restore the stored reminder too, not just the mark in the text.
    noteUndo(*view)->redo();
    EXPECT_EQ(stored(target.id).reminders.size(), 1);
}
