/*
 * Checks the mapping between canvas and view coordinates in the keyword graph: which part of the
 * bounds is used for drawing, how content is fitted into it, and how zooming changes the camera.
 * Pan is in canvas units and is scaled by the zoom about the viewport's centre. Fitting sets both
 * values, and later zooming takes its lower bound from the fitted zoom of the content it is given.
 */
#include "model/keywords/KeywordGraphCamera.h"

#include <gtest/gtest.h>

TEST(KeywordGraphCamera, TheViewportLeavesRoomForTheStripAndLegendOnlyWhenTallEnough)
{
    EXPECT_EQ(KeywordGraphCamera::viewport({0, 0, 300, 200}), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(KeywordGraphCamera::viewport({0, 0, 300, 204}), (Rect{0, 0, 300, 204}));
    // The reserve is 84 points, 48 of them at the top. At 205 that leaves 121; at 204 it would
    // leave 120, and the full bounds are kept.
    EXPECT_EQ(KeywordGraphCamera::viewport({0, 0, 300, 205}), (Rect{0, 48, 300, 121}));
}

TEST(KeywordGraphCamera, ViewAndCanvasPointsRoundTripAboutTheViewportCentre)
{
    const Rect viewport{0, 0, 400, 200};
    const KeywordGraphCamera camera{{10, -20}, 2};
    // The centre is (200, 100), so canvas (0, 0) lands at 200 + 2·10 = 220 and 100 − 2·20 = 60.
    EXPECT_EQ(camera.toView({0, 0}, viewport), (Point{220, 60}));
    EXPECT_EQ(camera.toCanvas({220, 60}, viewport), (Point{0, 0}));
}

TEST(KeywordGraphCamera, FittingCentresAndStopsAtOnePointTwo)
{
    KeywordGraphCamera camera;
    EXPECT_FALSE(camera.fit({}, {0, 0, 400, 400})) << "no content";
    EXPECT_FALSE(camera.fit({0, 0, 10, 10}, {0, 0, 56, 400})) << "no room past the margin";
    // The content's centre is (0, 20), hence the pan of (0, -20). The room would allow a far
    // larger zoom, so the cap decides.
    ASSERT_TRUE(camera.fit({-10, 10, 20, 20}, {0, 0, 800, 600}));
    EXPECT_EQ(camera.zoom, 1.2);
    EXPECT_EQ(camera.pan, (Point{0, -20}));
    // A margin of 56 in total leaves 500 of the 556 points, and 500 / 1000 gives 0.5; the height
    // would allow more.
    ASSERT_TRUE(camera.fit({0, 0, 1000, 100}, {0, 0, 556, 600}));
    EXPECT_DOUBLE_EQ(camera.zoom, 0.5);
}

TEST(KeywordGraphCamera, ZoomingKeepsToItsBoundsAndThePointUnderTheAnchor)
{
    const Rect viewport{0, 0, 400, 400};
    const Rect small{0, 0, 100, 100};
    KeywordGraphCamera camera{{0, 0}, 2.9};
    // 2.9 · 1.25 would be 3.625, so the upper bound of 3 applies.
    camera.zoomBy(1.25, std::nullopt, small, viewport);
    EXPECT_EQ(camera.zoom, 3);

    // A fitted zoom below 0.3 is the floor.
    const Rect wide{0, 0, 3440, 100};
    camera = {};
    // (400 − 56) / 3440 = 0.1, and the 0.8 step below must not take it to 0.08.
    ASSERT_TRUE(camera.fit(wide, viewport));
    EXPECT_DOUBLE_EQ(camera.zoom, 0.1);
    camera.zoomBy(0.8, std::nullopt, wide, viewport);
    EXPECT_DOUBLE_EQ(camera.zoom, 0.1);

    camera = {};
    camera.zoomBy(0.1, std::nullopt, {}, viewport);
    EXPECT_DOUBLE_EQ(camera.zoom, 0.3) << "without content the floor is 0.3";

    camera = {{5, 5}, 1};
    const Point anchor{300, 100};
    const Point under = camera.toCanvas(anchor, viewport);
    // The pan has to change with the zoom: the anchor shows canvas (95, -105), and keeping it
    // there at zoom 2 takes the pan from (5, 5) to (-45, 55).
    camera.zoomBy(2, anchor, small, viewport);
    EXPECT_EQ(camera.toCanvas(anchor, viewport), under);

    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        const KeywordGraphCamera before = camera;
        camera.zoomBy(bad, std::nullopt, small, viewport);
        // A NaN that got into the camera would also fail here, since NaN equals nothing.
        EXPECT_EQ(camera, before) << bad;
    }
}
