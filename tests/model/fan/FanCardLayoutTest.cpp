/*
 * Checks how a card in the fan is posed by its signed distance from the front card. pose() turns
 * the distance into scale, rotation, sideways offset and opacity, and transform() makes a matrix
 * from these for a card of a given size.
 */
#include "model/fan/FanCardLayout.h"

#include <QtCore/QSizeF>
#include <QtCore/QtMath>
#include <QtGui/QTransform>
#include <gtest/gtest.h>

namespace {

void expectPose(const FanCardLayout::Pose &actual, const FanCardLayout::Pose &expected)
{
    EXPECT_NEAR(actual.scale, expected.scale, 1e-9);
    EXPECT_NEAR(actual.rotationDegrees, expected.rotationDegrees, 1e-9);
    EXPECT_NEAR(actual.xOffset, expected.xOffset, 1e-9);
    // Opacity is either 0 or 1 in these cases, so it needs no tolerance.
    EXPECT_EQ(actual.opacity, expected.opacity);
}

// Each step takes 0.08 off the scale and adds 6 degrees and 114.604875 of offset. Growth stops at
// 2.4 steps, hence 1 - 0.08 * 2.4 = 0.808 and 14.4 degrees from distance 3 on.
TEST(FanCardLayoutTest, TheCardsLeanShrinkAndVanishWithTheirDistance)
{
    const struct
    {
        qint64 distance;
        FanCardLayout::Pose pose;
    } cases[] = {
        {0, {1, 0, 0, 1}},
        {1, {0.92, 6, 114.604875, 1}},
        {-1, {0.92, -6, -114.604875, 1}},
        {2, {0.84, 12, 229.20975, 1}},
        {-2, {0.84, -12, -229.20975, 1}},
        {3, {0.808, 14.4, 275.0517, 0}},
        {-3, {0.808, -14.4, -275.0517, 0}},
        {40, {0.808, 14.4, 275.0517, 0}},
        {-40, {0.808, -14.4, -275.0517, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.distance);
        expectPose(FanCardLayout::card(c.distance).pose(), c.pose);
    }
    EXPECT_EQ(FanCardLayout::card(0).pose().transform({300, 400}), QTransform());
}

TEST(FanCardLayoutTest, VisibilityFollowsTheDistanceAndScaleHasAFloor)
{
    // Clamped at two steps, a card two places away still shows; only three places hide.
    FanCardLayout layout{2, 100, 10, 0.3, 2};
    // Two steps of 0.3 would give a scale of 0.4, but the floor holds it at 0.5.
    EXPECT_EQ(layout.pose().opacity, 1);
    EXPECT_NEAR(layout.pose().scale, 0.5, 1e-12);
    layout.distance = -3;
    // Distance -3 is clamped to -2 for rotation and offset, yet opacity uses the real distance and
    // hides the card.
    expectPose(layout.pose(), {0.5, -20, -200, 0});
}

TEST(FanCardLayoutTest, TheCardPivotsAboutItsBottomCentreAndThenMovesSideways)
{
    const QSizeF size(200, 300);
    const QTransform right = FanCardLayout::card(1).pose().transform(size);
    // The bottom centre stays put under scale and rotation and only moves sideways.
    const QPointF bottomCentre = right.map(QPointF(100, 300));
    EXPECT_NEAR(bottomCentre.x(), 100 + 114.604875, 1e-9);
    EXPECT_NEAR(bottomCentre.y(), 300, 1e-9);
    // The top centre leans right: clockwise on screen, at the card's scaled height.
    const QPointF topCentre = right.map(QPointF(100, 0));
    // The scaled height is 276. Turned by 6 degrees about the bottom centre, the top moves about
    // 28.85 to the right and ends at y of about 25.5.
    const double leaned = 300 * 0.92;
    EXPECT_NEAR(topCentre.x(), bottomCentre.x() + leaned * std::sin(qDegreesToRadians(6.0)), 1e-9);
    EXPECT_NEAR(topCentre.y(), 300 - leaned * std::cos(qDegreesToRadians(6.0)), 1e-9);

    const QTransform left = FanCardLayout::card(-1).pose().transform(size);
    const QPointF mirrored = left.map(QPointF(100, 0));
    // Opposite distances must mirror each other about the card's centre line at x 100.
    EXPECT_NEAR(mirrored.x() - 100, -(topCentre.x() - 100), 1e-9);
    EXPECT_NEAR(mirrored.y(), topCentre.y(), 1e-9);
}

} // namespace
