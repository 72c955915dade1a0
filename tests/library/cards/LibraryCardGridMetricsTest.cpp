#include "library/cards/LibraryCardGridMetrics.h"

#include <gtest/gtest.h>
#include <limits>

TEST(LibraryCardGridMetricsTest, ColumnsFillTheWidthBetweenTheInsetsWithinTheCardLimits)
{
    struct Case
    {
        double width;
        int columns;
        double cardWidth;
        double gridWidth;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1000, 3, 904.0 / 3, 944}, // fills the usable 944 exactly
        {560, 1, 480, 480},        // one column capped: 24 narrower than usable
        {572, 2, 248, 516},        // two of the narrowest card fit exactly
        {571, 1, 480, 480},        // a point short of the second column
        {200, 1, 248, 248},        // no room: wider than the view
        {-50, 1, 248, 248},        {nan, 1, 248, 248},
        {inf, 1, 248, 248},        {1900, 6, (1844.0 - 100) / 6, 1844},
    };
    for (const Case &c : cases) {
        const LibraryCardGridMetrics metrics = gridMetrics(c.width);
        EXPECT_EQ(metrics.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(metrics.cardWidth, c.cardWidth) << c.width;
        EXPECT_DOUBLE_EQ(metrics.gridWidth, c.gridWidth) << c.width;
    }
    EXPECT_NEAR(gridMetrics(1000).cardWidth, 301.33, 0.005);
}
