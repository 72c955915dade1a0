/*
 * Checks the divider arithmetic on plain numbers, without any widget. A record and the text's span
 * give a frame, the frame gives the rectangle that text avoids, and points inside a view's bounds
 * are tested against its line and handles. Moving and resizing are computed as single steps from a
 * start state plus a pointer offset, so a case needs no earlier events. Views are 44 high with the
 * line at their middle, 22, and the handles sit 16 in from the ends.
 */
#include "model/objects/FloatingDivider.h"
#include "objects/dividers/DividerGeometry.h"
#include "objects/hosting/FloatingContentBand.h"

#include <gtest/gtest.h>
#include <limits>

using namespace DividerGeometry;

namespace {

// A 300-point text column at inset 20: the view may span 11...329, below y 3.
constexpr Span dividerColumn{11, 329, 3};

// A missing width means auto resize, a missing x means the left edge of the span.
FloatingDivider dividerRecord(double y, std::optional<double> x, std::optional<double> width)
{
    FloatingDivider record;
    record.y = y;
    record.x = x;
    record.widthPoints = width;
    return record;
}

} // namespace

TEST(DividerGeometryTest, FrameFollowsTheTextOrKeepsItsWidthInside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        FloatingDivider record;
        Span span;
        Rect expected;
    };
    // Expected rectangles are x, y, width and height. Full width is 329 - 11 = 318, and flush
    // right puts a divider of 100 at 329 - 100 = 229. The narrow note is only 18 wide, so the
    // minimum of 40 wins and the divider sticks out on the right.
    const Case cases[] = {
        {"auto resize spans the text plus 9 a side",
         dividerRecord(50, 100, std::nullopt),
         dividerColumn,
         {11, 50, 318, 44}},
        {"fixed width at its x", dividerRecord(50, 60, 120), dividerColumn, {60, 50, 120, 44}},
        {"no x starts at the left edge",
         dividerRecord(50, std::nullopt, 120),
         dividerColumn,
         {11, 50, 120, 44}},
        {"wider than the text is the full width",
         dividerRecord(50, 40, 900),
         dividerColumn,
         {11, 50, 318, 44}},
        {"x beyond the right edge is flush right",
         dividerRecord(50, 5000, 100),
         dividerColumn,
         {229, 50, 100, 44}},
        {"a narrow note still draws 40 from the left",
         dividerRecord(50, 30, 20),
         {11, 29, 3},
         {11, 50, 40, 44}},
        {"above the top limit sits at the limit",
         dividerRecord(-80, std::nullopt, std::nullopt),
         dividerColumn,
         {11, 3, 318, 44}},
        {"a non-finite y sits at the top limit",
         dividerRecord(nan, nan, 100),
         dividerColumn,
         {11, 3, 100, 44}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(frame(c.record, c.span), c.expected) << c.what;
}

TEST(DividerGeometryTest, TextWrapsAroundTheRuleNotTheView)
{
    // The rectangle is 16 in from each end, 11 + 16 = 27 and 318 - 32 = 286, and covers 20 to 28
    // below the frame's top. Text may therefore run through the rest of the view's height.
    EXPECT_EQ(wrapRect({11, 50, 318, 44}), (Rect{27, 70, 286, 8}));
}

TEST(DividerGeometryTest, OnlyTheBandAroundTheLineAndTheHandlesHit)
{
    // The band reaches 8 either way from 22, both ends included. The right edge is not: x 200 in a
    // width of 200 is already outside.
    const Size bounds{200, 44};
    EXPECT_TRUE(isOnLine(bounds, {100, 22 + 8}));
    EXPECT_TRUE(isOnLine(bounds, {100, 22 - 8}));
    EXPECT_FALSE(isOnLine(bounds, {100, 22 + 9}));
    EXPECT_FALSE(isOnLine(bounds, {100, 22 - 9}));
    EXPECT_FALSE(isOnLine(bounds, {200, 22}));

    // The handles are centred at 16 and at 200 - 16 = 184. A point 12 to the side still hits, 13
    // misses.
    EXPECT_EQ(resizeEndAt(bounds, {16 + 12, 22}), ResizeEnd::left);
    EXPECT_EQ(resizeEndAt(bounds, {184 - 8, 22 + 8}), ResizeEnd::right);
    EXPECT_EQ(resizeEndAt(bounds, {16 + 13, 22}), std::nullopt);
}

TEST(DividerGeometryTest, FixedWidthMoveSnapsToTheCentreAndLetsGoPast14)
{
    // The text centre is at 170; a 100-wide divider centred there starts at 120.
    MoveStart start{{50, 100}, 100, false, false};
    MoveStep step = moveStep(start, {77, 10}, dividerColumn); // centre 177: 7 off
    EXPECT_TRUE(step.snapped);
    EXPECT_EQ(step.origin, (Point{120, 110}));

    // 50 + 78 puts the left edge at 128 and the centre at 178, so the divider follows the pointer
    // freely.
    step = moveStep(start, {78, 0}, dividerColumn); // 8 off: not yet
    EXPECT_FALSE(step.snapped);
    EXPECT_EQ(step.origin.x, 128);

    // A divider that is already snapped is held over a longer distance than the one that catches
    // it, which keeps it from flickering in and out at the limit.
    start.snapped = true;
    EXPECT_TRUE(moveStep(start, {84, 0}, dividerColumn).snapped); // 14 off: held
    step = moveStep(start, {85, 0}, dividerColumn);               // 15 off: released
    EXPECT_FALSE(step.snapped);
    EXPECT_EQ(step.origin.x, 135);
}

TEST(DividerGeometryTest, AutoResizeMovesOnlyVerticallyAndStaysBelowTheTop)
{
    // Auto resize drops the 60 sideways, and 100 - 500 = -400 is raised to the top limit of 3.
    const MoveStep step = moveStep({{11, 100}, 318, true, false}, {60, -500}, dividerColumn);
    EXPECT_EQ(step.origin, (Point{11, 3}));
    EXPECT_FALSE(step.snapped);
}

TEST(DividerGeometryTest, HandlesKeepAtLeast80AndStayInTheSpan)
{
    // The divider starts at x 100 with width 120, so its right end is at 220.
    const Span1D start{100, 120};
    // Right: never below 80, never past the span's right end (329).
    EXPECT_EQ(resizeStep(ResizeEnd::right, start, -100, start, dividerColumn)->width, 80);
    // The right handle clamps: 329 - 100 = 229 is the widest that fits. A change as tiny as 0.005
    // gives no step at all.
    EXPECT_EQ(resizeStep(ResizeEnd::right, start, 500, start, dividerColumn)->width, 229);
    EXPECT_EQ(resizeStep(ResizeEnd::right, start, 0.005, start, dividerColumn), std::nullopt);
    // Left: steps that would go below 80 or left of the span are ignored.
    const std::optional<Span1D> wider =
        resizeStep(ResizeEnd::left, start, -30, start, dividerColumn);
    ASSERT_TRUE(wider);
    // The right end stays at 220 while the left one moves: 100 - 30 = 70 and 120 + 30 = 150.
    EXPECT_EQ(wider->x, 70);
    EXPECT_EQ(wider->width, 150);
    // 41 to the right would leave 120 - 41 = 79, and 90 to the left would reach 10, short of the
    // span's start at 11.
    EXPECT_EQ(resizeStep(ResizeEnd::left, start, 41, start, dividerColumn), std::nullopt);
    EXPECT_EQ(resizeStep(ResizeEnd::left, start, -90, start, dividerColumn), std::nullopt);
}

TEST(DividerGeometryTest, HairlinesFollowTheBackground)
{
    const Rgb black{0, 0, 0};
    const Rgb white{1, 1, 1};
    const Rgb grey{0.5, 0.5, 0.5};
    const Rgb red = *Rgb::fromHex(u"CC0000");
    struct Case
    {
        const char *what;
        std::optional<QString> hex;
        std::optional<Rgb> paper;
        Hairlines expected;
    };
    // Light paper puts the text colour first and white second; dark paper puts black first and the
    // text colour second, each with its own strength. Unreadable hex is replaced by grey, a
    // missing one by black on light paper. The hash is optional.
    const Case cases[] = {
        {"light note", QStringLiteral("#CC0000"), white, {red, 0.2, white, 0.55}},
        {"dark note", QStringLiteral("CC0000"), Rgb{0.1, 0.1, 0.1}, {black, 0.32, red, 0.22}},
        {"five digits draw grey", QStringLiteral("#12345"), white, {grey, 0.2, white, 0.55}},
        {"five digits without # too", QStringLiteral("12345"), white, {grey, 0.2, white, 0.55}},
        {"no text colour on light", std::nullopt, white, {black, 0.2, white, 0.55}},
        {"no paper: a light text colour means dark",
         QStringLiteral("EEEEEE"),
         std::nullopt,
         {black, 0.32, *Rgb::fromHex(u"EEEEEE"), 0.22}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hairlines(c.hex, c.paper), c.expected) << c.what;
}
