/*
 * Plays mouse gestures on a shown table and checks what ends up selected, opened, moved or stored.
 * A test builds a record, shows it, aims at points taken from the view's current layout, and then
 * reads the view's state or the stored record. A gesture is split into press, moveTo and releaseAt
 * where the state in between matters, and each such press has its release before the next gesture.
 * Undo steps are checked as well: selecting must leave none, while moving the table must leave a
 * named one.
 */
#include "TablePointerFixture.h"
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/reach/TextViewPointerCursor.h"

#include <QtWidgets/QLineEdit>

namespace {

using TablePressTest = TablePointerTest;

TEST_F(TablePressTest, ACellIsSelectedAtReleaseAndADoubleClickOpensItsEditor)
{
    const FloatingTable table = textTable({"A", "B"}, 3, true);
    FloatingTableView &view = show(table);
    // The press selects the table as a whole and the release selects the cell. Both checks must
    // stand before releaseAt, since afterwards the two stages could no longer be told apart.
    const QPointF at = press(view, cellCentre(view, 1, 1));
    EXPECT_TRUE(view.isSelected());
    EXPECT_TRUE(view.selection().isNone());
    releaseAt(at);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 1, 1)));
    EXPECT_EQ(stepCount(), 0);

    doubleClick(view, cellCentre(view, 2, 0));
    ASSERT_NE(view.activeEditor(), nullptr);
    EXPECT_EQ(view.activeEditor()->focus(), bodyFocus(table, 2, 0));
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 2, 0)));
    // Ending the first editor means that the assertion after the next double click can only be met
    // by an editor which that click opened.
    view.activeEditor()->cancel();

    const QRectF header = view.currentLayout().headers[0].rect;
    doubleClick(view, header.center());
    ASSERT_NE(view.activeEditor(), nullptr);
    EXPECT_EQ(view.activeEditor()->focus(), TableFocus::header(table.columns[0].id));
}

TEST_F(TablePressTest, ADoubleClickOnTheCaptionOpensItsEditor)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    table.caption = QStringLiteral("Groceries");
    FloatingTableView &view = show(table);
    const QRectF caption = view.captionRect(view.cardRect(view.currentLayout()));
    // An empty rectangle still has a centre, so without this the clicks would quietly land on
    // something other than the caption.
    ASSERT_FALSE(caption.isEmpty());
    click(view, caption.center());
    EXPECT_FALSE(view.isEditingCaption()) << "one click only selects";
    doubleClick(view, caption.center());
    EXPECT_TRUE(view.isEditingCaption());
    ASSERT_NE(view.captionEditor(), nullptr);
    EXPECT_EQ(view.captionEditor()->text(), QStringLiteral("Groceries"));
}

TEST_F(TablePressTest, AHeaderClickSelectsItsColumnAndShiftReachesFromTheAnchor)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 3);
    FloatingTableView &view = show(table);
    const FloatingTableView::Layout &layout = view.currentLayout();
    click(view, layout.headers[2].rect.center());
    // The four numbers are row and column of the anchor, then row and column of the other end.
    // Column 2 of three rows is therefore 0, 2 to 2, 2.
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 2, 2, 2));

    click(view, cellCentre(view, 1, 0));
    click(view, layout.headers[1].rect.center(), Qt::ShiftModifier);
    // The anchor's column counts but its row does not: from row 1, column 0, a Shift-click on
    // header 1 takes columns 0 to 1 over the full height, rows 0 to 2.
    EXPECT_EQ(view.selection(), rangeOf(table, 0, 0, 2, 1));

    // Without rows there is nothing to select.
    FloatingTable empty = textTable({"A"}, 0);
    FloatingTableView &bare = show(empty);
    click(bare, bare.currentLayout().headers[0].rect.center());
    EXPECT_TRUE(bare.selection().isNone());
}

TEST_F(TablePressTest, ShiftExtendsTheRangeAndADragFollowsItCellByCell)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 4);
    FloatingTableView &view = show(table);
    // With nothing selected Shift is an ordinary click.
    click(view, cellCentre(view, 1, 1), Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 1, 1)));

    const QPointF start = press(view, cellCentre(view, 2, 2), Qt::ShiftModifier);
    // The click before left the anchor at row 1, column 1. The range grows as soon as the button
    // goes down, without waiting for the release.
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 1, 2, 2));
    const QPointF down = inNote(view, cellCentre(view, 3, 0));
    moveTo(down);
    // The anchor holds while the other end goes to row 3, column 0, so a range may run leftwards
    // from its anchor.
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 1, 3, 0));
    // Off the body cells the range stays as it was, and the table does not move.
    const Rect frame = view.frame();
    moveTo(inNote(view, view.currentLayout().headers[2].rect.center()));
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 1, 3, 0));
    // This point lies over row 2, column 2, yet the range must still end at row 3, column 0: the
    // place of the release must not change what the moves have chosen.
    releaseAt(start);
    EXPECT_EQ(view.frame(), frame);
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 1, 3, 0));

    // A selected header has no anchor: Shift-clicking a cell selects that cell.
    view.setSelectedFocus(TableFocus::header(table.columns[0].id));
    click(view, cellCentre(view, 3, 2), Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), TableSelection::cell(bodyFocus(table, 3, 2)));
}

TEST_F(TablePressTest, TheGutterSelectsItsRowAtThePress)
{
    const FloatingTable table = textTable({"A", "B"}, 4);
    FloatingTableView &view = show(table);
    // Gives a point five in from the left edge at the row's middle: row 1 lies at the header's
    // height plus 1.5 row heights. The layout is read afresh at each call.
    const auto gutter = [&view](qsizetype row) {
        const FloatingTableView::Layout &layout = view.currentLayout();
        return QPointF(5, layout.headerHeight + (double(row) + 0.5) * layout.rowHeight);
    };
    // Brought forward by this press, the table selects nothing.
    releaseAt(pressThrough(view, gutter(1)));
    EXPECT_FALSE(view.isSelected());
    EXPECT_TRUE(view.selection().isNone());

    press(view, gutter(1));
    // Checked while the button is still down, because the row has to be selected by the press
    // itself. It spans both columns, 0 to 1.
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 0, 1, 1));
    releaseAt(inNote(view, gutter(1)));
    click(view, gutter(3), Qt::ShiftModifier);
    EXPECT_EQ(view.selection(), rangeOf(table, 1, 0, 3, 1));
}

TEST_F(TablePressTest, AClickThroughSelectsNothingYetItsDragMovesTheTable)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    // Focus is taken away first, or the hasFocus check below could not show that the click leaves
    // it alone.
    view.clearFocus();
    releaseAt(pressThrough(view, cellCentre(view, 0, 0)));
    EXPECT_FALSE(view.isSelected());
    EXPECT_TRUE(view.selection().isNone());
    EXPECT_FALSE(view.hasFocus());

    // Has to come before the drag, whose own press is the event that this number is meant for.
    FloatingObjectsProcessState::setFirstMouseEventNumber(timestamp + 1);
    // The pair is a distance, not a destination, so the stored position must grow by exactly 30
    // and 20.
    drag(view, cellCentre(view, 0, 0), {30, 20});
    EXPECT_EQ(storedTable(table.id).x, table.x + 30);
    EXPECT_EQ(storedTable(table.id).y, table.y + 20);
    EXPECT_TRUE(view.selection().isNone());
    EXPECT_EQ(lastStepName(), "Move Table");
}

TEST_F(TablePressTest, ABadgeIsPressedWithinFourPointsAndOpensOnlyWhenReleasedOnIt)
{
    FloatingTable table = textTable({"A"}, 2);
    // The badge exists for the sake of this id, so it must be set before the view is shown; the
    // rectangle below is dereferenced without a check.
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = show(table);
    const QRectF badge = *view.footnoteBadgeRect();
    // Off by 3.5 on both axes, the point is about 4.95 from the corner in a straight line. It
    // still counts, so the four points are measured along each axis and not as a radius.
    const QPointF near = badge.topLeft() - QPointF(3.5, 3.5);
    press(view, near);
    EXPECT_EQ(view.pressedBadge(), FloatingTableView::PressedBadge::footnote);
    EXPECT_FALSE(view.isSelected());
    // A drag from a badge does nothing.
    const Rect frame = view.frame();
    moveTo(inNote(view, near + QPointF(0, 40)));
    EXPECT_EQ(view.frame(), frame);
    // Five points off is outside the reach, so the pressed badge is forgotten and no balloon
    // opens.
    releaseAt(inNote(view, badge.topLeft() - QPointF(5, 5)));
    EXPECT_EQ(view.pressedBadge(), std::nullopt);
    EXPECT_TRUE(footnotes.balloons.isEmpty());

    click(view, near);
    EXPECT_EQ(footnotes.balloons, QList<QUuid>{*table.footnoteID});
    EXPECT_FALSE(view.isSelected());
}

TEST_F(TablePressTest, TheCursorReachesNinePointsOutsideTheTable)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    const double right = view.frame().width();
    // The limit is inclusive: nine points out still has a cursor, and ten has none, which leaves
    // the choice to whatever lies beneath.
    EXPECT_EQ(view.cursorAt({right + 9, 20}), Qt::ArrowCursor);
    EXPECT_EQ(view.cursorAt({right + 10, 20}), std::nullopt);
    EXPECT_EQ(view.cursorAt({-9, -9}), Qt::ArrowCursor);
    view.setSelected(true);
    // The same corner point that gave an arrow gives the resize cursor once the table is selected.
    EXPECT_EQ(view.cursorAt({-9, -9}), Qt::SizeHorCursor);

    // The note shows it there too, though a press there goes to the text.
    view.setSelected(false);
    // Asks the note instead of the view, with the same point converted to note coordinates, so
    // that both answers can be held against each other.
    const auto noteCursor = [&](double x) {
        return pointerCursor(*text).cursorDecisionAt(inNote(view, {x, 20}), std::nullopt).cursor;
    };
    EXPECT_EQ(noteCursor(right + 9), Qt::ArrowCursor);
    EXPECT_EQ(noteCursor(right + 10), std::nullopt);
    click(view, {right + 9, 20});
    EXPECT_FALSE(view.isSelected());
}

} // namespace
