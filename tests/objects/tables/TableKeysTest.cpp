/*
 * Sends key, input method and context menu events to a table view and checks selection, stored
 * cells, clipboard and undo steps. A key is either used by the table or passed on to the note's
 * text, and a filter on that text shows which. What a key does depends on whether the table is
 * selected, whether a cell, range or header is selected in it, and whether an editor is open, so
 * most tests set up that state first. The clipboard is shared by the whole process, so the tests
 * fill or clear it before they rely on it.
 */
#include "TableViewFixture.h"
#include "objects/tables/view/TableCellsClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextEdit>

namespace {

// The X11 state bit of Caps Lock.
constexpr quint32 capsLockState = 0x2;

// Records the keys that reach a widget.
class KeysReaching final : public QObject
{
public:
    // Qt drops the filter when this object is destroyed, so a local instance watches only until
    // the end of its scope.
    explicit KeysReaching(QObject *watched) { watched->installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counts presses alone, because one keystroke can also bring a shortcut override and a
        // release. Returning false lets the widget handle the key as usual.
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

// Adds keyboard input and short names for cells to the view fixture. Cells are named by the ids of
// their row and column, so they can be built from the local table and remain valid after the
// stored one changes.
class TableKeysTest : public TableViewTest
{
protected:
    // Presses the key on the table as the keyboard does; what the table leaves goes on to the
    // note's text.
    void press(FloatingTableView &view, int key, Qt::KeyboardModifiers modifiers = {},
               const QString &text = {}, bool repeat = false, quint32 nativeModifiers = 0)
    {
        // Qt's own modifiers have no flag for Caps Lock, so its state can only travel in the
        // native modifiers. The scan code and virtual key stay at zero.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, 0, nativeModifiers, text, repeat);
        QApplication::sendEvent(&view, &event);
    }
    // Whether the table claims the key ahead of the note window's shortcuts (what it leaves
    // goes on to the note's text, which claims keys of its own).
    static bool claims(FloatingTableView &view, int key, Qt::KeyboardModifiers modifiers = {})
    {
        return view.takesShortcut(QKeyEvent(QEvent::ShortcutOverride, key, modifiers));
    }
    static TableFocus bodyOf(const FloatingTable &table, qsizetype row, qsizetype column)
    {
        return TableFocus::body(table.rows[row].id, table.columns[column].id);
    }
    static TableFocus headerOf(const FloatingTable &table, qsizetype column)
    {
        return TableFocus::header(table.columns[column].id);
    }
    // The first pair is the end the range starts from and the second is where it reaches. The
    // first may lie below or to the right of the second.
    static TableSelection rangeOf(const FloatingTable &table, qsizetype r0, qsizetype c0,
                                  qsizetype r1, qsizetype c1)
    {
        return TableSelection::range({bodyOf(table, r0, c0), bodyOf(table, r1, c1)});
    }
    // The table selected on the note with a cell of it selected, as a click leaves it.
    FloatingTableView &focused(const FloatingTable &table, std::optional<TableFocus> cell)
    {
        FloatingTableView &view = show(table);
        // The table is selected before the cell. Passing no cell leaves the table alone selected,
        // which is the state for nudging and for deleting the whole table.
        view.setSelected(true);
        view.setSelectedFocus(cell);
        return view;
    }
    QString editorText(const FloatingTableView &view) const
    {
        // Without an editor this is an empty text, so a failed opening shows up as a wrong value
        // and not as a crash.
        return view.activeEditor() ? view.activeEditor()->textView()->plainText() : QString();
    }
};

TEST_F(TableKeysTest, ArrowsWalkTheCellsWrappingAtTheEndsOfRows)
{
    FloatingTable table = textTable({"A", "B", "C"}, 3);
    struct Case
    {
        const char *what;
        bool showsHeader;
        TableFocus from;
        int key;
        TableFocus to;
    };
    // With three columns, Right from the end of row 0 goes to row 1, column 0. The last row has no
    // successor, so there it returns to its own first column. Left from the first cell goes to the
    // last header cell, or to the end of the same row when the header is hidden. Up and Down stop
    // at the edges instead of wrapping.
    const Case cases[] = {
        {"Right at a row's end", true, bodyOf(table, 0, 2), Qt::Key_Right, bodyOf(table, 1, 0)},
        {"Right on the last cell", true, bodyOf(table, 2, 2), Qt::Key_Right, bodyOf(table, 2, 0)},
        {"Left on the first cell", true, bodyOf(table, 0, 0), Qt::Key_Left, headerOf(table, 2)},
        {"Left, header hidden", false, bodyOf(table, 0, 0), Qt::Key_Left, bodyOf(table, 0, 2)},
        {"Down from the header", true, headerOf(table, 1), Qt::Key_Down, bodyOf(table, 0, 1)},
        {"Up from the top", true, bodyOf(table, 0, 1), Qt::Key_Up, headerOf(table, 1)},
        {"Up, header hidden", false, bodyOf(table, 0, 1), Qt::Key_Up, bodyOf(table, 0, 1)},
        {"Down on the last row", true, bodyOf(table, 2, 1), Qt::Key_Down, bodyOf(table, 2, 1)},
    };
    for (const Case &c : cases) {
        // Only the header flag differs between cases. The ids stay the same, so the cells named
        // before the loop fit every version of the table.
        table.style.showsHeader = c.showsHeader;
        FloatingTableView &view = focused(table, c.from);
        press(view, c.key);
        EXPECT_EQ(view.selection(), TableSelection::cell(c.to)) << c.what;
    }
    // Shift from the header moves as a plain arrow; no range starts there.
    FloatingTableView &view = focused(table, headerOf(table, 0));
    // The last case left the header shown, so there is a header cell to start from.
    press(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), TableSelection::cell(headerOf(table, 1)));
}

TEST_F(TableKeysTest, ModifiedArrowsJumpAndExtendWithinTheBody)
{
    const FloatingTable table = textTable({"A", "B", "C", "D"}, 3);
    FloatingTableView &view = focused(table, bodyOf(table, 1, 3));
    // The cell is already in the last column, so the range cannot grow, but the selection still
    // changes from a cell to a range.
    press(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 3, 1, 3)) << "a one-cell range at the edge";
    press(view, Qt::Key_Left, Qt::ShiftModifier);
    press(view, Qt::Key_Down, Qt::ShiftModifier);
    press(view, Qt::Key_Down, Qt::ShiftModifier);
    // The moving end went left to column 2 and down to row 2, and the second Down found no further
    // row. The starting end is still row 1, column 3.
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 3, 2, 2));
    press(view, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 3, 0, 2)) << "to row 0, never the header";
    // Without Shift the jump starts from the moving end at row 0, column 2, not from the starting
    // end in row 1, and so it lands in row 0.
    press(view, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyOf(table, 0, 0)));
    press(view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyOf(table, 2, 0)));

    // Ctrl+A: every body cell, from the first to the last.
    press(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 0, 2, 3));
}

TEST_F(TableKeysTest, TypingOpensTheEditorAfterTheTextAndSpacePassesOn)
{
    FloatingTable table = textTable({"A"}, 2);
    table.rows[0].cells[0].rawValue = QStringLiteral("ab");
    FloatingTableView &view = focused(table, bodyOf(table, 0, 0));
    // Watches the note's text, which is where a key goes when the table leaves it alone.
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_Space, {}, QStringLiteral(" "));
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_Space});

    press(view, Qt::Key_C, {}, QStringLiteral("c"));
    ASSERT_NE(view.activeEditor(), nullptr);
    // The typed letter is added after the existing "ab" and does not replace it.
    EXPECT_EQ(editorText(view), "abc");
    // With the editor open the table leaves every key to it.
    press(view, Qt::Key_Down);
    press(view, Qt::Key_Delete);
    // Neither key acted on the table: Down did not move the selection, and Delete did not empty
    // the cell, as the "ab" found below confirms.
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyOf(table, 0, 0)));
    EXPECT_FALSE(claims(view, Qt::Key_C, Qt::ControlModifier));
    // Cancelling throws the "abc" away, so the openings that follow start from "ab" again.
    view.activeEditor()->cancel();

    // Return, Enter and F2 open it with the whole text selected.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
        press(view, key);
        ASSERT_NE(view.activeEditor(), nullptr) << key;
        EXPECT_EQ(view.activeEditor()->textView()->textCursor().selectedText(), "ab") << key;
        view.activeEditor()->cancel();
    }

    // A dead key, and the text an input method composes, open it the same way.
    press(view, Qt::Key_Dead_Acute, Qt::AltModifier);
    // The key arrived with Alt held, and that does not keep the editor shut.
    ASSERT_NE(view.activeEditor(), nullptr);
    view.activeEditor()->cancel();
    QInputMethodEvent composedSpace;
    // This is the full-width space, so the test for white space has to cover more than the
    // ordinary one.
    composedSpace.setCommitString(QStringLiteral("\u3000"));
    QApplication::sendEvent(&view, &composedSpace);
    EXPECT_EQ(view.activeEditor(), nullptr) << "composed white space passes on, as a typed space";
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é"));
    // An input method composes only where the widget says it accepts input, so this must be true
    // while a body cell is selected. With no cell selected it turns false, as checked at the end.
    EXPECT_TRUE(view.inputMethodQuery(Qt::ImEnabled).toBool());
    QApplication::sendEvent(&view, &composed);
    EXPECT_EQ(editorText(view), "abé");
    view.activeEditor()->commit();
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "abé");
    EXPECT_EQ(lastStepName(), "Edit Table Cell");

    // Ctrl and Meta chords are not typing.
    note.keys.clear();
    press(view, Qt::Key_E, Qt::MetaModifier, QStringLiteral("e"));
    EXPECT_EQ(view.activeEditor(), nullptr);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_E});
    view.setSelectedFocus(std::nullopt);
    EXPECT_FALSE(view.inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(TableKeysTest, TheMenuKeyOpensTheFocusedCellsMenu)
{
    FloatingTable table = textTable({"A", "B"}, 3);
    FloatingTableView &view = focused(table, bodyOf(table, 2, 1));
    // Where a keyboard's context menu and an input method's window open.
    const QRect cell = view.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QMenu *shown = nullptr;
    // Catches the menu instead of opening it. The test therefore holds the menu and deletes it at
    // the end.
    view.popUpMenu = [&shown](QMenu *menu, const QPoint &) { shown = menu; };
    QContextMenuEvent event(QContextMenuEvent::Keyboard, cell.center(),
                            view.mapToGlobal(cell.center()));
    QApplication::sendEvent(&view, &event);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(titles(*shown).contains("Row"));
    // The last cell was chosen so that a menu opened for some other cell would show here as a
    // changed selection.
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyOf(table, 2, 1)));
    delete shown;
}

TEST_F(TableKeysTest, TheTableClaimsItsKeysAheadOfTheWindowsShortcuts)
{
    // No cell is selected, and the table claims the keys all the same. Claiming only keeps the
    // window's shortcuts away; whether the table then uses the key is decided when it is pressed.
    FloatingTableView &view = focused(textTable({"A"}, 1), std::nullopt);
    for (const int key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_A, Qt::Key_D, Qt::Key_R})
        EXPECT_TRUE(claims(view, key, Qt::ControlModifier)) << key;
    for (const int key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter,
                          Qt::Key_F2, Qt::Key_Left, Qt::Key_Up})
        EXPECT_TRUE(claims(view, key)) << key;
    EXPECT_TRUE(claims(view, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier));
    // Chords the table has no use for stay free for the window, and so does a known letter once
    // Shift is added to Ctrl.
    EXPECT_FALSE(claims(view, Qt::Key_Z, Qt::ControlModifier));
    EXPECT_FALSE(claims(view, Qt::Key_W, Qt::ControlModifier));
    EXPECT_FALSE(claims(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
}

TEST_F(TableKeysTest, OnlyCtrlAloneMakesALetterAShortcutCapsLockOrNot)
{
    FloatingTable table = textTable({"A", "B"}, 1);
    table.rows[0].cells[0].rawValue = QStringLiteral("copied");
    FloatingTableView &view = focused(table, bodyOf(table, 0, 0));
    for (const Qt::KeyboardModifiers chord :
         {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::MetaModifier),
          Qt::ControlModifier | Qt::AltModifier}) {
        // Cleared before every chord, so a copy made by one of them cannot be hidden by, or
        // mistaken for, an earlier text.
        QGuiApplication::clipboard()->clear();
        press(view, Qt::Key_C, chord);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "") << chord;
    }
    // The text is a capital letter here and the Caps Lock bit is set, but the only modifier Qt
    // reports is Ctrl, so it still copies.
    press(view, Qt::Key_C, Qt::ControlModifier, QStringLiteral("C"), false, capsLockState);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "copied");

    // Nothing selected: Ctrl+C is the note's.
    view.setSelectedFocus(std::nullopt);
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_C});
}

TEST_F(TableKeysTest, DeleteEmptiesWhatIsSelectedOrAsksToDeleteTheTable)
{
    // The last argument fills the body cells with their own position, such as r0c1, so an emptied
    // or untouched cell can be recognised.
    FloatingTable table = textTable({"A", "B"}, 2, true);
    // A format on one cell of the later range shows that clearing a range resets the whole cell
    // and not only its text.
    table.rows[1].cells[1].format = TableCellFormat::integer();
    FloatingTableView &view = focused(table, bodyOf(table, 0, 0));
    press(view, Qt::Key_Backspace);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "");
    EXPECT_EQ(lastStepName(), "Clear Table Cell");

    view.setSelectedFocus(headerOf(table, 1));
    press(view, Qt::Key_Delete);
    EXPECT_EQ(storedTable(table.id).columns[1].title, "");
    EXPECT_EQ(lastStepName(), "Edit Table Header");

    // The range runs from right to left, and both of its cells must be emptied regardless.
    view.setSelection(rangeOf(table, 1, 1, 1, 0));
    press(view, Qt::Key_Delete);
    const FloatingTable cleared = storedTable(table.id);
    EXPECT_EQ(cellText(cleared, 1, 0), "");
    EXPECT_EQ(cleared.rows[1].cells[1], TableCell());
    EXPECT_EQ(lastStepName(), "Clear Table Cells");

    // Held with a modifier or Caps Lock it does nothing, and the note's text does not get it
    // either (it would delete the selected table).
    const int steps = undo().stepCount();
    view.setSelectedFocus(bodyOf(table, 0, 1));
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_Delete, Qt::ShiftModifier);
    press(view, Qt::Key_Backspace, {}, {}, false, capsLockState);
    // Delete on the number pad comes with a modifier of its own, which is enough to make it do
    // nothing.
    press(view, Qt::Key_Delete, Qt::KeypadModifier);
    // Closes any step still being gathered, so a change made by mistake would be counted.
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 1), "r0c1");
    EXPECT_TRUE(note.keys.isEmpty());
    // On a table that is not selected it is the note's, whatever cell is selected.
    view.setSelected(false);
    press(view, Qt::Key_Delete);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_Delete});
    EXPECT_EQ(cellText(storedTable(table.id), 0, 1), "r0c1");

    // The table alone selected: it asks before it goes.
    view.setSelected(true);
    view.setSelectedFocus(std::nullopt);
    int asked = 0;
    // Stands in for the question to the user and answers no at once, so the table has to survive.
    view.askToDeleteTable = [&asked](std::function<void(bool)> answer) {
        ++asked;
        answer(false);
    };
    press(view, Qt::Key_Backspace);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(hosting().records().size(), 1);
}

TEST_F(TableKeysTest, CtrlXCopiesThenEmptiesInOneStep)
{
    FloatingTable table = textTable({"Title"}, 1, true);
    FloatingTableView &view = focused(table, headerOf(table, 0));
    press(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Title");
    EXPECT_EQ(storedTable(table.id).columns[0].title, "");
    EXPECT_EQ(lastStepName(), "Edit Table Header");
    // Copying registers nothing, so the cut is the single step made by emptying the title.
    EXPECT_EQ(undo().stepCount(), 1);

    view.setSelectedFocus(bodyOf(table, 0, 0));
    press(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "r0c0");
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "");
    EXPECT_EQ(lastStepName(), "Clear Table Cell");
}

TEST_F(TableKeysTest, CtrlVPastesCellDataCellsOfTextOrOneValueWithItsLinks)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = focused(table, bodyOf(table, 1, 1));
    // Puts the data on the clipboard, presses Ctrl+V and returns the table as stored afterwards.
    // The clipboard takes ownership of the data, which is why the pointer is released.
    const auto pasted = [&](std::unique_ptr<QMimeData> data) {
        QGuiApplication::clipboard()->setMimeData(data.release());
        press(view, Qt::Key_V, Qt::ControlModifier);
        return storedTable(table.id);
    };
    auto grid = std::make_unique<QMimeData>();
    // Tabs separate columns and line breaks separate rows, so this is a block of two by two.
    grid->setText(QStringLiteral("1\t2\n3\t4"));
    // The range starts at the bottom right. Pasting from there would leave room for one value
    // only; from the top left all four fit.
    view.setSelection(rangeOf(table, 1, 1, 0, 0));
    FloatingTable now = pasted(std::move(grid));
    EXPECT_EQ(cellText(now, 0, 0), "1") << "from the range's top-left cell";
    EXPECT_EQ(cellText(now, 1, 1), "4");
    EXPECT_EQ(lastStepName(), "Paste Table Cells");

    // One value keeps its links only when the rich text is exactly that value.
    auto linked = std::make_unique<QMimeData>();
    linked->setText(QStringLiteral("site"));
    linked->setHtml(QStringLiteral("<a href=\"https://example.com\">site</a>"));
    view.setSelectedFocus(bodyOf(table, 1, 0));
    now = pasted(std::move(linked));
    EXPECT_EQ(cellText(now, 1, 0), "site");
    // The link covers the four letters of "site", from 0 to 4.
    EXPECT_EQ(now.rows[1].cells[0].hyperlinks,
              (QList<TextHyperlink>{{0, 4, QStringLiteral("https://example.com")}}));
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    auto other = std::make_unique<QMimeData>();
    other->setText(QStringLiteral("word"));
    // The rich text reads "other words" while the plain text is "word", so the link cannot be
    // placed. The plain text is stored, and the link from the previous paste goes as well.
    other->setHtml(QStringLiteral("<a href=\"https://example.com\">other words</a>"));
    now = pasted(std::move(other));
    EXPECT_EQ(cellText(now, 1, 0), "word");
    EXPECT_FALSE(now.rows[1].cells[0].hyperlinks);

    // The table's own cell data goes first.
    auto cells = std::make_unique<QMimeData>();
    cells->setText(QStringLiteral("ignored"));
    // Both kinds of data are offered together, and the plain text must lose to the table's own
    // format.
    cells->setData(TableCellsClipboard::format,
                   TableCellsClipboard::encode({{TableCell{QStringLiteral("=1+1")}}}));
    now = pasted(std::move(cells));
    EXPECT_EQ(cellText(now, 1, 0), "=1+1");

    // Not into a header: the key goes on.
    view.setSelectedFocus(headerOf(table, 0));
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_V});
}

TEST_F(TableKeysTest, CtrlDAndCtrlRFillARangeAndAreTheTablesWithoutOne)
{
    FloatingTable table = textTable({"A", "B", "C"}, 4, true);
    // The leading row gets a format in one column and a formula in the other, so the fill has to
    // carry both.
    table.rows[1].cells[1].format = TableCellFormat::percent(0);
    table.rows[1].cells[2].rawValue = QStringLiteral("=A2");
    FloatingTableView &view = focused(table, std::nullopt);
    // Anchored at the bottom: the range's top row still leads.
    view.setSelection(rangeOf(table, 3, 1, 1, 2));
    press(view, Qt::Key_D, Qt::ControlModifier);
    FloatingTable filled = storedTable(table.id);
    // Whole cells are compared in column 1, so the format counts as well. The formula is repeated
    // as written: "=A2" stays "=A2" in rows 2 and 3 and is not shifted with the row.
    for (qsizetype row = 2; row <= 3; ++row) {
        EXPECT_EQ(filled.rows[row].cells[1], filled.rows[1].cells[1]) << row;
        EXPECT_EQ(cellText(filled, row, 2), "=A2") << row;
    }
    // Row 0 lies above the range and must not be taken as the source or changed.
    EXPECT_EQ(cellText(filled, 0, 1), "r0c1");
    EXPECT_EQ(lastStepName(), "Fill Table Down");

    // Three cells of the top row, where the leftmost one fills the two to its right.
    view.setSelection(rangeOf(table, 0, 0, 0, 2));
    press(view, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(cellText(storedTable(table.id), 0, 2), "r0c0");
    EXPECT_EQ(lastStepName(), "Fill Table Right");

    // A single cell fills nothing, and the key is used up all the same.
    const int steps = undo().stepCount();
    view.setSelectedFocus(bodyOf(table, 0, 0));
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_D, Qt::ControlModifier);
    press(view, Qt::Key_R, Qt::ControlModifier);
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps);
    EXPECT_TRUE(note.keys.isEmpty());
}

TEST_F(TableKeysTest, ArrowsWithoutACellNudgeTheTableWithinTheNote)
{
    FloatingTable table = textTable({"A"}, 1);
    const Size size{table.width, 100};
    // Asking for a place far outside gives back the smallest x and y that the host allows for a
    // table of this size.
    const Point limits = hosting().clampedOrigin({-1000, -1000}, size);
    table.x = 100;
    // Leaves 4 points of room above the table, less than the 10 that Shift asks for.
    table.y = limits.y + 4;
    FloatingTableView &view = focused(table, std::nullopt);
    press(view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(storedTable(table.id).y, limits.y) << "10 asked, 4 there";
    EXPECT_EQ(view.frame().minY(), limits.y);
    EXPECT_EQ(lastStepName(), "Move Table");
    press(view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(storedTable(table.id).x, 101) << "Ctrl, Alt and Meta do not change the step";
    press(view, Qt::Key_Up);
    endHostingUndoStep();
    // The two steps are the move up and the move right. The last Up started at the limit, moved
    // nothing and registered nothing.
    EXPECT_EQ(undo().stepCount(), 2) << "nothing at a limit";

    // Held down: the first press is the one step; Undo goes back to where the key went down,
    // Redo to where it came up.
    press(view, Qt::Key_Down);
    for (int i = 0; i < 20; ++i) {
        // The step is closed after every repeat, as could happen while a key is held. The repeats
        // must still join the first press and not register steps of their own.
        press(view, Qt::Key_Down, {}, {}, true);
        endHostingUndoStep();
    }
    // One press and twenty repeats, each of one point, make 21. The count goes from two steps to
    // three.
    EXPECT_EQ(storedTable(table.id).y, limits.y + 21);
    EXPECT_EQ(undo().stepCount(), 3);
    EXPECT_EQ(undo().undoActionName(), "Move Table");
    undo().undo();
    // A single undo covers the whole run of 21 points and not just the last repeat.
    EXPECT_EQ(storedTable(table.id).y, limits.y);
    undo().redo();
    EXPECT_EQ(storedTable(table.id).y, limits.y + 21);

    // Not selected, the arrows move the caret of the text.
    view.setSelected(false);
    KeysReaching note(&textEditOf(*text));
    press(view, Qt::Key_Down);
    EXPECT_EQ(note.keys, QList<int>{Qt::Key_Down});
}

} // namespace
