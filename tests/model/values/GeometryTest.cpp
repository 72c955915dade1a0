/*
 * Checks points, sizes and rectangles held as doubles: exact equality, edges, containment, insets,
 * intersections and unions. A rectangle may have a negative size, in which case its edges still
 * come out in ascending order. Further tests cover values from outside, where coordinates that are
 * not finite or are too large are replaced, and an unusable rectangle gives way to a fallback.
 */
#include "model/values/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(GeometryTest, EqualityIsExact)
{
    // QRectF would call these equal.
    EXPECT_NE(Rect(0.1 + 0.2, 0, 10, 10), Rect(0.3, 0, 10, 10));
    EXPECT_NE(Point(1e-13, 0), Point(0, 0));
    EXPECT_EQ(Rect(1, 2, 3, 4), Rect(Point{1, 2}, Size{3, 4}));
    EXPECT_EQ(Rect::from(Rect(1.25, -2.5, 3, 4).toQRectF()), Rect(1.25, -2.5, 3, 4));
}

TEST(GeometryTest, EdgesHoldForNegativeSizes)
{
    const Rect positive(10, 20, 30, 40);
    EXPECT_EQ(positive.minX(), 10);
    EXPECT_EQ(positive.maxX(), 40);
    EXPECT_EQ(positive.minY(), 20);
    EXPECT_EQ(positive.maxY(), 60);
    EXPECT_EQ(positive.midX(), 25);
    EXPECT_EQ(positive.midY(), 40);

    // The origin is the far corner: from 40 going back 30 spans 10 to 40, and from 60 going back
    // 40 spans 20 to 60.
    const Rect negative(40, 60, -30, -40);
    EXPECT_EQ(negative.minX(), 10);
    EXPECT_EQ(negative.maxX(), 40);
    EXPECT_EQ(negative.minY(), 20);
    EXPECT_EQ(negative.maxY(), 60);
    EXPECT_EQ(negative.standardized(), positive);
    // Emptiness looks at the stored size, so this is empty even though its standardized form is
    // not.
    EXPECT_TRUE(negative.isEmpty());
    EXPECT_TRUE(Rect(0, 0, 0, 5).isEmpty());
}

TEST(GeometryTest, ContainsIsHalfOpenAndTouchingRectsDoNotIntersect)
{
    // The left and top edges belong to the rectangle and the right and bottom ones do not, so a
    // point on a shared edge lies in only one of two neighbours.
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_TRUE(r.contains({9.999, 9.999}));
    EXPECT_FALSE(r.contains({10, 5}));
    EXPECT_FALSE(r.contains({5, 10}));
    EXPECT_FALSE(r.contains({-0.001, 5}));

    EXPECT_TRUE(r.intersects(Rect(9.5, 9.5, 5, 5)));
    EXPECT_FALSE(r.intersects(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(Rect(0, 10, 5, 5)));
    // Spans 5 to 15 on both axes once its negative size is taken into account, so it overlaps.
    EXPECT_TRUE(r.intersects(Rect(15, 15, -10, -10)));
}

TEST(GeometryTest, InsetAndOffset)
{
    EXPECT_EQ(Rect(0, 0, 100, 50).insetBy(10, 5), Rect(10, 5, 80, 40));
    // Standardized before the inset: it covers 0 to 100 by 0 to 50, and losing 10 and 5 on each
    // side leaves 80 by 40.
    EXPECT_EQ(Rect(100, 50, -100, -50).insetBy(10, 5), Rect(10, 5, 80, 40));
    EXPECT_EQ(Rect(0, 0, 100, 50).insetBy(-2, -3), Rect(-2, -3, 104, 56));
    EXPECT_EQ(Rect(1, 2, 3, 4).offsetBy(-1, 0.5), Rect(0, 2.5, 3, 4));
}

TEST(GeometryTest, FinitenessAndOutsideClamping)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(isFinite(Rect(1, 2, 3, 4)));
    EXPECT_FALSE(isFinite(Rect(1, nan, 3, 4)));
    EXPECT_FALSE(isFinite(Size{inf, 1}));
    EXPECT_FALSE(isFinite(Point{0, -inf}));

    EXPECT_EQ(clampOutsideCoordinate(12.5), 12.5);
    EXPECT_EQ(clampOutsideCoordinate(1e300), 1'000'000.0);
    EXPECT_EQ(clampOutsideCoordinate(-inf), -1'000'000.0);
    // NaN has no nearer bound, so it becomes zero.
    EXPECT_EQ(clampOutsideCoordinate(nan), 0.0);
    // Clamped values convert to int without overflow.
    EXPECT_EQ(int(clampOutsideCoordinate(inf)), 1'000'000);
}

TEST(GeometryTest, AWindowFrameThatIsNotUsableFallsBackToTheWindowsOwnThenAFixedOne)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Rect window{40, 50, 300, 200};
    const Rect fixed{100, 100, 320, 240};
    // The window's frame replaces a rectangle with a size that is not positive or a part that is
    // not finite. It has to pass the same test itself, otherwise the fixed rectangle is used.
    struct Case
    {
        const char *name;
        Rect rect;
        Rect windowFrame;
        Rect expected;
    };
    const Case cases[] = {
        {"usable", {1, 2, 3, 4}, window, {1, 2, 3, 4}},
        {"zero width", {1, 2, 0, 4}, window, window},
        {"negative height", {1, 2, 3, -4}, window, window},
        {"infinite x", {infinity, 2, 3, 4}, window, window},
        {"NaN height", {1, 2, 3, nan}, window, window},
        {"a window of zero size too", {1, 2, 0, 4}, {40, 50, 0, 0}, fixed},
        {"a window at NaN too", {nan, 2, 3, 4}, {nan, 50, 300, 200}, fixed},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rectOrWindowFrame(c.rect, c.windowFrame), c.expected) << c.name;
}

TEST(GeometryTest, IntersectionLeavesOutTouchingRectanglesUnlessAskedFor)
{
    const Rect a{0, 0, 100, 100};
    EXPECT_EQ(a.intersection({50, 50, 100, 100}), Rect(50, 50, 50, 50));
    EXPECT_EQ(a.intersection({100, 0, 100, 100}), std::nullopt);
    // Sharing only an edge gives a rectangle of zero width, and sharing only a corner gives one of
    // zero size; a gap of 1 gives no value.
    EXPECT_EQ(a.touchingIntersection({100, 0, 100, 100}), Rect(100, 0, 0, 100));
    EXPECT_EQ(a.touchingIntersection({100, 100, 5, 5}), Rect(100, 100, 0, 0));
    EXPECT_EQ(a.touchingIntersection({101, 0, 5, 5}), std::nullopt);
    // Covers both: x runs from 0 to 210 and y from -50 to 100, so the gap between them is
    // included.
    EXPECT_EQ(a.united({200, -50, 10, 10}), Rect(0, -50, 210, 150));
}
