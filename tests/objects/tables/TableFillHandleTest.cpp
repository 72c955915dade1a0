/*
 * Drives the fill handle with pointer events and checks what the drag leaves behind. Each test
 * shows a table, selects it together with a cell or range, and presses at the centre of the
 * rectangle that fillHandleRect gives for the current layout. Moving stretches the selection, and
 * letting go writes the source over it. The results are read from the table the host stores, not
 * from the local copy, which keeps the values from before the drag.
 */
#include "TablePointerFixture.h"

namespace {

using TableFillHandleTest = TablePointerTest;

// A one-column table of six rows holding `values` from the top.
FloatingTable columnOf(const QStringList &values)
{
    // The second column gives sideways drags somewhere to go. Rows past the end of the list stay
    // empty, and more than six values would run past the last row.
    FloatingTable table = textTable({"A", "B"}, 6);
    for (qsizetype row = 0; row < values.size(); ++row)
        table.rows[row].cells[0].rawValue = values[row];
    return table;
}

TEST_F(TableFillHandleTest, TheHandleRepeatsTheSourceBlockAlongTheDrag)
{
    struct Case
    {
        QStringList values;
        qsizetype firstRow, lastRow;
        qsizetype toRow;
        QStringList filled;
    };
    // In the upward case the block is rows 2 and 3. Row 1 lies next to it and takes "2", then row
    // 0 takes "1", so the column still reads 1, 2, 1, 2 from the top. The formula case expects its
    // text to be repeated unchanged.
    const QList<Case> cases = {
        {{"1", "2"}, 0, 1, 5, {"1", "2", "1", "2", "1", "2"}},
        // Above the block the pattern runs backwards.
        {{"", "", "1", "2"}, 2, 3, 0, {"1", "2", "1", "2", "", ""}},
        {{"=1+2"}, 0, 0, 3, {"=1+2", "=1+2", "=1+2", "=1+2", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.values.join(u',').toStdString());
        FloatingTable table = columnOf(c.values);
        // Only the source rows get the percent format, so finding it on the row under the pointer
        // afterwards proves that the format travels with the value.
        for (qsizetype row = c.firstRow; row <= c.lastRow; ++row)
            table.rows[row].cells[0].format = TableCellFormat::percent(1);
        FloatingTableView &view = show(table);
        view.setSelected(true);
        view.setSelection(rangeOf(table, c.firstRow, 0, c.lastRow, 0));
        const QPointF handle = view.fillHandleRect(view.currentLayout())->center();
        dragTo(view, handle, cellCentre(view, c.toRow, 0));
        const FloatingTable filled = storedTable(table.id);
        EXPECT_EQ(column(filled, 0), c.filled);
        EXPECT_EQ(filled.rows[c.toRow].cells[0].format, TableCellFormat::percent(1));
        // Anchored on the source's top-left, reaching to the pointer's row.
        EXPECT_EQ(view.selection(), rangeOf(table, c.firstRow, 0, c.toRow, 0));
        EXPECT_EQ(lastStepName(), "Fill Table Cells");
        // The drag pushes a cursor while it runs, so a count of zero shows that letting go took it
        // off again.
        EXPECT_EQ(CursorStack::pushCount(), 0);
        // The next case builds a table of its own, so this one is taken away first.
        hosting().reload({});
    }
}

TEST_F(TableFillHandleTest, TheLeadingDirectionWinsAndTheOtherKeepsTheSource)
{
    FloatingTable table = columnOf({"x"});
    FloatingTableView &view = show(table);
    view.setSelected(true);
    view.setSelectedFocus(bodyFocus(table, 0, 0));
    const QPointF handle = view.fillHandleRect(view.currentLayout())->center();
    // The returned start is the handle's position in the coordinates the moves use. Adding a
    // target and subtracting the handle therefore turns a point of the view into one for moveTo.
    const QPointF start = press(view, handle);
    EXPECT_TRUE(view.gestureState().fillDragInProgress);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    // Three rows down and one right: down leads, and the range takes the pointer's column.
    moveTo(start + cellCentre(view, 3, 1) - handle);
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 0, 3, 1));
    // Over the header the selection keeps its last reach.
    moveTo(start + view.currentLayout().headers[1].rect.center() - handle);
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 0, 3, 1));
    // The button comes up back at the handle, yet the fill covers rows 0 to 3 of both columns.
    // What counts is the last reach of the selection, not the point of release.
    releaseAt(start);
    EXPECT_EQ(column(storedTable(table.id), 1), QStringList({"x", "x", "x", "x", "", ""}));
    EXPECT_EQ(column(storedTable(table.id), 0), QStringList({"x", "x", "x", "x", "", ""}));
}

TEST_F(TableFillHandleTest, LettingGoWithoutReachingAnotherCellStepsOnlyForARange)
{
    FloatingTable table = columnOf({"1", "2"});
    FloatingTableView &view = show(table);
    view.setSelected(true);
    view.setSelectedFocus(bodyFocus(table, 0, 0));
    click(view, view.fillHandleRect(view.currentLayout())->center());
    // A single cell that reaches no other cell has nothing to fill, so no undo step appears and
    // the selection remains a plain cell.
    EXPECT_EQ(stepCount(), 0);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 0, 0)));

    view.setSelection(rangeOf(table, 0, 0, 1, 0));
    click(view, view.fillHandleRect(view.currentLayout())->center());
    // A range registers its step even though the cells come out with the same values as before.
    EXPECT_EQ(stepCount(), 1);
    EXPECT_EQ(lastStepName(), "Fill Table Cells");
    EXPECT_EQ(column(storedTable(table.id), 0), column(table, 0));
}

} // namespace
