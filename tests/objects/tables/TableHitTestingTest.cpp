/*
 * Asks a shown table what lies under a point and which cursor belongs there. The two answers are
 * checked separately because they can differ: an unselected table shows the divider cursor where a
 * hit still gives the body cell. Points are mostly derived from the current layout or the
 * selection's rectangle, in the view's own coordinates, so they follow the measured sizes.
 * Selecting the table, opening an editor or hiding the header changes the answer for the same
 * spot, so the order of those calls matters within a test.
 */
#include "TableViewFixture.h"

namespace {

using TableHitTestingTest = TableViewTest;

// A hit target is a variant with one type for each kind of place, so this compares the kind alone.
// Tests that also need the row or column take the value out themselves.
template<class Target> bool hits(const FloatingTableView &view, QPointF point)
{
    return std::holds_alternative<Target>(view.hitTarget(point));
}

TEST_F(TableHitTestingTest, ASelectedTableTakesItsHandlesOutsideItsFrame)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    // hitTest expects the point in the coordinates of the surrounding widget, so the frame's
    // corner is added. hitTarget and resizeCorner below take the same place relative to the view.
    const QPointF outsideTopLeft = QPointF(-8, -8) + view.frameInWidget().topLeft();
    EXPECT_EQ(view.hitTest(outsideTopLeft), nullptr);
    view.setSelected(true);
    EXPECT_EQ(view.hitTest(outsideTopLeft), &view);
    EXPECT_TRUE(hits<TableHit::ResizeCorner>(view, {-8, -8}));
    EXPECT_EQ(view.resizeCorner({view.frame().width() + 5, view.frame().height() + 5}), Corner::se);
    // The middle of the top edge is too far from either end to belong to a corner.
    EXPECT_EQ(view.resizeCorner({view.frame().width() / 2, 0}), std::nullopt);
}

TEST_F(TableHitTestingTest, DividersNeedASelectedTableTheirCursorDoesNot)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    const FloatingTableView::Layout &layout = view.currentLayout();
    // Two points right of the first divider and five below the header is strictly inside the
    // second column's first cell. The divider's reach has to extend over its neighbour for the
    // later hit to succeed.
    const QPointF onDivider(layout.columnDividers[0] + 2, layout.headerHeight + 5);
    EXPECT_TRUE(hits<TableHit::BodyCell>(view, onDivider));
    EXPECT_EQ(view.cursorForPoint(onDivider), Qt::SizeHorCursor);
    view.setSelected(true);
    const TableHitTarget target = view.hitTarget(onDivider);
    ASSERT_TRUE(std::holds_alternative<TableHit::ColumnDivider>(target));
    EXPECT_EQ(std::get<TableHit::ColumnDivider>(target).leftColumnIndex, 0);
}

TEST_F(TableHitTestingTest, TheGutterTakesRowsUnlessAnEditorIsOpen)
{
    FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    const FloatingTableView::Layout &layout = view.currentLayout();
    // One header, one row and three more points down lands just inside the second row, hence the
    // id of rows[1] below.
    const QPointF gutter(5, layout.headerHeight + layout.rowHeight + 3);
    const TableHitTarget row = view.hitTarget(gutter);
    ASSERT_TRUE(std::holds_alternative<TableHit::RowGutter>(row));
    EXPECT_EQ(std::get<TableHit::RowGutter>(row).rowID, table.rows[1].id);
    EXPECT_EQ(view.cursorForPoint(gutter), Qt::OpenHandCursor);
    // This is the corner where the gutter meets the header.
    EXPECT_EQ(view.cursorForPoint({5, 3}), Qt::OpenHandCursor);

    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    EXPECT_TRUE(hits<TableHit::Background>(view, gutter));

    // With the header hidden the gutter starts at the top and has no corner.
    view.activeEditor()->cancel();
    FloatingTable hidden = view.record();
    // With the header shown, a height of 1 would fall in the corner beside it; now it belongs to
    // the first row.
    hidden.style.showsHeader = false;
    view.setRecord(hidden);
    EXPECT_TRUE(hits<TableHit::RowGutter>(view, {5, 1}));
    EXPECT_EQ(view.cursorForPoint({5, 1}), Qt::OpenHandCursor);
}

TEST_F(TableHitTestingTest, ASelectedRangeHasABorderBandAndAFillHandle)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 3);
    FloatingTableView &view = show(table);
    view.setSelected(true);
    // Both ends name the same cell, which makes a range of one cell rather than a plain focus.
    view.setSelection(
        TableSelection::range({TableFocus::body(table.rows[1].id, table.columns[1].id),
                               TableFocus::body(table.rows[1].id, table.columns[1].id)}));
    const FloatingTableView::Layout &layout = view.currentLayout();
    const QRectF range = *view.selectionRect(layout);
    const double y = range.center().y();
    // The band straddles the edge: two points outside and two points inside both hit it, while the
    // centre still belongs to the cell.
    EXPECT_TRUE(hits<TableHit::SelectionBorder>(view, {range.left() - 2, y}));
    EXPECT_TRUE(hits<TableHit::SelectionBorder>(view, {range.left() + 2, y}));
    EXPECT_TRUE(hits<TableHit::BodyCell>(view, range.center()));
    EXPECT_TRUE(hits<TableHit::FillHandle>(view, range.bottomRight() + QPointF(5, 5)));
    // On the border band the open hand wins; beyond it the fill handle's crosshair.
    EXPECT_EQ(view.cursorForPoint(range.bottomRight()), Qt::OpenHandCursor);
    EXPECT_EQ(view.cursorForPoint(range.bottomRight() + QPointF(5, 5)), Qt::CrossCursor);

    view.setSelectedFocus(TableFocus::header(table.columns[1].id));
    // A header cell can be selected and has a rectangle, but there is nothing to fill from it.
    EXPECT_EQ(view.fillHandleRect(layout), std::nullopt);
    const QRectF header = *view.selectionRect(layout);
    EXPECT_TRUE(hits<TableHit::HeaderCell>(view, {header.left() + 6, header.center().y()}));
}

TEST_F(TableHitTestingTest, TheCaptionLineLiesFourPointsUnderTheCard)
{
    FloatingTable table = textTable({"A"}, 1);
    table.caption = QStringLiteral("Guests");
    FloatingTableView &view = show(table);
    // Measured from the bottom, 8 points up falls on the caption line and 18 points up falls in
    // the gap between it and the card.
    const double total = view.currentLayout().totalSize.height();
    EXPECT_TRUE(hits<TableHit::Caption>(view, {50, total - 8}));
    EXPECT_TRUE(hits<TableHit::Background>(view, {50, total - 18}));
}

TEST_F(TableHitTestingTest, CornerCursorsFollowTheDiagonalOfAWideTable)
{
    FloatingTable table = textTable({"A"}, 1);
    table.width = 400;
    FloatingTableView &view = show(table);
    view.setSelected(true);
    // The expected cursor depends on the shape, so this guards the premise. At 400 wide and less
    // than 150 high the diagonal rises by under 21 degrees, which is nearer to level than to 45
    // degrees.
    ASSERT_LT(view.frame().height(), 150);
    EXPECT_EQ(view.cursorForPoint(view.resizeHandleRect(Corner::nw).center()), Qt::SizeHorCursor);
    EXPECT_EQ(view.cursorForPoint(view.resizeHandleRect(Corner::se).center()), Qt::SizeHorCursor);
    // Checkbox cells show a pointing hand.
    FloatingTable boxes = view.record();
    // Only the column's type changes; the cell keeps its place and its text.
    boxes.columns[0].type = ColumnType::checkbox;
    view.setRecord(boxes);
    EXPECT_EQ(view.cursorForPoint(view.currentLayout().cells[0].rect.center()),
              Qt::PointingHandCursor);
}

} // namespace
