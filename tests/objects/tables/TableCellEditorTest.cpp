/*
 * Drives the in-cell text editor with real key, focus, clipboard and drop events and checks when
 * its text reaches the stored table. A test starts with an editor open on a filled table, sends
 * events to the editor's text view, then looks at the stored cells, the selection, the undo steps
 * and which cell is being edited. Losing the keyboard is acted on later, so those tests run the
 * fixture's scheduler by hand before they look at the result. Refused input is counted through the
 * fixture's beeper.
 */
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCursor>

namespace {

// Remembers the table built by the latest editing() call. cell() takes its ids from there, so
// editing() has to come first, and calling it again makes cell() refer to the new table.
class TableCellEditorTest : public TableViewTest
{
protected:
    // A two-column table with two rows on the note, its first body cell being edited.
    FloatingTableView &editing(bool showsHeader = true)
    {
        table = textTable({"A", "B"}, 2, true);
        table.style.showsHeader = showsHeader;
        FloatingTableView &view = show(table);
        open(view, cell(0, 0));
        return view;
    }
    // Positions are not checked against the table's size. The ids stay usable after edits, because
    // storing a text doesn't change them.
    TableFocus cell(qsizetype row, qsizetype column) const
    {
        return TableFocus::body(table.rows[row].id, table.columns[column].id);
    }
    // Selects the focus before opening, so that selection and editor agree as they would after a
    // click. The rectangle is used unchecked, so the focus must be one that is laid out, not a
    // header while headers are hidden.
    static void open(FloatingTableView &view, const TableFocus &focus)
    {
        view.setSelectedFocus(focus);
        view.openCellEditor(focus, focus.isHeader, nullptr, *view.cellRect(focus));
    }
    // Looks the text view up anew on each call, because Tab and Return move editing to another
    // cell and an older pointer may no longer be the active one.
    static CellEditorTextView *typing(FloatingTableView &view)
    {
        return view.activeEditor() ? view.activeEditor()->textView() : nullptr;
    }
    // Needs an open editor. Opening selects the whole text, so the first typed characters replace
    // the old content: "Pens" is stored, not "r0c0Pens".
    static void type(FloatingTableView &view, const QString &text)
    {
        QTest::keyClicks(typing(view), text);
    }

    // The table as it was built. Edits don't reach this copy, so results are read with
    // storedTable().
    FloatingTable table;
};

TEST_F(TableCellEditorTest, TabAndReturnStoreTheCellAndMoveOnWithoutAddingRows)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("Pens"));
    QTest::keyClick(typing(view), Qt::Key_Tab);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "Pens");
    EXPECT_EQ(view.activeEditor()->focus(), cell(0, 1));
    EXPECT_EQ(view.selection(), TableSelection::cell(cell(0, 1)));
    // The end of a row goes on to the next one.
    QTest::keyClick(typing(view), Qt::Key_Tab);
    EXPECT_EQ(view.activeEditor()->focus(), cell(1, 0));
    // Moves from (1, 0) to (1, 1), the last cell of the table.
    QTest::keyClick(typing(view), Qt::Key_Tab);
    type(view, QStringLiteral("last"));
    // Tab in the very last cell stores it and leaves it selected with no editor.
    QTest::keyClick(typing(view), Qt::Key_Tab);
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(view.selection(), TableSelection::cell(cell(1, 1)));
    EXPECT_EQ(storedTable(table.id).rows.size(), 2);
    EXPECT_EQ(cellText(storedTable(table.id), 1, 1), "last");

    open(view, cell(0, 1));
    // Return goes down the column and Shift+Return goes up it, whereas Tab runs along the row.
    QTest::keyClick(typing(view), Qt::Key_Return);
    EXPECT_EQ(view.activeEditor()->focus(), cell(1, 1));
    QTest::keyClick(typing(view), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(view.activeEditor()->focus(), cell(0, 1));
}

TEST_F(TableCellEditorTest, BackwardsFromTheFirstRowReachesTheHeaderOnlyWhileItShows)
{
    FloatingTableView &view = editing();
    // The step back from (0, 0) lands on the last header, column 1, not on the header above the
    // cell.
    QTest::keyClick(typing(view), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view.activeEditor()->focus(), TableFocus::header(table.columns[1].id));
    EXPECT_FALSE(typing(view)->hyperlinkEditingAllowed);

    // Puts a second table on the note and replaces the remembered one, so cell(0, 0) below belongs
    // to the table without a header.
    FloatingTableView &hidden = editing(false);
    QTest::keyClick(typing(hidden), Qt::Key_Return, Qt::ShiftModifier);
    // With nothing above the first row the editor closes and its cell stays selected, just as Tab
    // does at the other end of the table.
    EXPECT_EQ(hidden.activeEditor(), nullptr);
    EXPECT_EQ(hidden.selection(), TableSelection::cell(cell(0, 0)));
}

TEST_F(TableCellEditorTest, EscapeDropsTheTypingAndGivesTheKeyboardBackToTheTable)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("typed"));
    QTest::keyClick(typing(view), Qt::Key_Escape);
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "r0c0");
    EXPECT_TRUE(view.hasFocus());
    // Dropped typing must leave no step behind.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(TableCellEditorTest, TheThousandAndFirstCharacterBeepsAndIsRefused)
{
    FloatingTableView &view = editing();
    CellEditorTextView *text = typing(view);
    // An emoji of several code points is one character.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // 998 letters and the emoji make 999 characters, although they take 1006 UTF-16 units. So "b"
    // is the thousandth and fits, and "c" would be the thousand and first.
    text->setPlainText(QString(998, u'a') + family);
    // Setting the text leaves the caret at the start, and the typing below has to land at the end.
    text->moveCursor(QTextCursor::End);
    type(view, QStringLiteral("b"));
    EXPECT_EQ(beeper.beeps, 0);
    type(view, QStringLiteral("c"));
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_FALSE(text->plainText().endsWith(u'c'));
    // Replacing a selection within the limit is allowed; Alt+Return's break counts too.
    text->moveCursor(QTextCursor::End);
    text->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    // One character goes out and one comes in, so the count stays at 1000 and there is no beep.
    type(view, QStringLiteral("d"));
    EXPECT_TRUE(text->plainText().endsWith(u'd'));
    QTest::keyClick(text, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(beeper.beeps, 2);
    // Refusing the line break must not end the editing.
    EXPECT_NE(view.activeEditor(), nullptr);

    // Input methods, pastes and drops meet the same limit.
    const QString full = text->plainText();
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("e"));
    QCoreApplication::sendEvent(text, &composed);
    QGuiApplication::clipboard()->setText(QStringLiteral("f"));
    text->paste();
    // Both drag events keep a pointer to this data, so it has to live until the drop has been
    // delivered.
    QMimeData dragged;
    dragged.setText(QStringLiteral("g"));
    // A drop is preceded by its enter event, as in a real drag.
    QDragEnterEvent entered(QPoint(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &entered);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(text->viewport(), &drop);
    EXPECT_EQ(beeper.beeps, 5);
    EXPECT_EQ(text->plainText(), full);
}

TEST_F(TableCellEditorTest, AltReturnBreaksTheLineAndReturnNeverDoes)
{
    FloatingTableView &view = editing();
    // Clears the selection made on opening; otherwise the break would replace "r0c0".
    typing(view)->moveCursor(QTextCursor::End);
    // Alt decides here: Shift+Return without it would store the cell and move up.
    QTest::keyClick(typing(view), Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier);
    type(view, QStringLiteral("x"));
    EXPECT_EQ(typing(view)->plainText(), "r0c0\nx");
    QTest::keyClick(typing(view), Qt::Key_Return);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "r0c0\nx");
    EXPECT_EQ(view.activeEditor()->focus(), cell(1, 0));
}

TEST_F(TableCellEditorTest, LosingTheKeyboardStoresTheCellOnTheNextTurnOnce)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("moved"));
    textEditOf(*text).setFocus();
    // The loss of focus alone doesn't end the editing. The editor stays until the scheduled turn
    // runs and finds the keyboard still elsewhere.
    EXPECT_NE(view.activeEditor(), nullptr);
    scheduler.runDue();
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "moved");
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    // A second ending stores nothing more.
    undo().undo();
    // A single undo empties the history, so the typing was stored as one step.
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(TableCellEditorTest, KeyboardBackBeforeTheTurnKeepsTheEditorOpen)
{
    FloatingTableView &view = editing();
    textEditOf(*text).setFocus();
    // The keyboard returns within the same turn, so the scheduled check finds the editor focused
    // and leaves it alone.
    typing(view)->setFocus();
    scheduler.runDue();
    EXPECT_NE(view.activeEditor(), nullptr);
}

TEST_F(TableCellEditorTest, PastedCellsGoToTheTableAndPlainTextIntoTheCell)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("own"));
    // Tabs split fields and line breaks split rows: "x" goes to (0, 0), replacing the typed "own",
    // "y" to (0, 1) and "z" to (1, 0).
    QGuiApplication::clipboard()->setText(QStringLiteral("x\ty\nz"));
    typing(view)->paste();
    EXPECT_EQ(view.activeEditor(), nullptr);
    const FloatingTable pasted = storedTable(table.id);
    EXPECT_EQ(cellText(pasted, 0, 0), "x");
    EXPECT_EQ(cellText(pasted, 0, 1), "y");
    EXPECT_EQ(cellText(pasted, 1, 0), "z");
    EXPECT_EQ(lastStepName(), "Paste Table Cells");

    open(view, cell(1, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("plain words"));
    typing(view)->paste();
    // Text without tabs or line breaks is left to the editor, which stays open and has its
    // selected old text replaced.
    ASSERT_NE(view.activeEditor(), nullptr);
    EXPECT_EQ(typing(view)->plainText(), "plain words");
}

TEST_F(TableCellEditorTest, TypedWebAddressesBecomeLinksOnlyInBodyCells)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("see www.example.com now"));
    QTest::keyClick(typing(view), Qt::Key_Tab);
    const std::optional<QList<TextHyperlink>> links =
        storedTable(table.id).rows[0].cells[0].hyperlinks;
    ASSERT_TRUE(links.has_value());
    // "see " takes four characters and the address fifteen, hence the range {4, 15}. The stored
    // link gets the scheme that was not typed.
    EXPECT_EQ(*links, (QList<TextHyperlink>{{4, 15, QStringLiteral("https://www.example.com")}}));

    open(view, TableFocus::header(table.columns[0].id));
    // The space ends the address just as in the body cell, so a missing link here comes from the
    // header and not from an unfinished word.
    type(view, QStringLiteral("www.example.com "));
    EXPECT_FALSE(typing(view)->hyperlinks().has_value());
}

TEST_F(TableCellEditorTest, AStoringSweepKeepsTheEditorOpenAndUndoTakesTheTypingBack)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("kept"));
    // With false as the second argument the text is stored while the editor stays open; with true,
    // further down, the editor goes too.
    finishFloatingObjectEdits(*text, false, false);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "kept");
    ASSERT_NE(view.activeEditor(), nullptr);
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    undo().undo();
    // Undoing the stored text also closes the editor that was still open on it.
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "r0c0");
    // An ending sweep closes the editor.
    open(view, cell(1, 0));
    finishFloatingObjectEdits(*text, true, false);
    EXPECT_EQ(view.activeEditor(), nullptr);
}

TEST_F(TableCellEditorTest, AMenuOrAnotherWindowLeavesTheEditorOpen)
{
    FloatingTableView &view = editing();
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // Sent straight to the text view, so that the reason for losing the keyboard can be
        // chosen. Running the scheduler afterwards would carry out an ending if one had been
        // planned.
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(typing(view), &out);
        scheduler.runDue();
        EXPECT_NE(view.activeEditor(), nullptr) << reason;
    }
}

TEST_F(TableCellEditorTest, TwoEndingsStoreTheTextOnce)
{
    FloatingTableView &view = editing();
    type(view, QStringLiteral("once"));
    FloatingTableCellEditor *editor = view.activeEditor();
    // The calls go through one pointer, so the editor object has to outlive its own ending. After
    // the first commit the second one and the cancel must do nothing, which leaves a single step.
    editor->commit();
    editor->commit();
    editor->cancel();
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    EXPECT_EQ(undo().stepCount(), 1);
}

} // namespace
