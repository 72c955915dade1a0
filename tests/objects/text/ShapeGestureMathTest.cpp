/*
 * Checks the arithmetic of dragging a shape's corner and of turning a shape, using plain values
 * and no widgets. The resize step gets the corner, the starting size and centre, the rotation, the
 * drag on screen, the kind and the greatest width, and returns a new size and centre. The rotation
 * step gets the raw angle and whether the last one was snapped; its own snapped result is what the
 * next call needs.
 */
#include "objects/text/FloatingShapeResizeMath.h"
#include "objects/text/ShapeGeometry.h"
#include "objects/text/ShapeRotationSnap.h"

#include <gtest/gtest.h>
#include <numbers>

using std::numbers::pi;

namespace {

// Radians in one degree: multiplying turns degrees into radians, dividing turns them back for the
// failure messages.
constexpr double degree = pi / 180;

} // namespace

TEST(FloatingShapeResizeMathTest, TurnedShapeGrowsAlongItsOwnAxesWithTheOppositeCornerFixed)
{
    const Size start{100, 50};
    const Point centre{200, 200};
    // Turned a quarter clockwise, the body's own vertical axis points left on screen.
    const auto result = FloatingShapeResizeMath::step(
        {Corner::se, start, centre, pi / 2, {-20, 0}, FloatingShapeKind::rectangle, 1000});
    EXPECT_NEAR(result.size.width, 100, 1e-9);
    // The 20 points to the left run along the body's downward axis, so 50 becomes 70 and the width
    // stays.
    EXPECT_NEAR(result.size.height, 70, 1e-9);
    // The fixed corner is at (225, 150) both times: the centre moves by half the drag, from (200,
    // 200) to (190, 200), to keep it there.
    const Point nwBefore = ShapeGeometry::bodyToView({0, 0}, start, pi / 2, centre);
    const Point nwAfter = ShapeGeometry::bodyToView({0, 0}, result.size, pi / 2, result.centre);
    EXPECT_NEAR(nwAfter.x, nwBefore.x, 1e-9);
    EXPECT_NEAR(nwAfter.y, nwBefore.y, 1e-9);
}

TEST(FloatingShapeResizeMathTest, SidesKeepTheirLimits)
{
    // Figures: each side at least 30, only the width capped.
    const auto shrunk = FloatingShapeResizeMath::step(
        {Corner::se, {100, 50}, {0, 0}, 0, {-500, -500}, FloatingShapeKind::ellipse, 300});
    // 100 - 500 and 50 - 500 are negative, so both sides stop at 30.
    EXPECT_EQ(shrunk.size, (Size{30, 30}));
    const auto grown = FloatingShapeResizeMath::step(
        {Corner::se, {100, 50}, {0, 0}, 0, {900, 900}, FloatingShapeKind::ellipse, 300});
    // The width of 1000 is cut to 300, while the height keeps its full 50 + 900.
    EXPECT_EQ(grown.size, (Size{300, 950}));
    // Stickers keep their proportions, no side under 30, the width within the maximum.
    const auto sticker = FloatingShapeResizeMath::step(
        {Corner::nw, {100, 50}, {0, 0}, 0, {-60, -5}, FloatingShapeKind::emoji, 400});
    EXPECT_NEAR(sticker.size.width / sticker.size.height, 2, 1e-9);
    // Dragging nw outwards grows the sides by 60 and 5, factors 1.6 and 1.1; the larger one wins,
    // giving 160 by 80.
    EXPECT_NEAR(sticker.size.width, 160, 1e-9);
    const auto tiny = FloatingShapeResizeMath::step(
        {Corner::se, {100, 50}, {0, 0}, 0, {-95, -45}, FloatingShapeKind::emoji, 400});
    // Both sides would shrink to 5. The shorter one is held at 30, and the proportion of 2 makes
    // the other 60.
    EXPECT_NEAR(tiny.size.height, 30, 1e-9);
    EXPECT_NEAR(tiny.size.width, 60, 1e-9);
    const auto wide = FloatingShapeResizeMath::step(
        {Corner::se, {100, 50}, {0, 0}, 0, {900, 0}, FloatingShapeKind::emoji, 400});
    EXPECT_NEAR(wide.size.width, 400, 1e-9);
}

TEST(ShapeRotationSnapTest, CatchesRightAnglesWithHysteresis)
{
    struct Case
    {
        double raw;
        bool shift;
        bool wasSnapped;
        double angle;
        bool snapped;
        // True only on the step that enters the snap, not while it is held.
        bool caught;
    };
    // In the last row the result stays at -π and is not turned into π, so this step does not
    // normalise angles.
    const Case cases[] = {
        // More than 6° away: no snap.
        {83 * degree, false, false, 83 * degree, false, false},
        // Within 6°: snaps with one tick.
        {85 * degree, false, false, 90 * degree, true, true},
        // Held while within π/14 (about 12.9°), without another tick.
        {78 * degree, false, true, 90 * degree, true, false},
        // Let go beyond it.
        {77 * degree, false, true, 77 * degree, false, false},
        // Shift: 15° steps, never a tick.
        {22 * degree, true, false, 15 * degree, false, false},
        {23 * degree, true, false, 30 * degree, false, false},
        {-pi + 2 * degree, false, false, -pi, true, true},
    };
    for (const Case &c : cases) {
        const ShapeRotationSnap::Step step = ShapeRotationSnap::step(c.raw, c.shift, c.wasSnapped);
        EXPECT_NEAR(step.angle, c.angle, 1e-9) << c.raw / degree;
        EXPECT_EQ(step.snapped, c.snapped) << c.raw / degree;
        EXPECT_EQ(step.caught, c.caught) << c.raw / degree;
    }
}
