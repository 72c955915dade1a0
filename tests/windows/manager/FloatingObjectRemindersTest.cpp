/*
 * Covers what happens to a reminder attached to a floating divider when the divider is deleted. A
 * key press on the selected divider brings up a question, which a prepared answer either declines
 * or confirms. The tests then compare the stored dividers and reminders and the note's undo
 * history, where object and reminder must go and return together.
 */
#include "ModalAnswers.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/FloatingDivider.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

namespace {

class FloatingObjectRemindersTest : public WindowsFixture
{
protected:
    // An open note with a divider whose reminder hangs on it, and one text reminder.
    MirvoTextView &openNoteWithDividerReminder()
    {
        // The divider takes the id held in dividerAnchor, and the reminder takes the whole anchor;
        // that shared id is the only link between the two.
        NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
        FloatingDivider divider;
        divider.id = dividerAnchor.id;
        divider.y = 40;
        record.floatingDividers = {divider};
        dividerReminder.id = QUuid::createUuid();
        dividerReminder.anchor = dividerAnchor;
        textReminder.id = QUuid::createUuid();
        textReminder.anchor =
            ReminderAnchor{ReminderAnchor::Kind::textRange, QUuid::createUuid(), {}};
        // On the note's one word, so the text reminder is not an orphan.
        record.textReminderAnchorPositions = {{textReminder.anchor->id, 0, 4, {}}};
        // The order matters to the tests: undo has to put the divider's reminder back in second
        // place, behind the text reminder.
        record.reminders = {textReminder, dividerReminder};
        noteID = record.id;
        seedNotes({record});
        TestDesktop &windows = startDesktop();
        auto *view = asTextView(noteWindowTextView(windows.window(noteID)));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    QList<QUuid> storedDividerIDs() const
    {
        QList<QUuid> ids;
        for (const FloatingDivider &divider : stored(noteID).floatingDividers)
            ids.append(divider.id);
        return ids;
    }

    static void selectDivider(MirvoTextView &view, const QUuid &id)
    {
        selectFloatingObject(floatingObjectHost(view), FloatingKind::divider, id);
    }

    // Ids come back in stored order, so comparing lists checks positions as well as presence.
    QList<QUuid> storedReminderIDs() const
    {
        QList<QUuid> ids;
        for (const NoteReminder &reminder : stored(noteID).reminders)
            ids.append(reminder.id);
        return ids;
    }

    const ReminderAnchor dividerAnchor{
        ReminderAnchor::Kind::floatingDivider, QUuid::createUuid(), {}};
    NoteReminder dividerReminder;
    NoteReminder textReminder;
    QUuid noteID;
};

} // namespace

TEST_F(FloatingObjectRemindersTest, ADividerWithAReminderAsksAndReturnKeepsEverything)
{
    MirvoTextView &view = openNoteWithDividerReminder();
    selectDivider(view, dividerAnchor.id);
    // Closes the step first, so that nothing before the key press can merge with the deletion and
    // blur the step count taken next.
    letTheUndoStepClose();
    const int steps = noteHistory(view).stepCount();
    // Prepared before the key press, because it has to be in place when the question appears.
    ModalAnswer answer(ModalAnswer::pressKey(Qt::Key_Return));

    QTest::keyClick(&textEditOf(view), Qt::Key_Backspace);
    letTheUndoStepClose();
    ASSERT_TRUE(answer.shown);
    EXPECT_EQ(answer.text, QStringLiteral("Delete this object?"));
    EXPECT_EQ(answer.informativeText,
              QStringLiteral("This object has a reminder attached. Deleting will remove it."));
    // Return declines the deletion: divider, both reminders, text and step count are as before.
    // The unchanged text also shows that Backspace did not reach the word.
    EXPECT_EQ(storedDividerIDs(), QList<QUuid>({dividerAnchor.id}));
    EXPECT_EQ(storedReminderIDs(), QList<QUuid>({textReminder.id, dividerReminder.id}));
    EXPECT_EQ(noteText(view), QStringLiteral("text"));
    EXPECT_EQ(noteHistory(view).stepCount(), steps);
}

TEST_F(FloatingObjectRemindersTest, DeletingTheDividerTakesItsReminderAndOneUndoBringsBothBack)
{
    MirvoTextView &view = openNoteWithDividerReminder();
    selectDivider(view, dividerAnchor.id);
    letTheUndoStepClose();
    const int steps = noteHistory(view).stepCount();
    // Presses the button by its label, since Return would keep the divider.
    ModalAnswer answer(ModalAnswer::clickButton(QStringLiteral("Delete")));

    QTest::keyClick(&textEditOf(view), Qt::Key_Delete);
    letTheUndoStepClose();
    EXPECT_TRUE(answer.shown);
    EXPECT_TRUE(storedDividerIDs().isEmpty());
    EXPECT_EQ(storedReminderIDs(), QList<QUuid>({textReminder.id}));
    // One more step, not two: removing the divider and removing its reminder share a step, so a
    // single undo restores both.
    EXPECT_EQ(noteHistory(view).stepCount(), steps + 1);
    EXPECT_EQ(noteHistory(view).undoActionName(), QStringLiteral("Delete Divider"));

    noteHistory(view).undo();
    EXPECT_EQ(storedDividerIDs(), QList<QUuid>({dividerAnchor.id}));
    EXPECT_EQ(storedReminderIDs(), QList<QUuid>({textReminder.id, dividerReminder.id}))
        << "back in its place";
    noteHistory(view).redo();
    EXPECT_TRUE(storedDividerIDs().isEmpty());
    EXPECT_EQ(storedReminderIDs(), QList<QUuid>({textReminder.id}));
}

TEST_F(FloatingObjectRemindersTest, DeletingAMissingReminderOrNoteChangesNothing)
{
    MirvoTextView &view = openNoteWithDividerReminder();
    const int steps = noteHistory(view).stepCount();
    // First an unknown reminder in a real note, then a real reminder under an unknown note id.
    // Neither may remove anything or add an undo step.
    desktop->room<NoteReminders>().deleteReminder(noteID, QUuid::createUuid());
    desktop->room<NoteReminders>().deleteReminder(QUuid::createUuid(), dividerReminder.id);
    EXPECT_EQ(storedReminderIDs(), QList<QUuid>({textReminder.id, dividerReminder.id}));
    EXPECT_EQ(noteHistory(view).stepCount(), steps);
}
