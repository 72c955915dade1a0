/*
 * Moves and resizes tables with mouse events sent to the note's viewport, then checks the outcome
 * in the live view's frame or layout, in the stored record and in the undo history. A typical test
 * builds a record with textTable, shows it, runs a gesture with drag or click, and compares the
 * view with storedTable and lastStepName. Gestures start at a point of the table but travel in
 * note coordinates, so they stay valid while the table moves under them. The scrolling test also
 * advances the fixture's scheduler by hand.
 */
#include "NoteTextViewDriver.h"
#include "TablePointerFixture.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace {

using TableMoveResizeTest = TablePointerTest;

// Travel of exactly 4.0 points still counts as a click and selects the pressed cell; 4.1 is a
// move. The first drag therefore leaves cell (0, 0) selected, which later proves that the press on
// (1, 1) selected nothing.
TEST_F(TableMoveResizeTest, ATableMovesOncePastFourPointsAsOneStepThatUndoTakesBack)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    drag(view, cellCentre(view, 0, 0), {4.0, 0});
    EXPECT_EQ(view.frame().minX(), table.x);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 0, 0)));
    EXPECT_EQ(stepCount(), 0);

    // Driven by hand instead of with drag(), so that the state between the move and the release
    // can be checked: dragging is on and one cursor is pushed, and the release must take back
    // both.
    const QPointF start = press(view, cellCentre(view, 1, 1));
    moveTo(start + QPointF(4.1, 0));
    EXPECT_TRUE(view.isDragging());
    EXPECT_EQ(CursorStack::pushCount(), 1);
    releaseAt(start + QPointF(4.1, 0));
    EXPECT_FALSE(view.isDragging());
    EXPECT_EQ(CursorStack::pushCount(), 0);
    // The whole travel counts once the threshold is passed: the table goes 4.1 points, not the 0.1
    // beyond four.
    EXPECT_DOUBLE_EQ(storedTable(table.id).x, table.x + 4.1);
    EXPECT_DOUBLE_EQ(view.frame().minX(), table.x + 4.1);
    // The drag became a move, not a click.
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 0, 0)));
    EXPECT_EQ(lastStepName(), "Move Table");

    undo().undo();
    EXPECT_EQ(view.frame().minX(), table.x);
    EXPECT_EQ(storedTable(table.id).x, table.x);
    undo().redo();
    EXPECT_DOUBLE_EQ(view.frame().minX(), table.x + 4.1);
}

TEST_F(TableMoveResizeTest, AMovedTableStaysInsideTheNotesBandButGoesDownFreely)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    const FloatingObjectsShared::ContentBand band = FloatingObjectsShared::contentBand(*text);
    // Taken once in view coordinates; press() maps it through the view's current position, so the
    // same spot of the table is gripped again after each move.
    const QPointF grip = cellCentre(view, 0, 0);
    drag(view, grip, {-500, -500});
    EXPECT_EQ(view.frame().origin, Point(band.minX, band.minY));
    drag(view, grip, {2000, 0});
    EXPECT_EQ(view.frame().maxX(), band.maxX);
    // The first drag left the table at band.minY and the second had no vertical travel, so the
    // stored y is exactly 3000 below the band's top. No lower edge holds it back.
    drag(view, grip, {0, 3000});
    EXPECT_EQ(storedTable(table.id).y, band.minY + 3000);
}

TEST_F(TableMoveResizeTest, AfterTheNoteScrolledUnderAMovingTableItStaysUnderThePointer)
{
    QString lines;
    // Enough lines to make the note much taller than the window, so that the scroll bar can reach
    // the 200 waited for below.
    for (int i = 0; i < 300; ++i)
        lines += QStringLiteral("line %1\n").arg(i);
    textEditOf(*text).setPlainText(lines);
    FloatingTable table = textTable({"A", "B"}, 2);
    table.y = 200;
    FloatingTableView &view = show(table);
    QWidget *note = textEditOf(*text).viewport();
    const QPointF pressed = press(view, cellCentre(view, 0, 0));
    // Distance from the table's top to the pointer. A moving table must keep it, so the expected
    // top is always the pointer's y in the note minus this grip.
    const double grip = pressed.y() - view.frame().minY();
    // Passes the four-point threshold, so the move is already under way when the pointer reaches
    // the band.
    moveTo(pressed + QPointF(0, 20));
    // Held still in the bottom band of what the window shows, while the note scrolls.
    const QPoint band = area.viewport()->mapToGlobal(QPoint(100, area.viewport()->height() - 4));
    moveTo(note->mapFromGlobal(QPointF(band)));
    QScrollBar *bar = area.verticalScrollBar();
    // Time passes only through the scheduler. The limit of 400 ticks ends the loop if nothing
    // scrolls, and the assertion after it then reports that.
    for (int tick = 0; tick < 400 && bar->value() < 200; ++tick)
        scheduler.advanceSeconds(FloatingDragAutoScroll::tickSeconds);
    ASSERT_GE(bar->value(), 200);
    // The pointer kept its place on the screen while the note slid under it, so the same global
    // point now maps to a different y in the note.
    const QPointF stillUnder = note->mapFromGlobal(QPointF(band));
    EXPECT_NEAR(view.frame().minY(), stillUnder.y() - grip, 1);

    // One more real mouse event, a point further down, must land exactly; the tolerance of 1 is
    // just for the position reached by scrolling alone.
    const QPointF onePointOn = note->mapFromGlobal(QPointF(band + QPoint(0, 1)));
    moveTo(onePointOn);
    EXPECT_DOUBLE_EQ(view.frame().minY(), onePointOn.y() - grip);
    releaseAt(onePointOn);
    EXPECT_DOUBLE_EQ(storedTable(table.id).y, onePointOn.y() - grip);
}

TEST_F(TableMoveResizeTest, ACornerResizeKeepsItsWidthAndHeightLimits)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    table.x = 200;
    table.y = 200;
    table.width = 300;
    // A footnote gives the table a badge bar, which counts in the frame's height but not in
    // manualHeight.
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = show(table);
    view.setSelected(true);
    // Looked up at each call, because the knobs move with the frame after every drag.
    const auto knob = [&view](Corner corner) {
        return view.resizeHandleRect(corner).center();
    };
    // The lowest frame height a resize may reach: the natural content plus the badge bar.
    const double least = view.naturalContentHeight() + FloatingTableView::Layout::badgeBarHeight;

    // The top-left corner grows the table left and up; its right and bottom edges stay.
    const Rect before = view.frame();
    drag(view, knob(Corner::nw), {-50, -30});
    EXPECT_EQ(view.frame().maxX(), before.maxX());
    EXPECT_DOUBLE_EQ(view.frame().maxY(), before.maxY());
    EXPECT_EQ(view.frame().width(), before.width() + 50);
    EXPECT_DOUBLE_EQ(view.frame().height(), before.height() + 30);
    const FloatingTable resized = storedTable(table.id);
    EXPECT_EQ(resized.x, before.minX() - 50);
    EXPECT_EQ(resized.width, before.width() + 50);
    ASSERT_TRUE(resized.manualHeight);
    EXPECT_DOUBLE_EQ(*resized.manualHeight,
                     before.height() + 30 - FloatingTableView::Layout::badgeBarHeight);

    // One undo takes back position, width and manual height together; the height returns to unset,
    // not to a number equal to the old one.
    undo().undo();
    EXPECT_EQ(view.frame(), before);
    EXPECT_EQ(storedTable(table.id).manualHeight, std::nullopt);
    undo().redo();
    EXPECT_EQ(view.frame().minX(), before.minX() - 50);
    EXPECT_EQ(storedTable(table.id).manualHeight, resized.manualHeight);

    // Far past both limits: the width stops at the minimum and the height at the natural one. A
    // table at its natural height stores no manual height, so the value from the first drag is
    // cleared.
    drag(view, knob(Corner::se), {-500, -500});
    EXPECT_EQ(view.frame().width(), FloatingTable::minimumWidth);
    EXPECT_DOUBLE_EQ(view.frame().height(), least);
    EXPECT_EQ(storedTable(table.id).manualHeight, std::nullopt);
    drag(view, knob(Corner::se), {2000, 0});
    EXPECT_EQ(view.frame().width(),
              std::min(FloatingTable::maximumWidth, layoutWidthOf(*text) + 18));
    EXPECT_EQ(lastStepName(), "Resize Table");

}

TEST_F(TableMoveResizeTest, TheFirstPressOnAnUnselectedTablesCornerKnobResizesIt)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    table.x = 200;
    table.y = 200;
    table.width = 300;
    FloatingTableView &view = show(table);
    // The part of the knob over the card: an unselected table takes no press beyond it.
    view.setSelected(true);
    // The knob is located while the table is selected and pressed after it is deselected, so a
    // single press has to both select the table and start the resize.
    const QPointF knob = view.resizeHandleRect(Corner::se).center() - QPointF(2, 2);
    view.setSelected(false);
    const double width = view.frame().width();
    drag(view, knob, {40, 0});
    EXPECT_TRUE(view.isSelected());
    EXPECT_EQ(view.frame().width(), width + 40);
    EXPECT_EQ(lastStepName(), "Resize Table");
}

TEST_F(TableMoveResizeTest, AResizedCaptionedTableEndsWhereThePointerDoes)
{
    FloatingTable table = textTable({"A"}, 2);
    table.caption = QStringLiteral("Guests");
    FloatingTableView &view = show(table);
    view.setSelected(true);
    const Rect before = view.frame();
    // The frame and the layout's total height both include the caption, so 40 points of travel
    // must give 40 in each, with the caption's share neither added twice nor lost.
    drag(view, view.resizeHandleRect(Corner::se).center(), {0, 40});
    EXPECT_DOUBLE_EQ(view.frame().height(), before.height() + 40);
    EXPECT_DOUBLE_EQ(view.currentLayout().totalSize.height(), before.height() + 40);
}

TEST_F(TableMoveResizeTest, ADividerTradesWidthWithItsNeighbourOnly)
{
    FloatingTable table = textTable({"A", "B", "C"}, 2);
    // The gutter is added on top, so the columns share exactly 400 points and start at 100, 100
    // and 200.
    table.width = 400 + FloatingTableView::Layout::gutterWidth;
    table.columns[0].widthFraction = 0.25;
    table.columns[1].widthFraction = 0.25;
    table.columns[2].widthFraction = 0.5;
    struct Case
    {
        double dx;
        double left, right;
    };
    // The first two columns always add up to 200. Moving by 30 gives 130 and 70; moving by 100
    // would leave the neighbour nothing, so it stops at 56 and the left one at 144.
    for (const Case &c : {Case{30, 130, 70}, Case{100, 144, 56}}) {
        SCOPED_TRACE(c.dx);
        FloatingTableView &view = show(table);
        const FloatingTableView::Layout &layout = view.currentLayout();
        // The 7 points of vertical travel must have no effect.
        drag(view, {layout.columnDividers[0], layout.headerHeight + 5}, {c.dx, 7});
        const FloatingTable resized = storedTable(table.id);
        EXPECT_DOUBLE_EQ(*resized.columns[0].widthFraction, c.left / 400);
        EXPECT_DOUBLE_EQ(*resized.columns[1].widthFraction, c.right / 400);
        EXPECT_DOUBLE_EQ(*resized.columns[2].widthFraction, 0.5);
        EXPECT_EQ(lastStepName(), "Resize Table Column");
        EXPECT_EQ(view.frame().minX(), table.x);
        // Takes the table away, so the next case shows it again from the unchanged record with its
        // original fractions.
        hosting().reload({});
    }
}

TEST_F(TableMoveResizeTest, AClickOnAKnobOrADividerReportsTheRecordWithoutAStep)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    view.setSelected(true);
    for (const QPointF at : {view.resizeHandleRect(Corner::ne).center(),
                             QPointF(view.currentLayout().columnDividers[0], 30)}) {
        // Makes the count below cover this click alone.
        stored.clear();
        click(view, at);
        EXPECT_EQ(stored.size(), 1);
        EXPECT_EQ(stepCount(), 0);
        EXPECT_EQ(CursorStack::pushCount(), 0);
    }
}

TEST_F(TableMoveResizeTest, ADoubleClickOnADividerFitsTheColumnToItsText)
{
    struct Case
    {
        QString text;
        double fitted; // of the 400 points the columns share
    };
    // The two texts reach the limits of the fit: a single letter still gets 56 points and eighty
    // wide letters no more than 240. The other column takes the rest, so 56 / 400 = 0.14 leaves it
    // 0.86.
    for (const Case &c : {Case{"a", 56}, Case{QString(80, u'w'), 240}}) {
        SCOPED_TRACE(c.fitted);
        FloatingTable table = textTable({"A", "B"}, 2);
        table.width = 400 + FloatingTableView::Layout::gutterWidth;
        table.rows[0].cells[0].rawValue = c.text;
        FloatingTableView &view = show(table);
        doubleClick(view, {view.currentLayout().columnDividers[0], 30});
        const FloatingTable fitted = storedTable(table.id);
        EXPECT_DOUBLE_EQ(*fitted.columns[0].widthFraction, c.fitted / 400);
        EXPECT_DOUBLE_EQ(*fitted.columns[1].widthFraction, (400 - c.fitted) / 400);
        EXPECT_EQ(stepCount(), 1);
        EXPECT_EQ(lastStepName(), "Auto-Fit Table Column");
        hosting().reload({});
        // The history must be empty again, or the next case would count two steps.
        undo().removeAll();
    }
}

} // namespace
