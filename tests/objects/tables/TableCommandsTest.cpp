/*
 * Exercises the commands of a table view: editing the focused cell, copying and pasting, style
 * switches, duplicating, deleting and the toolbar menus. Commands are called on the view or
 * triggered through its menus, and the outcome is read from the stored records, the clipboard and
 * the name and number of undo steps. Pasting has two routes with different rules: plain text is
 * cut to fit, while encoded cell data is taken within the limits or refused whole. Steps are
 * closed by hand where edits made one after another have to be counted apart.
 */
#include "TableViewFixture.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "objects/tables/view/TableCellsClipboard.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

using TableCommandsTest = TableViewTest;

// Takes its ids from the record that is passed in. Rows added by a paste are missing from an older
// copy, so later calls pass a newer record.
TableFocus bodyOf(const FloatingTable &table, qsizetype row, qsizetype column)
{
    return TableFocus::body(table.rows[row].id, table.columns[column].id);
}

// Carries the cells in the table's own format alone, with no plain text beside it, so a paste
// can't fall back on text. The caller owns the data; a dereferenced temporary lives until the
// paste call has returned.
std::unique_ptr<QMimeData> cellData(const QList<QList<TableCell>> &rows)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(TableCellsClipboard::format, TableCellsClipboard::encode(rows));
    return data;
}

// Each text is the prefix followed by row and column: prefix "p" with 3 rows and 3 columns runs
// from "p00" to "p22". The prefix must hold no percent placeholders, since the later arg() calls
// would fill those in as well.
QList<QList<TableCell>> cellsOf(int rows, int columns, const QString &prefix)
{
    QList<QList<TableCell>> made;
    for (int r = 0; r < rows; ++r) {
        QList<TableCell> row;
        for (int c = 0; c < columns; ++c)
            row.append(TableCell{QStringLiteral("%1%2%3").arg(prefix).arg(r).arg(c)});
        made.append(row);
    }
    return made;
}

TEST_F(TableCommandsTest, EditCellOpensTheActiveCellOrTheFirstOne)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 3);
    FloatingTableView &view = show(table);
    // Nothing is selected yet, so the first body cell is opened, not a header.
    view.editFocusedCell();
    ASSERT_NE(view.activeEditor(), nullptr);
    EXPECT_EQ(view.activeEditor()->focus(), bodyOf(table, 0, 0));
    view.setSelectedFocus(TableFocus::header(table.columns[2].id));
    view.editFocusedCell();
    EXPECT_EQ(view.activeEditor()->focus(), TableFocus::header(table.columns[2].id));
    // The second corner of the range is the active cell, so the keyboard opens (2, 1) and not (0,
    // 0).
    view.setSelection(TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 2, 1)}));
    view.activateFromKeyboard(false);
    EXPECT_EQ(view.activeEditor()->focus(), bodyOf(table, 2, 1));

    FloatingTable empty = textTable({"A"}, 0);
    FloatingTableView &none = show(empty);
    // Without rows there is no first body cell, and the header is not taken in its place.
    none.editFocusedCell();
    EXPECT_EQ(none.activeEditor(), nullptr);
}

TEST_F(TableCommandsTest, CopyingARangePutsItsTextAndItsStoredCells)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    table.rows[0].cells[0].rawValue = QStringLiteral("2");
    // Column A holds 2, so this shows 6. The copied text carries the shown value and the cell data
    // carries the formula.
    table.rows[0].cells[1].rawValue = QStringLiteral("=A*3");
    table.rows[1].cells[0].rawValue = QStringLiteral("x");
    // Makes the second row shorter than the table is wide. The copy fills the gap: an empty field
    // after the tab in the text and a default cell in the data.
    table.rows[1].cells.resize(1);
    FloatingTableView &view = show(table);
    view.setSelection(TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 1, 1)}));
    view.copySelection();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "2\t6\nx\t");
    const auto rows = TableCellsClipboard::decode(copied->data(TableCellsClipboard::format));
    // The decoded rows are optional, so their presence and number are settled before they are
    // indexed.
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ((*rows)[0][1].rawValue, "=A*3");
    EXPECT_EQ((*rows)[1].size(), 2);
    EXPECT_EQ((*rows)[1][1], TableCell());

    // A header corner: no bounds, an empty text and no cells.
    view.setSelection(
        TableSelection::range({TableFocus::header(table.columns[0].id), bodyOf(table, 1, 1)}));
    view.copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(TableCellsClipboard::format));

    // A single selected header copies its title.
    view.setSelectedFocus(TableFocus::header(table.columns[1].id));
    view.copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "B");
}

TEST_F(TableCommandsTest, StyleSwitchesAreNamedStepsEachTime)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    view.toggleTotalRow();
    EXPECT_EQ(lastStepName(), "Change Table Total Row");
    // The second switch brings the first style back, yet it is a step of its own. The two are
    // neither merged nor cancelled out, so the count is 2 while the style equals the original.
    view.toggleTotalRow();
    EXPECT_EQ(lastStepName(), "Change Table Total Row");
    EXPECT_EQ(undo().stepCount(), 2);
    EXPECT_EQ(storedTable(table.id).style, table.style);
    view.toggleGridLines();
    EXPECT_EQ(lastStepName(), "Change Table Grid Lines");
    view.toggleHeaderRow();
    EXPECT_EQ(lastStepName(), "Change Table Header");
    view.toggleCompactSpacing();
    EXPECT_EQ(lastStepName(), "Change Table Spacing");
}

TEST_F(TableCommandsTest, ADuplicateHasFreshIdsItsOwnFootnoteAndSits24Further)
{
    FloatingTable table = textTable({"A", "B"}, 2, true);
    table.x = 100;
    table.y = 50;
    FloatingTableView &view = show(table);
    // The table has no footnote yet, so this creates one, whose id the view then reports.
    view.toggleFootnote();
    ASSERT_TRUE(view.footnoteID());
    footnotes.setFootnoteText(*view.footnoteID(), QStringLiteral("note"));
    // Closes the footnote's step, so that undoing the duplicate later takes back the duplicate
    // alone.
    endHostingUndoStep();
    view.duplicateTable();
    EXPECT_EQ(lastStepName(), "Duplicate Table");
    const QList<FloatingTable> tables = hosting().records();
    ASSERT_EQ(tables.size(), 2);
    const FloatingTable &copy = tables[1];
    // Both coordinates move by 24: 100 becomes 124 and 50 becomes 74.
    EXPECT_EQ(copy.x, 124);
    EXPECT_EQ(copy.y, 74);
    EXPECT_NE(copy.id, table.id);
    EXPECT_NE(copy.columns[0].id, table.columns[0].id);
    EXPECT_NE(copy.rows[1].id, table.rows[1].id);
    EXPECT_EQ(cellText(copy, 1, 1), "r1c1");
    // The creation time is carried over, unlike the ids.
    EXPECT_EQ(copy.createdAt, tables[0].createdAt);
    ASSERT_TRUE(copy.footnoteID);
    // The copy gets a footnote of its own with the same text. With a shared id, editing one note
    // would change the other.
    EXPECT_NE(copy.footnoteID, view.footnoteID());
    EXPECT_EQ(footnotes.footnoteText(*copy.footnoteID), "note");
    undo().undo();
    EXPECT_EQ(hosting().records().size(), 1);
}

TEST_F(TableCommandsTest, DeletingAsksOnlyWhenAFootnoteGoesToo)
{
    const FloatingTable plain = textTable({"A"}, 1);
    FloatingTableView &view = show(plain);
    // Asked only about objects that take something with them, and refused.
    int asked = 0;
    // Stands in for the question to the user; returning false stops the deletion. It agrees to
    // anything without a footnote and counts the rest.
    floatingSelection(*text).confirmFloatingObjectDeletion = [&asked](const auto &statuses) {
        const bool attached = std::any_of(statuses.cbegin(), statuses.cend(),
                                          [](const auto &status) { return status.hasFootnote; });
        asked += attached ? 1 : 0;
        return !attached;
    };
    view.deleteTable();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(hosting().records().isEmpty());
    EXPECT_EQ(lastStepName(), "Delete Table");

    FloatingTable noted = textTable({"A"}, 1);
    // An id with no text behind it is enough for the table to count as having a footnote.
    noted.footnoteID = QUuid::createUuid();
    show(noted).deleteTable();
    EXPECT_EQ(asked, 1);
    // The first table is gone already, so the one record left is the table whose deletion was
    // refused.
    EXPECT_EQ(hosting().records().size(), 1);
}

TEST_F(TableCommandsTest, TheToolbarsDeleteAsksFirstWhenNothingElseWould)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    std::function<void(bool)> answer;
    // Keeps the answer function instead of calling it, so the test decides when and how the
    // question is answered.
    view.askToDeleteTable = [&answer](std::function<void(bool)> given) {
        answer = given;
    };
    view.confirmDeleteTable();
    ASSERT_TRUE(answer);
    answer(false);
    // A refused question leaves the table in place, and the command can be given again.
    EXPECT_EQ(hosting().records().size(), 1);
    view.confirmDeleteTable();
    answer(true);
    EXPECT_TRUE(hosting().records().isEmpty());

    // The window's own alert: "Delete" goes on.
    FloatingTableView &other = show(textTable({"B"}, 1));
    // This view has no askToDeleteTable handler, so the question comes as a message box under the
    // fixture's area. The call returns while the box is open, which is what lets the test find it
    // and press its button.
    other.confirmDeleteTable();
    auto *alert = area.findChild<QMessageBox *>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Delete table?");
    QPushButton *remove = nullptr;
    // The button is looked up by its label, so the test doesn't depend on the order of the
    // buttons.
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == "Delete")
            remove = static_cast<QPushButton *>(button);
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_TRUE(hosting().records().isEmpty());
}

TEST_F(TableCommandsTest, TheAlignMenuAlignsEveryColumnOrTheActiveOnesColumn)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    // Made without a parent, so the test has to own the menu and free it.
    std::unique_ptr<QMenu> all(view.makeAlignMenu(nullptr));
    EXPECT_EQ(titles(*all), (QStringList{"Left", "Center", "Right"}));
    // With nothing selected the choice goes to both columns.
    item(*all, "Center")->trigger();
    EXPECT_EQ(lastStepName(), "Align Table Columns");
    for (const TableColumn &column : storedTable(table.id).columns)
        EXPECT_EQ(column.alignment, ColumnAlignment::center);

    // The active cell is the range's second corner in column 1. So "Right" changes that column
    // alone, although the range covers both, and column 0 stays centred.
    view.setSelection(TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 1, 1)}));
    std::unique_ptr<QMenu> one(view.makeAlignMenu(nullptr));
    item(*one, "Right")->trigger();
    EXPECT_EQ(lastStepName(), "Align Table Column");
    EXPECT_EQ(storedTable(table.id).columns[0].alignment, ColumnAlignment::center);
    EXPECT_EQ(storedTable(table.id).columns[1].alignment, ColumnAlignment::trailing);
}

TEST_F(TableCommandsTest, TheSortStyleAndMoreMenusListWhatTheTableHas)
{
    // An empty title is listed by its position as "Column 2", while a title of spaces is listed as
    // it stands.
    FloatingTable table = textTable({"Item", "", "   "}, 1);
    table.style.showsHeader = false;
    FloatingTableView &view = show(table);
    std::unique_ptr<QMenu> sort(view.makeSortMenu(nullptr));
    EXPECT_EQ(titles(*sort), (QStringList{"Item", "Column 2", "   "}));
    // A column's entry opens a submenu with the two directions instead of sorting at once.
    EXPECT_EQ(titles(*sort->actions()[0]->menu()), (QStringList{"Ascending", "Descending"}));

    std::unique_ptr<QMenu> style(view.makeStyleMenu(nullptr));
    EXPECT_EQ(titles(*style),
              (QStringList{"Compact Spacing", "Show Grid Lines", "Show Header Row", "Total Row"}));
    // The check marks follow the current style: the header was hidden above, so its entry is
    // unchecked until it is triggered.
    EXPECT_FALSE(item(*style, "Show Header Row")->isChecked());
    EXPECT_TRUE(item(*style, "Show Grid Lines")->isChecked());
    item(*style, "Show Header Row")->trigger();
    EXPECT_TRUE(storedTable(table.id).style.showsHeader);

    std::unique_ptr<QMenu> more(view.makeMoreMenu(nullptr));
    EXPECT_EQ(titles(*more), (QStringList{"Duplicate Table", "-", "Copy Table", "Copy as Markdown",
                                          "Export CSV…", "-", "Color", "-", "Delete Table"}));
    view.addColumnFromToolbar();
    // The new column is added behind the existing three and has an empty title.
    EXPECT_EQ(storedTable(table.id).columns.size(), 4);
    EXPECT_EQ(storedTable(table.id).columns[3].title, "");
}

TEST_F(TableCommandsTest, TabSeparatedTextAtAHeaderSetsTitlesThenRows)
{
    const FloatingTable table = textTable({"X", "Y"}, 1);
    FloatingTableView &view = show(table);
    // The first line fills the titles from the given column on, and the next line goes to row 0.
    // The carriage return and line feed count as one break, so no empty row comes between them.
    view.pasteText(QStringLiteral("a\tb\r\nc\td"), TableFocus::header(table.columns[0].id));
    const FloatingTable pasted = storedTable(table.id);
    EXPECT_EQ(pasted.columns[0].title, "a");
    EXPECT_EQ(pasted.columns[1].title, "b");
    EXPECT_EQ(cellText(pasted, 0, 0), "c");
    EXPECT_EQ(cellText(pasted, 0, 1), "d");
    EXPECT_EQ(lastStepName(), "Paste Table Cells");
    EXPECT_EQ(undo().stepCount(), 1);

    // Into the body: long fields cut, rows added, a single line without a tab still a step.
    view.pasteText(QString(1200, u'z') + "\n1\n2", bodyOf(pasted, 0, 1));
    endHostingUndoStep();
    const FloatingTable grown = storedTable(table.id);
    EXPECT_EQ(cellText(grown, 0, 1).size(), 1000);
    EXPECT_EQ(grown.rows.size(), 3);
    EXPECT_EQ(cellText(grown, 2, 1), "2");
    view.pasteText(QStringLiteral("same"), bodyOf(grown, 2, 0));
    endHostingUndoStep();
    view.pasteText(QStringLiteral("same"), bodyOf(grown, 2, 0));
    endHostingUndoStep();
    // The header paste is step 1, the body paste step 2 and the two pastes of "same" steps 3 and
    // 4, so repeating a paste counts even though the text stays the same.
    EXPECT_EQ(undo().stepCount(), 4);
    // An unknown row gives the text no place to go, and the count stays at 4.
    view.pasteText(QStringLiteral("x"), TableFocus::body(QUuid::createUuid(), table.columns[0].id));
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), 4);
}

TEST_F(TableCommandsTest, TextLongerThanTenMillionBytesBeeps)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    // An "a" takes one byte in UTF-8, so this is a single byte over the limit. The whole text is
    // refused with a beep and no step.
    view.pasteText(QString(10'000'001, u'a'), bodyOf(table, 0, 0));
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(TableCommandsTest, CellDataPastesWholeWithinTheTableOrNotAtAll)
{
    FloatingTable table = textTable({"A", "B", "C"}, 2);
    // Gives the last column a type that can't hold links, for the linked cells further down.
    table.columns[2].type = ColumnType::number;
    FloatingTableView &view = show(table);
    // Three rows from the last row: two more rows.
    EXPECT_TRUE(view.pasteTableCells(*cellData(cellsOf(3, 3, "p")), bodyOf(table, 1, 0)));
    EXPECT_EQ(storedTable(table.id).rows.size(), 4);
    EXPECT_EQ(cellText(storedTable(table.id), 3, 2), "p22");
    EXPECT_EQ(lastStepName(), "Paste Table Cells");
    // From the second-to-last column the rest of each row is dropped.
    EXPECT_TRUE(view.pasteTableCells(*cellData(cellsOf(1, 3, "q")), bodyOf(view.record(), 0, 1)));
    EXPECT_EQ(cellText(storedTable(table.id), 0, 1), "q00");
    EXPECT_EQ(cellText(storedTable(table.id), 0, 2), "q01");

    // Links stay in a text column only, and never with a formula.
    QList<QList<TableCell>> linked = {
        {TableCell{QStringLiteral("web"),
                   {},
                   QList<TextHyperlink>{{0, 3, QStringLiteral("https://a.example")}}},
         TableCell{QStringLiteral("=1"),
                   {},
                   QList<TextHyperlink>{{0, 2, QStringLiteral("https://a.example")}}},
         TableCell{QStringLiteral("4"),
                   {},
                   QList<TextHyperlink>{{0, 1, QStringLiteral("https://a.example")}}}}};
    // The three cells meet a text column, a text column with a formula in it and a number column,
    // so one link out of three is kept.
    EXPECT_TRUE(view.pasteTableCells(*cellData(linked), bodyOf(view.record(), 0, 0)));
    const FloatingTable stored = storedTable(table.id);
    const QList<TableCell> &row = stored.rows[0].cells;
    EXPECT_TRUE(row[0].hyperlinks.has_value());
    EXPECT_FALSE(row[1].hyperlinks.has_value());
    EXPECT_FALSE(row[2].hyperlinks.has_value());

    // Refused whole: a row of 13 cells, a text of 1,200 characters, a header target, none.
    const int steps = undo().stepCount();
    EXPECT_FALSE(view.pasteTableCells(*cellData(cellsOf(1, 13, "w")), bodyOf(view.record(), 0, 0)));
    // Cell data is not shortened to fit: one text that is too long turns down the whole paste.
    EXPECT_FALSE(view.pasteTableCells(*cellData({{TableCell{QString(1200, u'x')}}}),
                                      bodyOf(view.record(), 0, 0)));
    EXPECT_FALSE(view.pasteTableCells(*cellData(cellsOf(1, 1, "h")),
                                      TableFocus::header(table.columns[0].id)));
    EXPECT_FALSE(view.pasteTableCells(QMimeData(), bodyOf(view.record(), 0, 0)));
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps);
}

TEST_F(TableCommandsTest, CellDataStopsAtRow200)
{
    const FloatingTable table = textTable({"A"}, 200);
    FloatingTableView &view = show(table);
    // Starts in the last row of a full table, so "e00" is written and the other two rows are
    // dropped. The paste still reports success, because part of it was stored.
    EXPECT_TRUE(view.pasteTableCells(*cellData(cellsOf(3, 1, "e")), bodyOf(table, 199, 0)));
    const FloatingTable pasted = storedTable(table.id);
    EXPECT_EQ(pasted.rows.size(), 200);
    EXPECT_EQ(cellText(pasted, 199, 0), "e00");
}

} // namespace
