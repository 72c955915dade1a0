#include "library/deleted/RecentlyDeletedGridColumns.h"

#include <gtest/gtest.h>
#include <limits>

TEST(RecentlyDeletedGridColumnsTest, ColumnsShareTheWidthBetweenTheirLimitsAndCentreTheBlock)
{
    struct Case
    {
        double available;
        int count;
        double width;
        double leading;
    };
    const Case cases[] = {
        {960, 4, 228, 0},       {456, 2, 220, 0}, // two minimum columns and one gap fit exactly
        {455, 1, 310, 72.5},                      // one column, capped and centred
        {691, 2, 310, 27.5},                      // two capped columns, centred
        {700, 3, 668.0 / 3, 0}, {100, 1, 100, 0}, // narrower than a column: one that fits
        {0, 1, 0, 0},           {std::numeric_limits<double>::quiet_NaN(), 1, 0, 0},
    };
    for (const Case &c : cases) {
        const auto columns = RecentlyDeletedGridColumns::forWidth(c.available);
        EXPECT_EQ(columns.count, c.count) << c.available;
        EXPECT_DOUBLE_EQ(columns.width, c.width) << c.available;
        EXPECT_DOUBLE_EQ(columns.leading, c.leading) << c.available;
    }
    EXPECT_DOUBLE_EQ(RecentlyDeletedGridColumns::forWidth(960).x(2), 2 * (228 + 16));
}
