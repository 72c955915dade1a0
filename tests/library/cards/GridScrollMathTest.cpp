#include "library/cards/GridScrollMath.h"

#include <gtest/gtest.h>

using namespace GridScrollMath;

TEST(GridScrollMathTest, RowRevealScrollsOnlyAsFarAsTheRowNeeds)
{
    struct Case
    {
        int index;
        double visibleTop;
        double documentHeight;
        std::optional<double> offset;
    };
    // Three columns, chrome 52, a view 600 high.
    const Case cases[] = {
        {15, 0, 5000, 918},         // row 5 ends at 1518: scroll its bottom into view
        {15, 0, 1200, 600},         // a shorter document limits the scroll
        {1, 800, 5000, 22},         // first row while scrolled down: just below the chrome
        {3, 0, 5000, std::nullopt}, // row 1 (318 to 542) already shows
        {0, 0, 300, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowRevealOffset(c.index, 3, 52, c.visibleTop, 600, c.documentHeight), c.offset)
            << c.index << " at " << c.visibleTop;
    EXPECT_EQ(rowRevealOffset(2, 0, 52, 800, 600, 5000), 22 + 2 * 244.0); // columns count as 1
}
