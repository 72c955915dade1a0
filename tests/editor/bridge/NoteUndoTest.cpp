/*
 * Exercises an undo history that gathers registered changes into steps, with a plain counter for
 * callback commands and a QTextEdit for edits that the document records itself. Changes made one
 * after another share a step until their group ends, which happens through endGroup, through a
 * pass of the event loop, or through a query such as stepCount or canUndo. The place of each
 * expectation is therefore part of its scenario: adding or moving one can split a step in two.
 */
#include "editor/bridge/NoteUndo.h"
#include "editor/bridge/NoteUndoListRestore.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// A value changed the way the editor changes things: apply first, then register.
struct Counter
{
    int value = 0;

    // Both callbacks keep a pointer to this counter, so undo and redo may run only while it lives.
    // The name has to follow the registration, as it goes to the step that the change has just
    // joined.
    void add(NoteUndo &undo, int amount, const QString &name = {})
    {
        value += amount;
        undo.registerChange([this, amount] { value -= amount; },
                            [this, amount] { value += amount; });
        if (!name.isEmpty())
            undo.setActionName(name);
    }
};

// Sends one key event per character through the widget, so the history learns of the text only
// from the attached document. The position must lie within the present text; 2 types on after
// "ab".
void typeAt(QTextEdit &edit, int position, const QString &text)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, text);
}

} // namespace

TEST(NoteUndoTest, OneEventIsOneNamedStep)
{
    NoteUndo undo;
    Counter counter;
    // No query stands between these two changes, so they share a step and the later name wins.
    counter.add(undo, 1, QStringLiteral("Move Checklist"));
    counter.add(undo, 2, QStringLiteral("Resize Clicker"));
    EXPECT_EQ(undo.stepCount(), 1);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Resize Clicker"));
    // The query ended the group; the next change starts a step of its own.
    counter.add(undo, 4);
    EXPECT_EQ(undo.stepCount(), 2);

    // The steps hold 1 + 2 and 4, so the value goes from 7 to 3 to 0, and redo brings back 3.
    undo.undo();
    EXPECT_EQ(counter.value, 3);
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(counter.value, 3);
    // The step still to be redone is the 4, which was registered without a name.
    EXPECT_EQ(undo.redoActionName(), QString());
}

TEST(NoteUndoTest, EmptyAndNestedGroups)
{
    NoteUndo undo;
    Counter counter;
    undo.beginGroup();
    undo.beginGroup();
    // Two explicit groups read as level 3 because the automatic group of the current event is open
    // around them.
    EXPECT_EQ(undo.groupingLevel(), 3);
    undo.endGroup();
    undo.setActionName(QStringLiteral("Delete Attachments"));
    undo.endGroup();
    // A cancelled deletion: a named group with nothing in it leaves no step.
    EXPECT_EQ(undo.stepCount(), 0);

    // The inner group adds to the outer one instead of making a step, so a single undo takes 11
    // back to 0.
    undo.beginGroup();
    counter.add(undo, 1);
    undo.beginGroup();
    counter.add(undo, 10);
    undo.endGroup();
    undo.endGroup();
    EXPECT_EQ(undo.stepCount(), 1);
    undo.undo();
    EXPECT_EQ(counter.value, 0);
}

TEST(NoteUndoTest, GroupStaysOpenThroughANestedEventLoop)
{
    NoteUndo undo;
    Counter counter;
    undo.beginGroup();
    counter.add(undo, 1);
    // A confirmation dialog runs its own event loop inside the group.
    QEventLoop loop;
    // The timer can fire only once the loop runs, so exec() handles events and then returns by
    // itself. If that pass closed the explicit group, the 2 added afterwards would become a second
    // step.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    counter.add(undo, 2);
    undo.endGroup();
    EXPECT_EQ(undo.stepCount(), 1);
}

TEST(NoteUndoTest, EventLoopEndsTheGroup)
{
    NoteUndo undo;
    Counter counter;
    counter.add(undo, 1);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    // The level is read before stepCount, because that query would end an open group by itself and
    // hide whether the loop had done so.
    EXPECT_EQ(undo.groupingLevel(), 0);
    counter.add(undo, 2);
    EXPECT_EQ(undo.stepCount(), 2);
}

TEST(NoteUndoTest, KeepsFiftySteps)
{
    NoteUndo undo;
    Counter counter;
    for (int i = 0; i < 60; ++i) {
        counter.add(undo, 1);
        // This query also ends the group. Without it all sixty changes would gather in one step.
        ASSERT_TRUE(undo.canUndo());
    }
    EXPECT_EQ(undo.stepCount(), NoteUndo::levelsOfUndo);
    int undone = 0;
    while (undo.canUndo()) {
        undo.undo();
        ++undone;
    }
    // The ten oldest steps were dropped to stay within the limit, so undoing stops at 60 - 50 =
    // 10.
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(counter.value, 10);
}

TEST(NoteUndoTest, SuspendedAndReplayingRegisterNothing)
{
    NoteUndo undo;
    Counter counter;
    // Suspensions nest: after two disables, the first enable still leaves registration off, so the
    // second change goes unrecorded too. Both still alter the value, which is 2 by now.
    undo.disableRegistration();
    undo.disableRegistration();
    counter.add(undo, 1);
    undo.enableRegistration();
    counter.add(undo, 1);
    undo.enableRegistration();
    EXPECT_EQ(undo.stepCount(), 0);

    // A command that changes things again while it is being undone registers nothing.
    undo.registerChange([&] { counter.add(undo, 100); }, [] {});
    // The callback adds 100 to the 2 already there. Its own attempt to register falls within the
    // replay and is ignored; otherwise the history would hold a new step after this undo.
    undo.undo();
    EXPECT_EQ(counter.value, 102);
    EXPECT_FALSE(undo.canUndo());
}

TEST(NoteUndoTest, DocumentEditsShareTheHistory)
{
    QTextEdit edit;
    NoteUndo undo;
    undo.attachDocument(&edit);
    Counter counter;

    typeAt(edit, 0, QStringLiteral("ab"));
    EXPECT_EQ(undo.stepCount(), 1);
    counter.add(undo, 1, QStringLiteral("Move Image"));
    EXPECT_EQ(undo.stepCount(), 2);
    // Typing on after another step never merges into the earlier typing.
    typeAt(edit, 2, QStringLiteral("c"));
    EXPECT_EQ(undo.stepCount(), 3);
    // Typing on at the caret joins the last text step even though stepCount was asked in between,
    // unlike two counter changes. The steps are now "ab", the counter change and "cd".
    typeAt(edit, 3, QStringLiteral("d"));
    EXPECT_EQ(undo.stepCount(), 3);

    undo.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(counter.value, 1);
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("ab"));
    undo.undo();
    EXPECT_EQ(edit.toPlainText(), QString());
    undo.redo();
    undo.redo();
    undo.redo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abcd"));
    EXPECT_EQ(counter.value, 1);
}

TEST(NoteUndoTest, EditsOutsideRegistrationStayAligned)
{
    QTextEdit edit;
    NoteUndo undo;
    undo.attachDocument(&edit);

    typeAt(edit, 0, QStringLiteral("abc"));
    ASSERT_EQ(undo.stepCount(), 1);
    // A programmatic restyle joins the last step instead of becoming one.
    undo.disableRegistration();
    // This cursor works on the document directly, and the document records the bold as an undo
    // entry although registration is off. The history has to count that entry with the "abc" step
    // to stay in line with the document.
    QTextCursor cursor(edit.document());
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    undo.enableRegistration();
    EXPECT_EQ(undo.stepCount(), 1);

    typeAt(edit, 3, QStringLiteral("d"));
    EXPECT_EQ(undo.stepCount(), 2);
    undo.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc"));
    // One undo has to take back both the bold and the typing. Were only the bold undone, the text
    // would still read "abc" here.
    undo.undo();
    EXPECT_EQ(edit.toPlainText(), QString());
    EXPECT_FALSE(undo.canUndo());
}

TEST(NoteUndoTest, RemoveAllForgetsTheDocumentHistoryToo)
{
    QTextEdit edit;
    NoteUndo undo;
    undo.attachDocument(&edit);
    typeAt(edit, 0, QStringLiteral("abc"));
    undo.removeAll();
    EXPECT_FALSE(undo.canUndo());
    // The document keeps an undo stack of its own, which must be emptied together with the history
    // or the two would no longer match.
    EXPECT_FALSE(edit.document()->isUndoAvailable());
    typeAt(edit, 3, QStringLiteral("d"));
    undo.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abc"));
}

TEST(NoteUndoTest, AListRestoreSwapsListsAndIsDroppedOnceItsOwnerIsGone)
{
    NoteUndo undo;
    auto owner = std::make_unique<QObject>();
    QList<int> list{1, 2};
    int restores = 0;
    // Changes the list first, then registers a command holding the owner, the earlier list, a
    // reader for the current list and a setter that counts its runs.
    const auto registerChange = [&](const QList<int> &next) {
        const QList<int> before = list;
        list = next;
        undo.registerChange(std::make_unique<NoteUndoListRestore<QList<int>>>(
            owner.get(), before, [&] { return list; },
            [&](const QList<int> &restored) {
                ++restores;
                list = restored;
            }));
    };
    registerChange({1, 2, 3});
    undo.undo();
    EXPECT_EQ(list, (QList<int>{1, 2}));
    // The opposite list is taken when the command runs: a change made meanwhile outside the
    // history is what redo replaces, and what the next undo brings back.
    list = {7};
    undo.redo();
    EXPECT_EQ(list, (QList<int>{1, 2, 3}));
    undo.undo();
    EXPECT_EQ(list, (QList<int>{7}));
    EXPECT_EQ(restores, 3);

    // The history isn't told that the owner is gone. The command finds out when redo runs it: the
    // setter is not called, so the count stays at 3, and the step is dropped.
    owner.reset();
    undo.redo();
    EXPECT_EQ(restores, 3) << "nothing left to address";
    EXPECT_FALSE(undo.canRedo());
    EXPECT_FALSE(undo.canUndo()) << "the obsolete step left the history";
}
