/*
 * Drives the reminder dropdown of the slash command through a real note window. Each test calls
 * start, which seeds the note, opens its window and gives its editor the focus; then it shows the
 * dropdown or applies an option directly, and reads the stored reminders back. The point that
 * shapes the tests is that the dropdown never takes the focus: keys are sent to the note's editor,
 * and the dropdown picks out the ones it wants. Time comes from the fixture's scheduler, so due
 * times can be compared exactly.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "ShownPickerPanel.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/reminders/JotReminderOption.h"
#include "widgets/pickers/SlashPickerRow.h"
#include "widgets/pickers/SlashReminderDropdownView.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using ReminderOption = JotReminderOption;

namespace {

class SlashReminderPickerTest : public WindowsFixture
{
protected:
    // Call this once before using text, which is null until the note's window exists. The window
    // is activated before the editor gets the focus, as both are needed for noteKeepsTheKeyboard.
    TestDesktop &start()
    {
        seedNotes({edited});
        TestDesktop &windows = startDesktop();
        text = asTextView(noteWindowTextView(windows.window(edited.id)));
        windows.windowWidget(edited.id)->activateWindow();
        textEditOf(*text).setFocus();
        return windows;
    }
    // Checks the focused widget and the active window, since a popup could activate itself and
    // leave the editor as the focus widget, or the other way round.
    bool noteKeepsTheKeyboard() const
    {
        return QApplication::focusWidget() == &textEditOf(*text) &&
               QApplication::activeWindow() == textEditOf(*text).window();
    }
    // Looks the view up afresh in the panel that is on screen, and gives null when there is none.
    // The view is a child of its panel, so ask again after each reopening instead of keeping the
    // pointer.
    static SlashReminderDropdownView *dropdown()
    {
        ContextMenuPanel *panel = shownPickerPanel();
        return panel ? panel->findChild<SlashReminderDropdownView *>() : nullptr;
    }
    // Gives the index of the first highlighted row, or -1 when no row is highlighted.
    static int highlighted(const SlashReminderDropdownView &view)
    {
        for (int index = 0; index < view.rows().size(); ++index)
            if (view.rows().at(index)->isHighlighted())
                return index;
        return -1;
    }

    NoteRecord edited = note(u"remind me"_s, {100, 200, 330, 480});
    MirvoTextView *text = nullptr;
};

} // namespace

TEST_F(SlashReminderPickerTest, TheKeysSteerTheDropdownWhileTheNoteKeepsTheKeyboard)
{
    TestDesktop &windows = start();
    // Window activation is asynchronous on many platforms, so the test waits for it before sending
    // keys.
    ASSERT_TRUE(processEventsUntil([&] { return noteKeepsTheKeyboard(); }));
    setSelectedRange(*text, {textLength(*text), 0});
    windows.room<NoteReminders>().showSlashReminderPicker(edited.id, Rect(300, 500, 2, 18));
    SlashReminderDropdownView *view = dropdown();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rows().size(), 5) << "no Clear reminder without a reminder";
    // Events queued by showing the panel run first. Without this the wait below could succeed at
    // once, before the panel had a chance to take the focus.
    QCoreApplication::processEvents();
    EXPECT_TRUE(processEventsUntil([&] { return noteKeepsTheKeyboard(); }))
        << "the note keeps the keyboard";

    QTest::keyClick(&textEditOf(*text), Qt::Key_Up);
    EXPECT_EQ(highlighted(*view), 4) << "Up from the first wraps to the last";
    // The first Down wraps from row 4 to row 0, and the second goes on to row 1, the one hour
    // choice that Return picks below.
    QTest::keyClick(&textEditOf(*text), Qt::Key_Down);
    QTest::keyClick(&textEditOf(*text), Qt::Key_Down);
    EXPECT_EQ(highlighted(*view), 1);
    QTest::keyClick(&textEditOf(*text), Qt::Key_A);
    EXPECT_EQ(noteText(*text), u"remind mea"_s) << "letters go on into the note";
    ASSERT_TRUE(shownPickerPanel());

    // Taken before Return, so that the due time can be checked as exactly this moment plus 3600
    // seconds.
    const Date chosenAt = scheduler.clock().now();
    QTest::keyClick(&textEditOf(*text), Qt::Key_Return);
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_EQ(noteText(*text), u"remind mea"_s) << "Return was the dropdown's";
    const QList<NoteReminder> reminders = stored(edited.id).reminders;
    ASSERT_EQ(reminders.size(), 1) << "In 1 hour";
    EXPECT_EQ(reminders.first().nextFireDate, chosenAt.addingSeconds(3600));
    EXPECT_FALSE(reminders.first().anchor);
    EXPECT_EQ(reminders.first().sound, ReminderSound::drop);
    EXPECT_EQ(noteHistory(*text).undoActionName(), u"Add Reminder"_s);
    EXPECT_TRUE(noteKeepsTheKeyboard());

    // With one reminder stored, the same call now offers a sixth row for clearing.
    windows.room<NoteReminders>().showSlashReminderPicker(edited.id, Rect(300, 500, 2, 18));
    ASSERT_TRUE(dropdown());
    EXPECT_EQ(dropdown()->rows().size(), 6);
    EXPECT_EQ(dropdown()->rows().last()->text(), u"Clear reminder"_s);
    QTest::keyClick(&textEditOf(*text), Qt::Key_Escape);
    EXPECT_FALSE(shownPickerPanel());
    EXPECT_TRUE(noteKeepsTheKeyboard());
    // Escape only closes the dropdown: the reminder from the first round is neither cleared nor
    // doubled.
    EXPECT_EQ(stored(edited.id).reminders.size(), 1);
}

TEST_F(SlashReminderPickerTest, AClickInsidePicksAndAPressElsewhereOrClosingTheNoteDismisses)
{
    TestDesktop &windows = start();
    windows.room<NoteReminders>().showSlashReminderPicker(edited.id, Rect(300, 500, 2, 18));
    ASSERT_TRUE(dropdown());
    // The press goes to the note's window and not to the panel, so it must close the dropdown
    // without picking a row.
    QTest::mouseClick(windows.windowWidget(edited.id), Qt::LeftButton, {}, QPoint(30, 200));
    EXPECT_FALSE(shownPickerPanel()) << "a press in the note";
    EXPECT_TRUE(stored(edited.id).reminders.isEmpty());

    windows.room<NoteReminders>().showSlashReminderPicker(edited.id, Rect());
    SlashReminderDropdownView *view = dropdown();
    ASSERT_TRUE(view);
    QTest::mouseClick(view->rows().at(2), Qt::LeftButton);
    EXPECT_FALSE(shownPickerPanel()) << "a click on Tonight picks it";
    ASSERT_EQ(stored(edited.id).reminders.size(), 1);

    windows.room<NoteReminders>().showSlashReminderPicker(edited.id, Rect());
    ASSERT_TRUE(dropdown());
    // The dropdown is still open here, and closing its note has to take it away too.
    windows.windowWidget(edited.id)->close();
    EXPECT_FALSE(shownPickerPanel());
}

TEST_F(SlashReminderPickerTest, APresetDueInTheSameMinuteAsAnotherIsNotAddedTwice)
{
    TestDesktop &windows = start();
    // Half a minute past: the first two choices fall in one minute, the third in the next.
    const double second = std::fmod(scheduler.clock().now().secondsSince(Date(0)), 60);
    // This lands on second 30 of the next minute. At second 12, for example, it advances 78
    // seconds, and 12 + 78 = 90.
    scheduler.advanceSeconds(90 - second);
    windows.room<NoteReminders>().applySlashReminderOption(ReminderOption::in15min, edited.id);
    letTheUndoStepClose();
    // Second 50 is still the same minute, so the second choice is dropped; 20 more seconds reach
    // second 10 of the next minute. The sums leave room for letTheUndoStepClose to use up a few
    // seconds, but less than ten.
    scheduler.advanceSeconds(20);
    windows.room<NoteReminders>().applySlashReminderOption(ReminderOption::in15min, edited.id);
    EXPECT_EQ(stored(edited.id).reminders.size(), 1);
    scheduler.advanceSeconds(20);
    windows.room<NoteReminders>().applySlashReminderOption(ReminderOption::in15min, edited.id);
    // Closing the step here and after the first choice keeps the two added reminders apart, so the
    // undo below takes back just the later one.
    letTheUndoStepClose();
    ASSERT_EQ(stored(edited.id).reminders.size(), 2);

    noteHistory(*text).undo();
    EXPECT_EQ(stored(edited.id).reminders.size(), 1) << "one undo step each";
    windows.room<NoteReminders>().applySlashReminderOption(ReminderOption::in1hour, edited.id);
    letTheUndoStepClose();
    // Two reminders are stored at this point, and clearing removes both under one action name.
    windows.room<NoteReminders>().applySlashReminderOption(ReminderOption::clear, edited.id);
    EXPECT_TRUE(stored(edited.id).reminders.isEmpty());
    EXPECT_EQ(noteHistory(*text).undoActionName(), u"Delete Reminder"_s);
}
