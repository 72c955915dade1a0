/*
 * Changes a table's structure through the view, adding, duplicating and deleting columns, deleting
 * rows and formatting cells, and reads the result from the stored table. Rows and columns are
 * addressed by id, so ids taken from an earlier copy of the record still name the right ones after
 * others have gone. Column widths are stored as fractions that are shared out anew after a change.
 * Commands that are refused, such as deleting the last column, must leave record, selection and
 * undo history as they were.
 */
#include "TableViewFixture.h"

#include <numeric>

namespace {

class TableStructureCommandsTest : public TableViewTest
{
protected:
    static TableFocus bodyOf(const FloatingTable &table, qsizetype row, qsizetype column)
    {
        return TableFocus::body(table.rows[row].id, table.columns[column].id);
    }
    static double fractionSum(const FloatingTable &table)
    {
        // A column without a fraction counts as 0, so a sum of 1 means that the stored fractions
        // alone fill the width.
        return std::accumulate(table.columns.cbegin(), table.columns.cend(), 0.0,
                               [](double sum, const TableColumn &column) {
                                   return sum + column.widthFraction.value_or(0);
                               });
    }
    // The format of every cell, "-" for none, row by row.
    static QStringList formats(const FloatingTable &table)
    {
        // An entry reads kind, dot, places, so 1.2 is kind 1 with two places. A short row adds
        // fewer entries, which makes a missing cell visible in the list's length.
        QStringList found;
        for (const TableRow &row : table.rows)
            for (const TableCell &cell : row.cells)
                found.append(cell.format ? QStringLiteral("%1.%2")
                                               .arg(int(cell.format->kind))
                                               .arg(cell.format->places)
                                         : QStringLiteral("-"));
        return found;
    }
};

TEST_F(TableStructureCommandsTest, ColumnsAddedDuplicatedOrDeletedShareTheWidthAgain)
{
    FloatingTable table = textTable({"A", "B"}, 2, true);
    table.columns[0].widthFraction = 0.5;
    FloatingTableView &view = show(table);
    // The columns share the view's width less 14; the fractions refer to this amount and not to
    // the whole frame.
    const double available = view.frame().width() - 14;

    view.addColumn(table.columns[0].id, false);
    FloatingTable now = storedTable(table.id);
    ASSERT_EQ(now.columns.size(), 3);
    EXPECT_EQ(now.columns[1].id, table.columns[0].id) << "left of the first column";
    EXPECT_NEAR(fractionSum(now), 1, 1e-9);
    const QList<double> widths = FloatingTableView::columnWidths(now.columns, available);
    EXPECT_NEAR(*now.columns[0].widthFraction * available, widths[0], 1e-9);
    EXPECT_NEAR(*now.columns[1].widthFraction, 0.5, 1e-9);
    // A keeps its 0.5. The new column and B have no fraction of their own and split the other
    // half, which gives 0.25 each.
    EXPECT_NEAR(*now.columns[0].widthFraction, 0.25, 1e-9);
    EXPECT_EQ(lastStepName(), "Add Table Column");

    view.duplicateColumn(table.columns[1].id);
    now = storedTable(table.id);
    ASSERT_EQ(now.columns.size(), 4);
    // The copy of B stands right behind it, at index 3, and brings the cell texts along.
    EXPECT_EQ(cellText(now, 1, 3), "r1c1");
    EXPECT_NEAR(fractionSum(now), 1, 1e-9);
    EXPECT_EQ(lastStepName(), "Duplicate Table Column");

    // The ids come from the copy read before the first deletion, so its indexes do not shift as
    // columns go. What remains is the fourth column, the duplicate.
    view.deleteColumn(now.columns[0].id);
    view.deleteColumn(now.columns[1].id);
    view.deleteColumn(now.columns[2].id);
    now = storedTable(table.id);
    ASSERT_EQ(now.columns.size(), 1);
    // The only column left takes the full width, whatever fraction it had before.
    EXPECT_EQ(now.columns[0].widthFraction, 1.0);
    EXPECT_EQ(lastStepName(), "Delete Table Column");
    const int steps = undo().stepCount();
    view.deleteColumn(now.columns[0].id);
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps) << "the last column stays";

    // Twelve columns take no more.
    FloatingTable full =
        textTable({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 1);
    FloatingTableView &twelve = show(full);
    twelve.addColumn(full.columns[0].id, true);
    twelve.duplicateColumn(full.columns[0].id);
    EXPECT_EQ(storedTable(full.id).columns.size(), 12);
}

TEST_F(TableStructureCommandsTest, AViewWithNoWidthToShareKeepsTheFractions)
{
    FloatingTable table = textTable({"A"}, 1);
    table.columns[0].widthFraction = 0.5;
    FloatingTableView &view = show(table);
    // A width of 14 leaves 14 - 14 = 0 for the columns. Fractions of nothing cannot be worked out,
    // so the old one is kept and the new column gets none.
    view.setFrame({view.frame().minX(), view.frame().minY(), 14, view.frame().height()});
    view.addColumn(table.columns[0].id, true);
    const FloatingTable now = storedTable(table.id);
    ASSERT_EQ(now.columns.size(), 2);
    EXPECT_EQ(now.columns[0].widthFraction, 0.5);
    EXPECT_FALSE(now.columns[1].widthFraction);
}

TEST_F(TableStructureCommandsTest, DeletingARowOrColumnDropsASelectionThatLeansOnIt)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 4);
    FloatingTableView &view = show(table);
    struct Case
    {
        const char *what;
        TableSelection selection;
        bool deletesRow;
        qsizetype index;
        bool kept;
    };
    // In these cases a selection falls when its focused cell, its header or its anchor goes. A
    // range whose two ends both remain is kept: rows 0 to 3 survive the loss of row 2. The first
    // cell given to range() is the anchor, hence row 3 in the third case.
    const Case cases[] = {
        {"the focused cell's row", TableSelection::cell(bodyOf(table, 1, 0)), true, 1, false},
        {"a row inside a range", TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 3, 1)}),
         true, 2, true},
        {"the anchor's row", TableSelection::range({bodyOf(table, 3, 0), bodyOf(table, 0, 0)}),
         true, 3, false},
        {"the focused cell's column", TableSelection::cell(bodyOf(table, 0, 2)), false, 2, false},
        {"a column inside a range",
         TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 1, 2)}), false, 1, true},
        {"the header's column", TableSelection::cell(TableFocus::header(table.columns[0].id)),
         false, 0, false},
    };
    for (const Case &c : cases) {
        // Brings back the row or column deleted by the case before. It must precede setSelection,
        // so that the cells to be selected exist again.
        view.setRecord(table);
        view.setSelection(c.selection);
        if (c.deletesRow)
            view.deleteRow(table.rows[c.index].id);
        else
            view.deleteColumn(table.columns[c.index].id);
        EXPECT_EQ(view.selection(), c.kept ? c.selection : TableSelection()) << c.what;
    }

    // A row that cannot go leaves the selection as it is.
    const FloatingTable single = textTable({"A"}, 1);
    FloatingTableView &one = show(single);
    one.setSelectedFocus(bodyOf(single, 0, 0));
    // The table's only row cannot be deleted, so the command must not drop the selection before it
    // knows that.
    one.deleteRow(single.rows[0].id);
    EXPECT_EQ(one.selection(), TableSelection::cell(bodyOf(single, 0, 0)));
}

TEST_F(TableStructureCommandsTest, FormatNumberFormatsEverySelectedCellAndChecksTheActiveOne)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    table.rows[1].cells[1].format = TableCellFormat::decimal(3);
    // Leaves row 0 with one cell for two columns, so the selected block of four places holds only
    // three cells.
    table.rows[0].cells.resize(1);
    FloatingTableView &view = show(table);
    // A new menu is built for each look, because the check marks reflect the selection and formats
    // at the time of building.
    const auto formatMenu = [&view] {
        auto menu = std::make_unique<QMenu>();
        view.addNumberFormatMenu(*menu);
        return menu;
    };
    const auto checkedItems = [](const QMenu &menu) {
        QStringList found;
        for (const QAction *action : menu.actions().constFirst()->menu()->actions())
            if (action->isChecked())
                found.append(action->text());
        return found;
    };
    view.setSelection(TableSelection::range({bodyOf(table, 0, 0), bodyOf(table, 1, 1)}));
    std::unique_ptr<QMenu> menu = formatMenu();
    // The range's far end, row 1, column 1, is the active cell. Had it been the anchor, which has
    // no format, the default entry would be checked.
    EXPECT_TRUE(checkedItems(*menu).isEmpty()) << "three places is none of the presets";
    item(*menu->actions().constFirst()->menu(), "Percent (2 places)")->trigger();
    const FloatingTable formatted = storedTable(table.id);
    EXPECT_EQ(formats(formatted), (QStringList{"1.2", "1.2", "1.2"}))
        << "the short row stays short";
    EXPECT_EQ(lastStepName(), "Format Cell");
    EXPECT_EQ(checkedItems(*formatMenu()), QStringList{"Percent (2 places)"});

    // Again the same: a step all the same. Then back to the column's format.
    item(*formatMenu()->actions().constFirst()->menu(), "Percent (2 places)")->trigger();
    EXPECT_EQ(lastStepName(), "Format Cell");
    view.setSelectedFocus(bodyOf(table, 1, 0));
    item(*formatMenu()->actions().constFirst()->menu(), "Default (use column)")->trigger();
    // The list starts with the single cell of row 0, so the dash in second place is row 1, column
    // 0. Its neighbours keep their format, as only the selected cell is cleared.
    EXPECT_EQ(formats(storedTable(table.id)), (QStringList{"1.2", "-", "1.2"}));
    EXPECT_EQ(lastStepName(), "Clear Cell Format");
    EXPECT_EQ(checkedItems(*formatMenu()), QStringList{"Default (use column)"});
}

} // namespace
