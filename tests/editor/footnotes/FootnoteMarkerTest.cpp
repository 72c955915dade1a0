#include "editor/footnotes/FootnoteMarkerGeometry.h"

#include <gtest/gtest.h>
#include <cmath>

TEST(FootnoteMarkerTest, TheMarkerFollowsTheCapHeight)
{
    const struct
    {
        std::optional<double> capHeight;
        double side;
    } cases[] = {{9, 16}, {10, 17}, {4, 16}, {12.5, 19.5}, {std::nullopt, 18}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.capHeight.value_or(-1));
        EXPECT_EQ(FootnoteMarkerGeometry::side(c.capHeight), c.side);
    }
}

TEST(FootnoteMarkerTest, AClickHitsWithinOnePointOfTheCircle)
{
    const QRectF box(10, 20, 20, 18);
    const QRectF circle = FootnoteMarkerGeometry::circle(box);
    EXPECT_EQ(circle, QRectF(11.5, 21.5, 15, 15)) << "left edge plus 1.5, centred vertically";
    const QPointF centre = circle.center();
    EXPECT_TRUE(FootnoteMarkerGeometry::hits(box, centre + QPointF(8.5, 0)));
    EXPECT_TRUE(FootnoteMarkerGeometry::hits(box, centre + QPointF(0, -8.5)));
    EXPECT_FALSE(FootnoteMarkerGeometry::hits(box, centre + QPointF(8.6, 0)));
    EXPECT_FALSE(FootnoteMarkerGeometry::hits(box, box.topLeft()))
        << "the box's transparent corner is no hit";
}
