/*
 * Edits checklist rows in place through real clicks and keys, and checks the stored record after
 * each one. One editor at most is active at a time, and active() finds it across all notes. Keys
 * that change the list save the text, change the record and leave an editor on the row where work
 * goes on, so the tests ask for active() again after such a key. Closing an editor saves its text,
 * whether by Escape, by a click elsewhere or by losing the focus.
 */
#include "InlineChecklistFixture.h"
#include "editor/inline/checklists/ChecklistInlineEditor.h"
#include "editor/textview/MirvoTextView.h"

#include <gtest/gtest.h>

namespace {

// Opens the editor on a row with a click on its text.
ChecklistInlineEditor &editChecklistRow(InlineChecklistFixture &f, qsizetype row,
                                        qsizetype checklist = 0)
{
    f.click(f.textPoint(row, checklist));
    // The click opens the editor, which is then found through active(). The returned reference
    // holds only until that editor is closed.
    ChecklistInlineEditor *editor = ChecklistInlineEditor::active();
    EXPECT_NE(editor, nullptr);
    return *editor;
}

} // namespace

TEST(ChecklistInlineEditorTest, ReturnOnTheLastItemAddsOneAndUndoTakesItAndTheTextBack)
{
    InlineChecklistFixture f({inlineChecklistOf({"one", "two", "three"})});
    // Taken before any typing, so the comparison at the end also covers the text " now".
    const InlineChecklist before = f.record();
    // A QPointer turns null when the editor is deleted, which a plain pointer could not show.
    const QPointer<ChecklistInlineEditor> editor = &editChecklistRow(f, 2);
    typeInto(editor, " now");
    QTest::keyClick(editor, Qt::Key_Return);
    // Closing has two stages: the editor counts as removed right after the key, while the object
    // itself still exists and goes a little later.
    EXPECT_TRUE(editor->isRemoved());
    endUndoStep();
    EXPECT_TRUE(editor.isNull()) << "a closed editor goes";

    ASSERT_EQ(f.record().items.size(), 4);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"one", "two", "three now", ""}));
    ChecklistInlineEditor *next = ChecklistInlineEditor::active();
    ASSERT_NE(next, nullptr);
    // Items are matched by id, since their position can change when others are added or deleted.
    EXPECT_EQ(next->itemID(), f.record().items[3].id);
    EXPECT_TRUE(next->hasFocus());
    // The new editor lies over the new row, below the old one.
    EXPECT_GT(next->geometry().top(), f.textPoint(2).y());

    // The edited text and the new item share one step, so a single undo is enough to restore both.
    EXPECT_EQ(f.history().stepCount(), 1);
    EXPECT_EQ(f.history().undoActionName(), "Add Checklist Item");
    // Closes the open editor before undo takes its row away.
    next->commit();
    f.history().undo();
    EXPECT_EQ(f.record(), before);
}

TEST(ChecklistInlineEditorTest, ReturnOnASubtaskOrAParentKeepsTheGroup)
{
    InlineChecklist grouped = inlineChecklistOf({"a", "a1", "b"});
    // itemTexts() shows an indent as two leading spaces, so this subtask reads as "  a1".
    grouped.items[1].indent = 1;
    InlineChecklistFixture f({grouped});
    QTest::keyClick(&editChecklistRow(f, 1), Qt::Key_Return);
    // Return on a subtask adds another one at the same indent right below it.
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "  a1", "  ", "b"}));
    ChecklistInlineEditor::active()->commit();
    QTest::keyClick(&editChecklistRow(f, 0), Qt::Key_Return);
    // Return on the parent adds a top-level item after the whole group, at index 3. Placed
    // directly below "a" it would take over the subtasks.
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "  a1", "  ", "", "b"}));
    EXPECT_EQ(ChecklistInlineEditor::active()->itemID(), f.record().items[3].id);
}

TEST(ChecklistInlineEditorTest, ReturnInAFullChecklistSavesAndCloses)
{
    QStringList many;
    // With 200 items the checklist is full. Return can't add another, but the typed text must
    // still be saved.
    for (int i = 0; i < 200; ++i)
        many.append(QString::number(i));
    InlineChecklistFixture f({inlineChecklistOf(many)});
    ChecklistInlineEditor &editor = editChecklistRow(f, 0);
    typeInto(&editor, "!");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(f.record().items.size(), 200);
    EXPECT_EQ(f.record().items[0].text, "0!");
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
}

TEST(ChecklistInlineEditorTest, TabIndentsBackspaceDeletesAndArrowsMove)
{
    InlineChecklistFixture f({inlineChecklistOf({"a", "b", "c"})});
    const InlineChecklist before = f.record();
    ChecklistInlineEditor &onB = editChecklistRow(f, 1);
    QTest::keyClick(&onB, Qt::Key_Tab);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "  b", "c"}));
    // Indenting saves and opens the row for editing again, so the editor is fetched anew and
    // matched by the item's id.
    ChecklistInlineEditor *reopened = ChecklistInlineEditor::active();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->itemID(), before.items[1].id);
    // Shift+Tab is sent once as Tab with Shift and once, below, as Backtab, because Qt can report
    // it either way.
    QTest::keyClick(reopened, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a", "b", "c"}));
    // Shift+Tab on a top-level item changes nothing and keeps editing it.
    QTest::keyClick(ChecklistInlineEditor::active(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ChecklistInlineEditor::active()->itemID(), before.items[1].id);

    QTest::keyClick(ChecklistInlineEditor::active(), Qt::Key_Up);
    EXPECT_EQ(ChecklistInlineEditor::active()->itemID(), before.items[0].id);
    typeInto(ChecklistInlineEditor::active(), "1");
    QTest::keyClick(ChecklistInlineEditor::active(), Qt::Key_Up);
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr) << "up from the first saves and closes";
    // The typed "1" must be saved even though there is no row above to move to.
    EXPECT_EQ(f.record().items[0].text, "a1");

    ChecklistInlineEditor &onC = editChecklistRow(f, 2);
    QTest::keyClick(&onC, Qt::Key_Backspace);
    EXPECT_EQ(onC.toPlainText(), "") << "a character first";
    EXPECT_EQ(f.record().items.size(), 3);
    // The item goes only once its text is empty. Editing then moves to the row above, "b".
    QTest::keyClick(&onC, Qt::Key_Backspace);
    EXPECT_EQ(itemTexts(f.record()), QStringList({"a1", "b"}));
    EXPECT_EQ(ChecklistInlineEditor::active()->itemID(), before.items[1].id);
    // With "c" gone, "b" is the last row.
    QTest::keyClick(ChecklistInlineEditor::active(), Qt::Key_Down);
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr) << "down from the last saves and closes";
}

TEST(ChecklistInlineEditorTest, BackspaceInTheOnlyEmptyItemKeepsIt)
{
    InlineChecklistFixture f({inlineChecklistOf({""})});
    ChecklistInlineEditor &editor = editChecklistRow(f, 0);
    // A checklist keeps at least one item, so the key does nothing and the very same editor stays
    // open.
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(f.record().items.size(), 1);
    EXPECT_EQ(ChecklistInlineEditor::active(), &editor);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
}

TEST(ChecklistInlineEditorTest, EscapeAndClickingAnotherItemSaveTheText)
{
    InlineChecklistFixture f({inlineChecklistOf({"one", "two"})});
    typeInto(&editChecklistRow(f, 0), "!");
    // Nothing commits the first editor explicitly; the click on the other row has to do it.
    f.click(f.textPoint(1));
    EXPECT_EQ(f.record().items[0].text, "one!") << "saved before the second editor opened";
    ChecklistInlineEditor *second = ChecklistInlineEditor::active();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->itemID(), f.record().items[1].id);
    typeInto(second, "?");
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(f.record().items[1].text, "two?");
    // Escape hands the keyboard back to the note's text view.
    EXPECT_TRUE(f.view->hasFocus());
}

TEST(ChecklistInlineEditorTest, CommittingOneNoteLeavesAnotherNotesEditorOpen)
{
    InlineChecklistFixture a({inlineChecklistOf({"one"})});
    InlineChecklistFixture b({inlineChecklistOf({"two"})});
    typeInto(&editChecklistRow(b, 0), "!");
    // The active editor belongs to the other note, so a commit meant for this view must pass it
    // by.
    ChecklistInlineEditor::commitActiveEditor(a.view);
    EXPECT_NE(ChecklistInlineEditor::active(), nullptr);
    // The same kind of request made on the note that owns the editor does save and close it.
    b.view->finishFloatingObjectEdits(true, false);
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
    EXPECT_EQ(b.record().items[0].text, "two!");
}

TEST(ChecklistInlineEditorTest, LosingTheFocusSavesOnTheNextTurn)
{
    InlineChecklistFixture f({inlineChecklistOf({"one"})});
    ChecklistInlineEditor &editor = editChecklistRow(f, 0);
    typeInto(&editor, "!");
    f.view->setFocus();
    // Losing the focus only schedules the save, so the record is still the old one until the
    // scheduler runs.
    EXPECT_EQ(f.record().items[0].text, "one");
    // The manual scheduler stands for the next turn of the event loop, which keeps the test free
    // of waiting.
    f.scheduler.runDue();
    EXPECT_EQ(f.record().items[0].text, "one!");
    EXPECT_EQ(ChecklistInlineEditor::active(), nullptr);
}
