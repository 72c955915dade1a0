#include "model/bubbles/SpringPillGeometry.h"

#include <gtest/gtest.h>

using namespace SpringPillGeometry;

namespace {

const QList<Rect> oneScreen{{0, 0, 1000, 800}};

} // namespace

TEST(SpringPillGeometryTest, ZoneGivesScaleLengthAndPanelSize)
{
    struct Case
    {
        Rect zone;
        double scale;
        Size panel;
        bool horizontal;
    };
    const Case cases[] = {
        {{400, 300, 5, 34}, 1, {44, 76}, false},
        {{400, 300, 34, 5}, 1, {76, 44}, true},
        // 70.4 by 121.6, rounded.
        {{400, 300, 8, 54.4}, 1.6, {70, 122}, false},
        // A square zone stands upright.
        {{400, 300, 20, 20}, 4, {176, 304}, false},
    };
    for (const Case &c : cases) {
        const Placement placement = place(c.zone, std::nullopt, oneScreen);
        EXPECT_DOUBLE_EQ(placement.scale, c.scale);
        EXPECT_DOUBLE_EQ(placement.lengthFactor, 1);
        EXPECT_EQ(placement.frame.size, c.panel);
        EXPECT_EQ(placement.horizontal, c.horizontal);
        // Centred on the zone.
        EXPECT_NEAR(placement.frame.midX(), c.zone.midX(), 0.5);
        EXPECT_NEAR(placement.frame.midY(), c.zone.midY(), 0.5);
    }
}

TEST(SpringPillGeometryTest, LongZoneLengthensThePillAndAStillDrawnLongerPillKeepsThePanel)
{
    const Size longZone = zoneSize(1, RevealPillSize::Long, false);
    EXPECT_EQ(longZone, (Size{5, 34 * 1.575}));
    EXPECT_EQ(zoneSize(1.6, RevealPillSize::Standard, true), (Size{34 * 1.6, 5 * 1.6}));
    const Placement placement = place({400, 300, longZone.width, longZone.height}, 1, oneScreen);
    EXPECT_DOUBLE_EQ(placement.lengthFactor, 1.575);
    EXPECT_EQ(placement.frame.height(), 120); // 76 × 1.575 = 119.7
    // Shrinking back while the long pill is still drawn: the panel stays long.
    const Placement shrinking = place({400, 300, 5, 34}, 1.575, oneScreen);
    EXPECT_DOUBLE_EQ(shrinking.lengthFactor, 1);
    EXPECT_EQ(shrinking.frame.height(), 120);
}

TEST(SpringPillGeometryTest, TheZonesScreenCutsThePanelAndThePillStaysOnTheZone)
{
    // A zone at the right edge: the panel would reach 19.5 points past it.
    const Placement edge = place({995, 400, 5, 34}, std::nullopt, oneScreen);
    EXPECT_EQ(edge.frame, (Rect{976, 379, 24, 76}));
    EXPECT_EQ(edge.pillCenter, (Point{21.5, 38}));
    // The first screen holding the centre cuts; a centre on no screen leaves the panel whole.
    const QList<Rect> two{{0, 0, 1000, 800}, {1000, 0, 1000, 800}};
    EXPECT_EQ(place({995, 400, 5, 34}, std::nullopt, two).frame.width(), 24);
    const Placement offScreen = place({1995, 900, 5, 34}, std::nullopt, oneScreen);
    EXPECT_EQ(offScreen.frame, (Rect{1976, 879, 44, 76}));
    EXPECT_EQ(offScreen.pillCenter, (Point{21.5, 38}));
}

TEST(SpringPillGeometryTest, FrameMatchesWithinAPointOfPlaceAndHalfAPointOfSize)
{
    const Rect at{100, 100, 44, 76};
    EXPECT_TRUE(frameMatches({101, 99, 44.5, 75.5}, at));
    EXPECT_FALSE(frameMatches({101.01, 100, 44, 76}, at));
    EXPECT_FALSE(frameMatches({100, 98.99, 44, 76}, at));
    EXPECT_FALSE(frameMatches({100, 100, 44.51, 76}, at));
    EXPECT_FALSE(frameMatches({100, 100, 44, 75.49}, at));
}

TEST(SpringPillGeometryTest, CapsuleIsInsetForItsStrokesAndUprightPillsGrowFromTheBottom)
{
    const Rect flat = capsule({38, 22}, true, 1, 1, 1);
    EXPECT_NEAR(flat.x(), 38 - 18 + 1.3, 1e-9);
    EXPECT_NEAR(flat.width(), 36 - 2.6, 1e-9);
    EXPECT_NEAR(flat.height(), 8 - 2.6, 1e-9);
    EXPECT_NEAR(capsuleRadius(flat), (8 - 2.6) / 2, 1e-9);
    // Upright at scale 2: bottom (34 + 1) × 2 / 2 below the centre; half drawn, the top is lower.
    const Rect upright = capsule({44, 76}, false, 2, 0.5, 1);
    EXPECT_NEAR(upright.minY(), 76 - 35 + 2.6, 1e-9);
    EXPECT_NEAR(upright.height(), 34 - 5.2, 1e-9);
    EXPECT_NEAR(upright.width(), 16 - 5.2, 1e-9);
}

TEST(SpringPillGeometryTest, ScreenPillScaleComesFromPlausiblePhysicalSizesOnly)
{
    struct Case
    {
        double points;
        std::optional<double> millimetres;
        double scale;
    };
    const Case cases[] = {
        {3840, std::nullopt, 1}, // the display cannot be told
        {3840, 99.9, 1},         // implausibly small
        {3840, 3000.1, 1},       // implausibly large
        {0, 600, 1},
        {3840, 600, 1.28},
        {1920, 530, 1},   // an ordinary density stays at 1
        {3840, 100, 1.6}, // very dense: at most 1.6
        {5120, 3000, 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(screenPillScale(c.points, c.millimetres), c.scale)
            << c.points << " " << c.millimetres.value_or(-1);
}

TEST(SpringPillGeometryTest, GlowDrivesShadowAndPaintWithTheTourFloors)
{
    const GlowShadow none = glowShadow(0, false, 1);
    EXPECT_DOUBLE_EQ(none.radius, 2.5);
    EXPECT_DOUBLE_EQ(none.opacity, 0.0891395);
    const GlowShadow full = glowShadow(1, false, 2);
    EXPECT_DOUBLE_EQ(full.radius, 12);
    EXPECT_DOUBLE_EQ(full.opacity, 0.0891395 + 0.430861);
    // The tour raises the shadow to 0.45 and the drawing to 0.38, never lowers a brighter glow.
    EXPECT_DOUBLE_EQ(glowShadow(0.1, true, 1).radius, 2.5 + 3.5 * 0.45);
    EXPECT_DOUBLE_EQ(glowShadow(0.9, true, 1).radius, 2.5 + 3.5 * 0.9);
    EXPECT_DOUBLE_EQ(paintAlphas(0, true).fill, 0.252562 + 0.587438 * 0.38);
    const PaintAlphas bright = paintAlphas(1, false);
    EXPECT_DOUBLE_EQ(bright.fill, 0.84);
    EXPECT_DOUBLE_EQ(bright.blackStroke, 0.4);
    EXPECT_DOUBLE_EQ(bright.whiteStroke, 0.36);
    EXPECT_DOUBLE_EQ(bright.accentStroke, 1);
}

TEST(SpringPillGeometryTest, GlowFallsWithDistanceAndRedrawsOnlyPastAHundredth)
{
    EXPECT_DOUBLE_EQ(proximityGlow(0), 1);
    EXPECT_DOUBLE_EQ(proximityGlow(130), 0.5);
    EXPECT_DOUBLE_EQ(proximityGlow(400), 0);
    EXPECT_FALSE(glowNeedsRedraw(0.505, 0.5));
    EXPECT_TRUE(glowNeedsRedraw(0.5101, 0.5));
}

TEST(SpringPillGeometryTest, TourPulsePeaksAtItsKeyTimeAndComesBack)
{
    EXPECT_DOUBLE_EQ(tourPulseScale(0), 1);
    EXPECT_NEAR(tourPulseScale(tourPulsePeakAt), 1.1, 1e-9);
    EXPECT_NEAR(tourPulseScale(1), 1, 1e-9);
    // Half way up each half, the symmetric ease is half way.
    EXPECT_NEAR(tourPulseScale(0.23), 1.05, 1e-3);
    EXPECT_NEAR(tourPulseScale(0.73), 1.05, 1e-3);
    EXPECT_LT(tourPulseScale(0.05), 1.01); // eased in, not linear
}
