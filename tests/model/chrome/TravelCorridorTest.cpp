/*
 * Checks whether a pointer leaving an origin is still heading for a rail. A point counts when it
 * lies in the rail grown by a margin or in the triangle from the origin to the rail.
 * travelCorridorContains aims its triangle at the rail's own corners, and
 * actionRailCorridorContains at the grown ones.
 */
#include "model/chrome/TravelCorridor.h"

#include <gtest/gtest.h>
#include <limits>

TEST(TravelCorridor, FromTheTitleToTheNoteRail)
{
    const Rect rail(50, 400, 46, 121.5);
    const Point origin(200, 520);
    EXPECT_TRUE(travelCorridorContains({150, 490}, origin, rail, 10)) << "diagonal toward it";
    // The rail ends at x 96, so this point is 4 outside it and within the margin of 10.
    EXPECT_TRUE(travelCorridorContains({100, 450}, origin, rail, 10)) << "inside the margin";
    EXPECT_FALSE(travelCorridorContains({250, 520}, origin, rail, 10)) << "away from the rail";
    EXPECT_FALSE(travelCorridorContains({150, 300}, origin, rail, 10));
    EXPECT_FALSE(travelCorridorContains({70, 450}, {70, 450}, Rect(0, 0, 0, 10), 10));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(travelCorridorContains({nan, 0}, origin, rail, 10));
    // The point lies inside the rail itself, so only the NaN margin can make this false.
    EXPECT_FALSE(travelCorridorContains({73, 460}, {73, 460}, Rect(70, 450, 46, 121.5), nan));
}

// A stack rail at x 100...140, y 400...560, the pointer leaving a title band to its right.
TEST(TravelCorridor, TheStackRailsTriangleReachesTheGrownCorners)
{
    const Rect rail(100, 400, 40, 160);
    // Grown by 14, the rail's near corners are (154, 386) and (154, 574). At x 200 the lower edge
    // of the triangle is at about y 415.6, so 422 is inside and 405 is not.
    const Point origin(300, 480);
    struct Case
    {
        Point point;
        bool inside;
        const char *what;
    };
    for (const Case &c : {
             Case{{200, 422}, true, "inside the triangle to the grown corners only"},
             Case{{200, 480}, true, "straight toward the rail"},
             Case{{150, 390}, true, "in the rail grown by 14"},
             Case{{200, 405}, false, "below the triangle"},
             Case{{320, 480}, false, "behind the origin"},
             Case{{120, 600}, false, "above the grown rail"},
         }) {
        EXPECT_EQ(actionRailCorridorContains(c.point, origin, rail, 14), c.inside) << c.what;
    }
    // The note rail's form stops at the rail's own corners.
    EXPECT_FALSE(travelCorridorContains({200, 422}, origin, rail, 14));

    EXPECT_FALSE(actionRailCorridorContains({120, 480}, origin, Rect(100, 400, 0, 160), 14))
        << "an empty rail is not grown into a target";
    EXPECT_FALSE(actionRailCorridorContains({120, 480}, origin, rail,
                                            std::numeric_limits<double>::infinity()));
}
