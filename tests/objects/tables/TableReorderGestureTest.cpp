/*
 * Drags headers, gutters and the selection's border, and checks whether that reorders columns or
 * rows, moves or copies cells, or moves the whole table. Where a drag starts and which way it goes
 * decide between these outcomes, so several tests start at the same place and differ only in
 * direction or distance. The result is read from the stored table, and the step's name tells which
 * gesture was recognised. Gesture flags and the cursor stack are checked too, since both must be
 * back at rest after the release.
 */
#include "TablePointerFixture.h"

namespace {

using TableReorderGestureTest = TablePointerTest;

QStringList columnTitles(const FloatingTable &table)
{
    QStringList found;
    for (const TableColumn &column : table.columns)
        found.append(column.title);
    return found;
}

TEST_F(TableReorderGestureTest, AHeaderDraggedSidewaysMovesItsColumn)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 2, true);
    FloatingTableView &view = show(table);
    // Reads the layout at each call, because a reorder changes which column an index stands for.
    const auto header = [&view](qsizetype index) {
        return view.currentLayout().headers[index].rect;
    };
    // Left of B's middle is where A already is.
    dragTo(view, header(0).center(), {header(1).center().x() - 2, header(0).center().y()});
    // The drop two points short of B's middle means the gap between A and B, which A already
    // borders. No change results, so no undo step may appear either.
    EXPECT_EQ(columnTitles(storedTable(table.id)), QStringList({"A", "B", "C"}));
    EXPECT_EQ(stepCount(), 0);

    const QPointF start = press(view, header(0).center());
    // Five points sideways are enough to start reordering; the test below shows that four are
    // still a click.
    moveTo(start + QPointF(5, 0));
    EXPECT_TRUE(view.gestureState().isReorderingColumn);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    // The distance puts the pointer two points past C's middle. The drift of three points
    // downwards must not turn the reorder into a move of the table.
    moveTo(start + QPointF(header(2).center().x() + 2 - header(0).center().x(), 3));
    // The target counts gaps between columns, not columns: with three of them, 3 is the gap after
    // the last, so A ends up behind C.
    EXPECT_EQ(view.gestureState().columnReorderTargetIndex, 3);
    releaseAt(start + QPointF(header(2).center().x() + 2 - header(0).center().x(), 3));
    const FloatingTable reordered = storedTable(table.id);
    EXPECT_EQ(columnTitles(reordered), QStringList({"B", "C", "A"}));
    // The cells travel with their title: what was in column 0 of row 1 is now in column 2.
    EXPECT_EQ(cellText(reordered, 1, 2), "r1c0");
    EXPECT_EQ(lastStepName(), "Reorder Table Column");
    EXPECT_FALSE(view.gestureState().isReorderingColumn);
    // The cursor pushed during the drag must be taken off again, or it would outlast the gesture.
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(view.frame().minX(), table.x);
}

TEST_F(TableReorderGestureTest, AShortHeaderDragIsAClickAndADownwardOneMovesTheTable)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    const QPointF title = view.currentLayout().headers[1].rect.center();
    drag(view, title, {4, 0});
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 1, 1, 1));
    EXPECT_EQ(view.frame().minX(), table.x);

    // Six points sideways would be enough for a reorder, but the 30 downwards outweigh them, so
    // the table moves and the columns keep their order.
    drag(view, title, {6, 30});
    EXPECT_EQ(columnTitles(storedTable(table.id)), QStringList({"A", "B"}));
    EXPECT_EQ(storedTable(table.id).y, table.y + 30);
    EXPECT_EQ(lastStepName(), "Move Table");
}

TEST_F(TableReorderGestureTest, AGutterDraggedUpOrDownMovesItsRow)
{
    struct Case
    {
        qsizetype row;
        // Where it is let go, in rows below the header: just above row 1's middle line, or
        // just below row 3's.
        double releasedAt;
        QStringList order;
    };
    // A row's middle decides where the dropped row goes. Row 2 let go at 0.4 is above the first
    // row's middle at 0.5 and becomes the first; row 0 let go at 2.6 is below the last row's
    // middle at 2.5 and becomes the last.
    const QList<Case> cases = {{2, 0.4, {"r2c0", "r0c0", "r1c0"}},
                               {0, 2.6, {"r1c0", "r2c0", "r0c0"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const FloatingTable table = textTable({"A", "B"}, 3, true);
        FloatingTableView &view = show(table);
        const FloatingTableView::Layout &layout = view.currentLayout();
        const auto rowY = [&layout](double rows) {
            return layout.headerHeight + rows * layout.rowHeight;
        };
        const double to = rowY(c.releasedAt);
        dragTo(view, {5, rowY(double(c.row) + 0.5)}, {6, to});
        EXPECT_EQ(column(storedTable(table.id), 0), c.order);
        EXPECT_EQ(lastStepName(), "Reorder Table Row");
        // The row is selected and stays so as it moves.
        EXPECT_EQ(view.selection(), TableSelection::range(
                                        {TableFocus::body(table.rows[c.row].id, table.columns[0].id),
                                         TableFocus::body(table.rows[c.row].id,
                                                          table.columns[1].id)}));
        // Clears the hosting before the next case shows a table of its own.
        hosting().reload({});
    }
}

TEST_F(TableReorderGestureTest, AGutterDraggedSidewaysMovesTheTableAndKeepsTheRow)
{
    const FloatingTable table = textTable({"A", "B"}, 3);
    FloatingTableView &view = show(table);
    const FloatingTableView::Layout &layout = view.currentLayout();
    // Starts at the middle of row 1, as a row drag would, but goes 40 sideways against 10 down.
    // The table moves, while the row selected by the press stays selected.
    drag(view, {5, layout.headerHeight + layout.rowHeight * 1.5}, {40, 10});
    EXPECT_EQ(storedTable(table.id).x, table.x + 40);
    EXPECT_EQ(column(storedTable(table.id), 0), column(table, 0));
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 0, 1, 1));
}

TEST_F(TableReorderGestureTest, TheSelectionBorderMovesOrCopiesTheBlock)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 4, true);
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        FloatingTableView &view = show(table);
        view.setSelected(true);
        view.setSelection(rangeOf(table, 0, 0, 1, 1));
        const QRectF block = *view.selectionRect(view.currentLayout());
        // One point inside the left edge at half height, which takes hold of the border and not of
        // a cell's middle.
        const QPointF border(block.left() + 1, block.center().y());
        // The block's top-left lands on the cell under the pointer.
        dragTo(view, border, cellCentre(view, 1, 0), copy ? Qt::AltModifier : Qt::NoModifier);
        const FloatingTable moved = storedTable(table.id);
        // Only a move empties the cells left behind. Row 0 is the one source row outside the
        // target, so it is where move and copy differ.
        EXPECT_EQ(cellText(moved, 0, 0), copy ? "r0c0" : "");
        EXPECT_EQ(cellText(moved, 0, 1), copy ? "r0c1" : "");
        EXPECT_EQ(cellText(moved, 1, 0), "r0c0");
        // Source and target overlap in row 1. The text r1c1 arrives in row 2 although row 1 is
        // itself overwritten, so the block must be read in full before it is written.
        EXPECT_EQ(cellText(moved, 2, 1), "r1c1");
        EXPECT_EQ(cellText(moved, 3, 0), "r3c0");
        EXPECT_EQ(lastStepName(), copy ? "Copy Cells" : "Move Cells");
        // The selection goes along with the block, from rows 0 to 1 to rows 1 to 2.
        EXPECT_EQ(view.selection(), rangeOf(table, 1, 0, 2, 1));
        EXPECT_FALSE(view.gestureState().rangeMoveInProgress);
        EXPECT_EQ(CursorStack::pushCount(), 0);
        // The next round shows the same record with the same id, so what this round stored has to
        // go first.
        hosting().reload({});
    }
}

TEST_F(TableReorderGestureTest, ABlockThatWouldNotFitOrLandsOffTheCellsStaysPut)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 3, true);
    FloatingTableView &view = show(table);
    view.setSelected(true);
    view.setSelection(rangeOf(table, 0, 0, 1, 1));
    const QRectF block = *view.selectionRect(view.currentLayout());
    const QPointF border(block.left() + 1, block.center().y());
    // A block of two by two starting at row 2, column 2 would need a row 3 and a column 3, which a
    // table of three by three does not have. The refused drop leaves the border in place for the
    // next drag.
    dragTo(view, border, cellCentre(view, 2, 2));
    dragTo(view, border, view.currentLayout().headers[1].rect.center());
    EXPECT_EQ(storedTable(table.id).rows, table.rows);
    EXPECT_EQ(stepCount(), 0);
}

} // namespace
