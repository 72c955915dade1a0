// A table view brought in line with its note: the note's new colours and font, and records
// that move or take away the cell being edited.
#include "../../model/tables/TableFormulaFixture.h"
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewColours.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"

#include <QtGui/QTextCharFormat>

namespace {

using TableRelayoutTest = TableViewTest;

// The editor's rectangle in view coordinates.
QRectF editorRect(const FloatingTableView &view)
{
    // Subtracting the frame's place in the widget leaves a rectangle that can be compared between
    // two moments. The editor pointer is not checked here, so callers must have made sure that one
    // is open.
    return QRectF(view.activeEditor()->geometry()).translated(-view.frameInWidget().topLeft());
}

// Everything is first put wrong on purpose, then one refresh must put all of it right. Each value
// that was spoiled differs from the expected one, so a part left out by the refresh fails its own
// check.
TEST_F(TableRelayoutTest, TheNotesNewLookRefitsAndRestylesTheTableAndItsEditor)
{
    const PinnedTableEnvironment english("en_US");
    FloatingTable table = textTable({"Name", "Cost"}, 2);
    table.columns[1].type = ColumnType::number;
    // 3/2 is shown with a decimal separator, so the text tells which locale made it: 1.5 in
    // English, 1,5 in German.
    table.rows[0].cells[1].rawValue = QStringLiteral("=3/2");
    FloatingTableView &view = show(table);
    view.setSelected(true);
    FloatingTableToolbar *toolbar = view.toolbar();
    ASSERT_NE(toolbar, nullptr);
    const QRect toolbarPlace = toolbar->geometry();
    const TableFocus header = TableFocus::header(table.columns[0].id);
    view.openCellEditor(header, true, nullptr, *view.cellRect(header));
    ASSERT_NE(view.activeEditor(), nullptr);
    const QRectF editorPlace = editorRect(view);
    EXPECT_EQ(view.cachedDisplayText(0, 1), "1.5");

    // Out of place and out of date: the height, the toolbar, the editor, the display texts.
    const Rect fitted = view.frame();
    // Only the height is changed, by 90; position and width stay, so comparing with the fitted
    // frame tests the refitting of the height.
    view.setFrame(Rect(fitted.minX(), fitted.minY(), fitted.width(), fitted.height() + 90));
    toolbar->move(toolbarPlace.topLeft() + QPoint(40, 40));
    view.activeEditor()->setGeometry(0, 0, 20, 10);
    // Pinned while the English one is still in scope; the two are undone in reverse order when the
    // test ends.
    const PinnedTableEnvironment german("de_DE");
    EXPECT_EQ(view.cachedDisplayText(0, 1), "1.5") << "the grid outlives a change of locale";
    CellEditorTextView *editing = view.activeEditor()->textView();
    editing->applyStyle(QFont(QStringLiteral("Serif"), 30, QFont::Light), Qt::green);
    setNoteTextColor(*text, QColor(0x20, 0x30, 0x60));
    setNotePaperColor(*text, QColor(0xf4, 0xe8, 0xc8));

    hosting().refreshFloatingTableAppearance();
    EXPECT_EQ(view.cachedDisplayText(0, 1), "1,5");
    EXPECT_EQ(view.frame(), fitted);
    EXPECT_EQ(toolbar->geometry(), toolbarPlace);
    EXPECT_EQ(editorRect(view), editorPlace);
    // Read after the refresh, so that the expected colours already come from the note's new text
    // and paper colours.
    const TablePalette palette = view.tablePalette();
    EXPECT_EQ(toolbar->tablePalette(), palette);
    EXPECT_EQ(editing->hyperlinkPaperColor(), palette.surfaceFill.toQColor());
    EXPECT_EQ(editing->palette().color(QPalette::Text), palette.bodyText.toQColor());
    const QFont font = editing->document()->defaultFont();
    const QFont semibold = view.objectFont(13, QFont::DemiBold);
    EXPECT_EQ(font.family(), semibold.family());
    EXPECT_EQ(font.pointSizeF(), semibold.pointSizeF());
    EXPECT_EQ(font.weight(), QFont::DemiBold) << "a header is edited in semibold";
}

TEST_F(TableRelayoutTest, AnOpenEditorFollowsItsCellAndIsStoredWhenTheCellGoes)
{
    const FloatingTable table = textTable({"A", "B"}, 2, true);
    FloatingTableView &view = show(table);
    const TableFocus cell = TableFocus::body(table.rows[1].id, table.columns[1].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    ASSERT_NE(view.activeEditor(), nullptr);
    const QRectF before = editorRect(view);

    // A row above it pushes it one row down.
    FloatingTable grown = table;
    // The empty row gets two cells to match the two columns. The edited cell is known by its ids,
    // so it is still the same cell although its row index goes from 1 to 2.
    grown.rows.prepend(FloatingTable::emptyRow(2));
    view.setRecord(grown);
    ASSERT_NE(view.activeEditor(), nullptr);
    const double rowHeight = view.currentLayout().rowHeight;
    // One row was put above, so the editor must be exactly one row height lower, with its size and
    // horizontal place unchanged.
    EXPECT_EQ(editorRect(view), before.translated(0, rowHeight));

    // Its column goes: the editor ends, and nothing is stored for the vanished cell.
    view.activeEditor()->textView()->setPlainText(QStringLiteral("typed"));
    FloatingTable narrowed = grown;
    // The column is taken out of the list and out of each row, so that rows and columns still
    // agree. It is the last one, the column being edited.
    narrowed.columns.removeLast();
    for (TableRow &row : narrowed.rows)
        row.cells.removeLast();
    view.setRecord(narrowed);
    EXPECT_EQ(view.activeEditor(), nullptr);
    // Equality with the record just handed over shows that the typed text was not written into
    // some neighbouring cell, and the empty undo history shows that no edit was made of it.
    EXPECT_EQ(view.record(), narrowed);
    EXPECT_FALSE(undo().canUndo());
}

} // namespace
