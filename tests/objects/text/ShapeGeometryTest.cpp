#include "model/objects/FloatingShape.h"
#include "objects/text/ShapeGeometry.h"

#include <gtest/gtest.h>
#include <numbers>

using std::numbers::pi;

using namespace ShapeGeometry;

namespace {

FloatingShape shapeOf(double width, double height, double rotation = 0)
{
    FloatingShape shape;
    shape.width = width;
    shape.height = height;
    shape.rotation = rotation;
    return shape;
}

} // namespace

TEST(ShapeGeometryTest, DisplayedSizeFitsTheAvailableWidthAndKeepsTheMinimum)
{
    struct Case
    {
        FloatingShape shape;
        Size expected;
    };
    const Case cases[] = {
        {shapeOf(400, 100), {300, 75}},
        {shapeOf(400, 100, pi / 2), {300, 75}},
        {shapeOf(300, 300, pi / 4), {300 / std::sqrt(2.0), 300 / std::sqrt(2.0)}},
        {shapeOf(10, 10), {30, 30}},
        {shapeOf(120, 90), {120, 90}},
    };
    for (const Case &c : cases) {
        const Size shown = displayedBodySize(c.shape, 300);
        EXPECT_NEAR(shown.width, c.expected.width, 1e-9) << c.shape.width;
        EXPECT_NEAR(shown.height, c.expected.height, 1e-9) << c.shape.width;
    }
}

TEST(ShapeGeometryTest, FrameKeepsTwentySixPointsInsideAndStaysBelowTheTop)
{
    const Bounds bounds{0, 400, 0};
    // Far to the left: the box's right 26 points stay inside.
    const Rect left = frameFor({-1000, 200}, {100, 50}, 0, bounds);
    EXPECT_DOUBLE_EQ(left.minX() + margin + 100, 26);
    EXPECT_DOUBLE_EQ(left.width(), 160);
    // Far to the right: its left 26 points stay inside.
    const Rect right = frameFor({5000, 200}, {100, 50}, 0, bounds);
    EXPECT_DOUBLE_EQ(right.minX() + margin, 400 - 26);
    // A box narrower than 26 points stays whole.
    const Rect narrow = frameFor({-1000, 200}, {20, 20}, 0, bounds);
    EXPECT_DOUBLE_EQ(narrow.minX() + margin, 0);
    // Above the top: the box's top at the title height, else at the top.
    EXPECT_DOUBLE_EQ(frameFor({100, -500}, {100, 50}, 0, {0, 400, 44}).minY() + margin, 44);
    EXPECT_DOUBLE_EQ(frameFor({100, -500}, {100, 50}, 0, bounds).minY() + margin, 0);
    // A quarter turn swaps the box's sides.
    const Rect turned = frameFor({200, 200}, {100, 50}, pi / 2, bounds);
    EXPECT_NEAR(turned.width(), 110, 1e-9);
    EXPECT_NEAR(turned.height(), 160, 1e-9);
    EXPECT_NEAR(turned.midX(), 200, 1e-9);
}

TEST(ShapeGeometryTest, BodyAndViewPointsConvertBothWays)
{
    const Size body{100, 40};
    const Point centre{80, 80};
    for (const double rotation : {0.0, 0.3, pi / 2, -2.0}) {
        const Point view = bodyToView({12, 34}, body, rotation, centre);
        const Point back = viewToBody(view, body, rotation, centre);
        EXPECT_NEAR(back.x, 12, 1e-9);
        EXPECT_NEAR(back.y, 34, 1e-9);
    }
    // A quarter turn clockwise puts the body's top-left corner at the top right on screen.
    const Point corner = bodyToView({0, 0}, body, pi / 2, centre);
    EXPECT_NEAR(corner.x, 100, 1e-9);
    EXPECT_NEAR(corner.y, 30, 1e-9);
}

TEST(ShapeGeometryTest, HitsTheRotatedBodyEdgesIncludedButNotTheBoxCorners)
{
    const Size body{100, 100};
    const Point centre{30 + 70.71, 30 + 70.71};
    // The box's corner lies outside a diamond-like turned square.
    EXPECT_FALSE(bodyContains(viewToBody({32, 32}, body, pi / 4, centre), body));
    EXPECT_TRUE(bodyContains(viewToBody(centre, body, pi / 4, centre), body));
    EXPECT_TRUE(bodyContains({0, 100}, body));
    EXPECT_FALSE(bodyContains({-0.01, 50}, body));
}

TEST(ShapeGeometryTest, HandlesSitOnTheTurnedCorners)
{
    const Size body{100, 50};
    const Point centre{80, 80};
    // Turned a quarter clockwise, the se corner is at the lower left on screen.
    const Rect se = resizeHandleRect(Corner::se, body, pi / 2, centre);
    EXPECT_LT(se.midX(), centre.x);
    EXPECT_GT(se.midY(), centre.y);
    EXPECT_EQ(resizeHandleAt({se.midX(), se.midY()}, body, pi / 2, centre), Corner::se);
    EXPECT_DOUBLE_EQ(se.width(), 35);
    EXPECT_EQ(resizeHandleAt(centre, body, 0, centre), std::nullopt);
    // The rotation handle is 18 points above the top edge's middle, a 32-point square.
    const Rect rotation = rotationHandleHitRect(body, 0, centre);
    EXPECT_DOUBLE_EQ(rotation.midX(), 80);
    EXPECT_DOUBLE_EQ(rotation.midY(), 80 - 25 - 18);
    EXPECT_DOUBLE_EQ(rotation.width(), 32);
}

TEST(ShapeGeometryTest, LineWidthsAndRotationsAreNormalisedWhenStored)
{
    const std::pair<double, double> widths[] = {
        {0.2, 0.5}, {7, 7}, {30, 12}, {0, 2}, {-3, 2}, {std::nan(""), 2}, {INFINITY, 2}};
    for (const auto &[given, stored] : widths)
        EXPECT_EQ(normalizedLineWidth(given), stored) << given;
    EXPECT_NEAR(FloatingShape::normalizedRotation(3 * pi / 2), -pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(FloatingShape::normalizedRotation(-pi), pi);
    EXPECT_EQ(FloatingShape::normalizedRotation(1e-8), 0);
    EXPECT_EQ(FloatingShape::normalizedRotation(INFINITY), 0);
}

TEST(ShapeGeometryTest, WidestStickerFitsItsTurnedBoxInTheWidth)
{
    EXPECT_DOUBLE_EQ(widestStickerBody(400, {100, 50}, 0), 400);
    // A quarter turn: the height lies across, so the width may be twice the view's.
    EXPECT_NEAR(widestStickerBody(400, {100, 50}, pi / 2), 800, 1e-6);
}
