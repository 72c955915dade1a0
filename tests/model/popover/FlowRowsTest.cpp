/*
 * Checks how items are broken into rows, how much room the rows need together and where a row
 * starts. Sizes go through FlowRows::rows, whose Row values (item indices, width, height) are then
 * passed to fittingSize, while rowStart is tried on rows made by hand. The gap between items and
 * the gap between rows are separate arguments.
 */
#include "model/popover/FlowRows.h"

#include <gtest/gtest.h>
#include <limits>

using FlowRows::Row;

namespace {

QList<Size> widths(std::initializer_list<double> values, double height = 20)
{
    QList<Size> sizes;
    for (const double width : values)
        sizes.append(Size(width, height));
    return sizes;
}

QList<QList<int>> indices(const QList<Row> &rows)
{
    QList<QList<int>> result;
    for (const Row &row : rows)
        result.append(row.indices);
    return result;
}

} // namespace

TEST(FlowRowsTest, ItemsWrapWhenSpacingRowAndItemExceedTheWidth)
{
    struct Case
    {
        const char *name;
        QList<Size> items;
        double width;
        QList<QList<int>> rows;
    };
    const double unbounded = std::numeric_limits<double>::infinity();
    // An item wider than the limit gets a row to itself, and when it comes first no empty row is
    // left before it.
    const Case cases[] = {
        {"nothing", {}, 100, {}},
        {"all fit", widths({30, 30, 30}), 100, {{0, 1, 2}}},
        // 5 + 60 + 35 = 100 exactly: stays.
        {"an exact fit stays", widths({30, 25, 35}), 100, {{0, 1, 2}}},
        {"a point more breaks", widths({30, 25, 36}), 100, {{0, 1}, {2}}},
        {"a wide item stands alone", widths({20, 150, 20}), 100, {{0}, {1}, {2}}},
        {"a wide first item", widths({150, 20}), 100, {{0}, {1}}},
        {"no width: one row", widths({300, 300, 300}), unbounded, {{0, 1, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(indices(FlowRows::rows(c.items, c.width, 5)), c.rows);
    }
}

TEST(FlowRowsTest, RowsMeasureTheirItemsAndTheTallestOne)
{
    // 30 + 5 + 40 = 75 fits into 80, but another 5 + 50 would make 130, so item 2 opens the second
    // row.
    const QList<Size> items{Size(30, 10), Size(40, 24), Size(50, 16), Size(20, 8)};
    const QList<Row> rows = FlowRows::rows(items, 80, 5);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (Row{{0, 1}, 75, 24}));
    EXPECT_EQ(rows[1], (Row{{2, 3}, 75, 16}));
    // The width is that of the widest row, and the row gap of 6 counts once, between the two rows.
    EXPECT_EQ(FlowRows::fittingSize(rows, 80, 6), Size(75, 24 + 6 + 16));
}

TEST(FlowRowsTest, TheFittingSizeIsNeverWiderThanTheWidth)
{
    EXPECT_EQ(FlowRows::fittingSize({}, 100, 5), Size(0, 0));
    const QList<Row> overflowing = FlowRows::rows(widths({150}), 100, 5);
    // The row itself keeps its 150, but the reported width is capped at the 100 on offer.
    EXPECT_EQ(FlowRows::fittingSize(overflowing, 100, 5), Size(100, 20));
    const double unbounded = std::numeric_limits<double>::infinity();
    const QList<Row> oneRow = FlowRows::rows(widths({40, 60}), unbounded, 5);
    EXPECT_EQ(FlowRows::fittingSize(oneRow, unbounded, 5), Size(105, 20));
}

TEST(FlowRowsTest, RowsStartByAlignmentAndAnOverflowingRowAtTheLeftEdge)
{
    const Row row{{0, 1}, 60, 20};
    EXPECT_EQ(FlowRows::rowStart(row, 10, 100, FlowRows::Alignment::leading), 10);
    // 100 - 60 leaves 40 free, half of it before the row: 10 + 20 = 30.
    EXPECT_EQ(FlowRows::rowStart(row, 10, 100, FlowRows::Alignment::center), 30);
    EXPECT_EQ(FlowRows::rowStart(row, 10, 100, FlowRows::Alignment::trailing), 50);
    // Centring this row without a limit would start it at 10 - 25 = -15.
    const Row wide{{0}, 150, 20};
    for (const auto alignment : {FlowRows::Alignment::leading, FlowRows::Alignment::center,
                                 FlowRows::Alignment::trailing})
        EXPECT_EQ(FlowRows::rowStart(wide, 10, 100, alignment), 10);
}
