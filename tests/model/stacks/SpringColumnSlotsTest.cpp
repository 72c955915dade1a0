/*
 * Checks the geometry of a column or row of bubbles beside an anchor: where each slot lies, which
 * slot a point belongs to, and how members map to slots. Two helpers build the layouts, and the
 * expected points are multiples of the step, 64.2. Searches go by distance with a limit, and their
 * edge cases are a tie, a point exactly on the limit and input that is no finite number. When the
 * fan bubble is included it takes slot 0, which shifts the members up by one.
 */
#include "model/stacks/SpringColumnSlots.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace SpringColumnSlots;

namespace {

constexpr double step = 64.2;
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A column from (0, 0) eight slots high, growing right.
SpringDockLayout column(int rows = 8, bool growsLeft = false)
{
    SpringDockLayout layout;
    layout.step = step;
    layout.rowsPerColumn = rows;
    layout.growsLeft = growsLeft;
    return layout;
}

// A row has one slot per column, and its slots are clamped between minX and maxX.
SpringDockLayout row(double minX, double maxX)
{
    SpringDockLayout layout = column(1);
    layout.isRow = true;
    layout.rowMinX = minX;
    layout.rowMaxX = maxX;
    return layout;
}

} // namespace

TEST(SpringColumnSlotsTest, SlotsFillColumnsUpwardsAndRowsBesideTheAnchor)
{
    // With four rows, slot 5 is the second place of the second column: one step left and one step
    // up.
    const SpringDockLayout left = column(4, true);
    EXPECT_EQ(left.slotOrigin(5), Point(-step, step));
    const SpringDockLayout right = row(-1000, 200);
    // A row starts one step beside the anchor, so slot 3 would lie at 4 x 64.2 = 256.8 and is
    // clamped to 200.
    EXPECT_EQ(right.slotOrigin(0), Point(step, 0));
    // Past the clamp every slot shares the last place.
    EXPECT_EQ(right.slotOrigin(3), Point(200, 0));
    EXPECT_EQ(right.slotOrigin(9), Point(200, 0));
}

TEST(SpringColumnSlotsTest, TheNearestPointWithinTheRadiusWins)
{
    // The point that is no number comes first to show that skipping it does not shift the indices:
    // (0, 0) is still index 1.
    const QList<Point> points{{notANumber, 5}, {0, 0}, {10, 0}, {-10, 0}};
    struct Case
    {
        const char *name;
        Point point;
        double radius;
        std::optional<qsizetype> index;
    };
    // The radius is inclusive, but it has to be positive and finite. The smallest subnormal counts
    // as positive even though its square underflows to zero.
    const Case cases[] = {
        {"nearest", {9, 0}, 5, 2},
        {"equal minima: the first", {5, 0}, 5, 1},
        {"not finite points are skipped", {0, 5}, 5, 1},
        {"just beyond the radius", {std::nextafter(15.0, infinity), 0}, 5, std::nullopt},
        {"exactly at the radius", {15, 0}, 5, 2},
        {"a subnormal radius on the point", {-10, 0}, std::numeric_limits<double>::denorm_min(), 3},
        {"zero radius", {0, 0}, 0, std::nullopt},
        {"negative radius", {0, 0}, -1, std::nullopt},
        {"infinite radius", {0, 0}, infinity, std::nullopt},
        {"radius no number", {0, 0}, notANumber, std::nullopt},
        {"point no number", {notANumber, 0}, 5, std::nullopt},
        {"point infinite", {0, infinity}, 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nearestSlotIndex(points, c.point, c.radius), c.index) << c.name;
    EXPECT_EQ(nearestSlotIndex({}, {0, 0}, 5), std::nullopt);
}

// The slots on offer are those of the members plus one after the last, so three members allow the
// indices 0 to 3. The reach is inclusive and shorter than a step, which is why a point one whole
// step past the last slot on offer finds nothing.
TEST(SpringColumnSlotsTest, ABubbleIsInsertedAtTheMemberSlotWithinReach)
{
    const SpringDockLayout layout = column();
    const double reach = insertionReach * step;
    EXPECT_GE(reach, 50.076);
    struct Case
    {
        const char *name;
        int count;
        bool includesFan;
        Point point;
        std::optional<int> index;
    };
    const Case cases[] = {
        {"first slot", 3, false, {0, 0}, 0},
        {"just below the third slot", 3, false, {0, 2 * step - 20}, 2},
        {"after the last member", 3, false, {0, 3 * step}, 3},
        {"past the slot after the last", 3, false, {0, 4 * step}, std::nullopt},
        {"exactly within reach", 3, false, {reach, 0}, 0},
        {"the issue's 50.076", 3, false, {50.076, 0}, 0},
        {"just beyond reach", 3, false, {std::nextafter(reach, infinity), 0}, std::nullopt},
        // With the fan bubble the first member stands in slot 1.
        {"fan: index 0 is slot 1", 3, true, {0, step}, 0},
        {"fan: its own slot is not within reach", 3, true, {0, 0}, std::nullopt},
        {"no members: only the first slot", 0, false, {0, 0}, 0},
        {"no members: the next slot is not there", 0, false, {0, step}, std::nullopt},
        {"point no number", 3, false, {notANumber, 0}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(insertionIndex(c.count, layout, c.includesFan, c.point), c.index) << c.name;
}

TEST(SpringColumnSlotsTest, InARowTheFirstOfTheSlotsClampedTogetherWins)
{
    // The row ends at 128.4, where slot 1 lies, and slots 2 to 4 are clamped onto it. The tie goes
    // to the lowest index, also 40 points further out, which is still within reach.
    const SpringDockLayout layout = row(-1000, 2 * step);
    EXPECT_EQ(insertionIndex(4, layout, false, {2 * step, 0}), 1);
    EXPECT_EQ(insertionIndex(4, layout, false, {2 * step + 40, 0}), 1);
}

// Each member takes its nearest slot and the result lists member indices in slot order. The limit
// of half a step, 32.1, is exclusive, and members without a usable origin or too far off are left
// out. Two members at one slot keep their member order even if the later one is nearer.
TEST(SpringColumnSlotsTest, AnArrangedColumnFollowsTheNearestSlots)
{
    const SpringDockLayout layout = column();
    struct Case
    {
        const char *name;
        bool includesFan;
        QList<std::optional<Point>> origins;
        QList<qsizetype> order;
    };
    const Case cases[] = {
        {"by slot", false, {Point(0, 2 * step), Point(0, 0), Point(3, step + 4)}, {1, 2, 0}},
        {"far from every slot: left out", false, {Point(0, 0), Point(200, 0)}, {0}},
        {"just under half a step", false, {Point(0, 32.09)}, {0}},
        {"half a step off", false, {Point(32.1, 0)}, {}},
        {"one slot, two bubbles: member order", false, {Point(0, 10), Point(0, 0)}, {0, 1}},
        {"no resting origin", false, {std::nullopt, Point(0, step)}, {1}},
        // Slot 0 is the fan bubble's: a member there is farther than half a step from its own.
        {"fan: members start at slot 1", true, {Point(0, step), Point(0, 0)}, {0}},
        {"not a number", false, {Point(notANumber, 0)}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(arrangedOrder(layout, c.includesFan, c.origins), c.order) << c.name;
}

// The slot is the position, plus one for the fan bubble, plus one when a gap is open at or before
// the position. Position 0 with a gap at 0 and a fan thus lands in slot 2.
TEST(SpringColumnSlotsTest, TheLaidOutColumnLeavesTheGapSlotFree)
{
    struct Case
    {
        int position;
        int gapIndex;
        bool noGap;
        bool includesFan;
        int slot;
    };
    const Case cases[] = {
        {0, 1, false, false, 0}, {1, 1, false, false, 2}, {2, 1, false, false, 3},
        {0, 0, false, true, 2},  {1, 1, true, false, 1},  {1, 1, true, true, 2},
        // A gap past the column's end moves nobody.
        {2, 5, false, false, 2},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(slotAroundGap(c.position, c.gapIndex, c.noGap, c.includesFan), c.slot)
            << c.position << " gap " << c.gapIndex << " noGap " << c.noGap << " fan "
            << c.includesFan;
    }
}

TEST(SpringColumnSlotsTest, TheAnchorIsAtTheTopEdgeWithinItsMarginAnd28Points)
{
    const Rect visible(0, 0, 1440, 875);
    // The anchor's top 9 + 28 points below the visible top; 10 + 28 while it reveals on hover.
    const double flushY = 875 - 37 - 53.2;
    EXPECT_TRUE(isAnchorAtTopEdge({0, flushY, 53.2, 53.2}, visible, false));
    EXPECT_FALSE(isAnchorAtTopEdge({0, flushY - 0.5, 53.2, 53.2}, visible, false));
    EXPECT_TRUE(isAnchorAtTopEdge({0, flushY - 1, 53.2, 53.2}, visible, true));
    EXPECT_FALSE(isAnchorAtTopEdge({0, flushY - 1.5, 53.2, 53.2}, visible, true));
    // An anchor near y 0 is at the bottom of the screen.
    EXPECT_FALSE(isAnchorAtTopEdge({0, 9, 53.2, 53.2}, visible, false));
}
