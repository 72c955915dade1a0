/*
 * Checks the circle drawn for a footnote marker within its glyph box, and the slightly larger
 * round area that reacts to the pointer.
 */
#include "model/footnotes/FootnoteMarkerCircle.h"

#include <gtest/gtest.h>

namespace {

TEST(FootnoteMarkerCircle, SitsInsideTheGlyphBox)
{
    const Rect box(10, 20, 20, 18);
    EXPECT_EQ(FootnoteMarkerCircle::circleIn(box), Rect(11.5, 21.5, 15, 15));
}

TEST(FootnoteMarkerCircle, HitsWithinTheRadiusPlusOnePoint)
{
    const Rect box(10, 20, 20, 18);
    // The circle's centre, 11.5 + 7.5 and 21.5 + 7.5; the box's own centre has x 20.
    const Point centre{19, 29};
    const struct
    {
        // The limit itself still hits: 7.5 + 1 = 8.5.
        double distance;
        bool hits;
    } cases[] = {{0, true}, {8.5, true}, {8.6, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(FootnoteMarkerCircle::hits(box, {centre.x + c.distance, centre.y}), c.hits)
            << c.distance;
        EXPECT_EQ(FootnoteMarkerCircle::hits(box, {centre.x, centre.y - c.distance}), c.hits)
            << c.distance;
    }
    // The box's corner lies outside the circle.
    EXPECT_FALSE(FootnoteMarkerCircle::hits(box, {10.2, 20.2}));
}

} // namespace
