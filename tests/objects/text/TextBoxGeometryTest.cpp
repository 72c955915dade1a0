/*
 * Checks the arithmetic that links a stored text box to the frame of its view, without creating
 * any widget. The frame is the body plus a margin of 3 on every side, a badge strip on the right
 * and a caption band at the bottom, so many expected values differ from the body by 6 or more. The
 * same sums run forwards when a record is shown and backwards when a resize is stored, and they
 * have to agree.
 */
#include "model/objects/FloatingTextBox.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/text/TextBoxGeometry.h"

#include <gtest/gtest.h>
#include <limits>

using namespace TextBoxGeometry;

namespace {

// Captions measure 14 pt a line, wrapping every 10 characters per 50 pt of width.
const CaptionMetrics fixedMetrics{28, [](const QString &caption, double width) {
                                      // At least one character goes on a line, so a width under 5
                                      // does not divide by zero. Adding perLine − 1 rounds the
                                      // line count up: 41 characters at 40 a line make 2 lines, 28
                                      // points.
                                      const int perLine = std::max(1, int(width / 5));
                                      return 14.0 * ((caption.size() + perLine - 1) / perLine);
                                  }};

// The limits of a layout 300 wide: a body may run from 11 to 329, which is 318 across, and may
// start as high as −8.
const FloatingObjectsShared::ContentBand band{11, 11 + 300 + 18, -8};

} // namespace

TEST(TextBoxGeometryTest, BadgeStripAndCaptionBand)
{
    EXPECT_EQ(badgeStripWidth(0), 0);
    EXPECT_EQ(badgeStripWidth(1), 32);
    // The first badge takes 32 and the second adds 25.
    EXPECT_EQ(badgeStripWidth(2), 57);

    EXPECT_EQ(captionBand(std::nullopt, 200, fixedMetrics), 0);
    EXPECT_EQ(captionBand(QString(), 200, fixedMetrics), 0);
    EXPECT_EQ(captionBand(QStringLiteral("short"), 200, fixedMetrics), 14 + 6);
    // At 40 characters a line the text would need 5 lines, 70 points; the metrics' limit of 28
    // cuts that down before the margin of 6 is added.
    EXPECT_EQ(captionBand(QString(200, QLatin1Char('x')), 200, fixedMetrics), 28 + 6)
        << "at most two lines";
    EXPECT_EQ(captionBand(QStringLiteral("short"), 0, fixedMetrics), 0) << "no room, no band";

    const Rect body = TextBoxGeometry::body({300, 200}, 57, 20);
    EXPECT_EQ(body, (Rect{3, 3, 300 - 6 - 57, 200 - 6 - 20}));
}

TEST(TextBoxGeometryTest, ViewFrameKeepsTheBodyInTheLayout)
{
    // A width of 20 is raised to 80, and one of 500 is cut to the band's 318 and moved to its left
    // limit. In the last case the band is only 60 + 18 = 78 wide, and it wins over the minimum of
    // 80.
    const struct
    {
        double x, width, layoutWidth;
        double bodyX, bodyWidth;
    } cases[] = {
        {40, 200, 300, 40, 200},  {40, 20, 300, 40, 80},   {40, 500, 300, 11, 318},
        {-50, 200, 300, 11, 200}, {40, 200, 150, 11, 168}, {40, 200, 60, 11, 78},
    };
    for (const auto &c : cases) {
        FloatingTextBox box;
        box.x = c.x;
        box.y = 30;
        box.width = c.width;
        box.height = 100;
        const FloatingObjectsShared::ContentBand limits{11, 11 + c.layoutWidth + 18, -8};
        const Rect frame = viewFrame(box, c.layoutWidth, 0, limits, fixedMetrics);
        EXPECT_EQ(frame.minX() + 3, c.bodyX) << c.x << " " << c.width << " " << c.layoutWidth;
        EXPECT_EQ(frame.width() - 6, c.bodyWidth) << c.x << " " << c.width;
        EXPECT_EQ(frame.height(), 106);
    }
    FloatingTextBox captioned;
    captioned.caption = QStringLiteral("hi");
    // Width 200 + 6 + 32 for one badge, height 100 + 6 + 20 for a one-line caption.
    EXPECT_EQ(viewFrame(captioned, 300, 32, band, fixedMetrics).size, (Size{238, 126}));

    // A position that is not finite must not reach the frame; both coordinates fall back to the
    // band's lower limits.
    FloatingTextBox lost;
    lost.x = std::numeric_limits<double>::quiet_NaN();
    lost.y = std::numeric_limits<double>::infinity();
    const Rect frame = viewFrame(lost, 300, 0, band, fixedMetrics);
    EXPECT_EQ(frame.origin, (Point{band.minX - 3, band.minY - 3})) << "at the limits";
}

TEST(TextBoxGeometryTest, CornerResizeStopsAtTheSmallestBody)
{
    const Rect start{100, 100, 200, 100};
    // The smallest body is 80 × 40, so the frame stops at 86 × 46. A badge strip of 32 is added on
    // top of that, giving 118, whatever width the resize started from.
    EXPECT_EQ(resizedFrame(start, 0, Corner::se, {-500, -500}), (Rect{100, 100, 86, 46}));
    EXPECT_EQ(resizedFrame(start, 32, Corner::se, {-500, -500}).width(), 118);
    EXPECT_EQ(resizedFrame({100, 100, 232, 100}, 32, Corner::se, {-500, -500}).width(), 118);
    // The top-left corner keeps the right and bottom edges where they are.
    const Rect nw = resizedFrame(start, 0, Corner::nw, {30, 20});
    EXPECT_EQ(nw, (Rect{130, 120, 170, 80}));
    const Rect smallest = resizedFrame(start, 0, Corner::nw, {500, 500});
    EXPECT_EQ(smallest.maxX(), start.maxX());
    EXPECT_EQ(smallest.maxY(), start.maxY());
    EXPECT_EQ(smallest.size, (Size{86, 46}));
    // Each corner moves its own two edges only: here the left edge stays at 100 and the bottom at
    // 200, while the top rises to 90.
    EXPECT_EQ(resizedFrame(start, 0, Corner::ne, {10, -10}), (Rect{100, 90, 210, 110}));
    EXPECT_EQ(resizedFrame(start, 0, Corner::sw, {-10, 10}), (Rect{90, 100, 210, 110}));
}

TEST(TextBoxGeometryTest, LiveResizeIsHeldInsideTheBand)
{
    // Too small: the minimum body.
    EXPECT_EQ(constrainedFrame({50, 50, 20, 10}, 0, band).size, (Size{86, 46}));
    // Past the right limit: moved left until the right edge meets it.
    const Rect right = constrainedFrame({300, 50, 106, 106}, 0, band);
    EXPECT_EQ(right.maxX() - 3, band.maxX);
    // Wider than the band: the band's width.
    EXPECT_EQ(constrainedFrame({0, 50, 900, 106}, 32, band).width(), band.maxX - band.minX + 38);
    // Above the top: moved down.
    EXPECT_EQ(constrainedFrame({50, -100, 106, 106}, 0, band).minY() + 3, band.minY);
}

TEST(TextBoxGeometryTest, PointerRules)
{
    EXPECT_FALSE(passesMoveThreshold({4, 0}));
    EXPECT_FALSE(passesMoveThreshold({0, -4}));
    EXPECT_TRUE(passesMoveThreshold({4.1, 0}));
    EXPECT_EQ(axisLocked({30, 10}), (Point{30, 0}));
    EXPECT_EQ(axisLocked({10, 30}), (Point{0, 30}));
    EXPECT_EQ(axisLocked({20, 20}), (Point{20, 0})) << "a tie moves horizontally";
    EXPECT_EQ(axisLocked({-20, 20}), (Point{-20, 0}));

    const Rect body{3, 3, 200, 100};
    EXPECT_EQ(cornerAt(body, {3, 3}), Corner::nw);
    // The corner is at 203, 103, so this point is 9 away on each axis but about 12.7 in a straight
    // line. The reach is therefore measured per axis, as a square.
    EXPECT_EQ(cornerAt(body, {212, 112}), Corner::se);
    EXPECT_EQ(cornerAt(body, {203 - 10.5, 3}), std::nullopt) << "10 pt reach";
    EXPECT_EQ(cornerAt({3, 3, 4, 4}, {5, 5}), Corner::nw) << "overlapping corners: a fixed order";

    // The left and top edges belong to the body, the right and bottom edges do not.
    EXPECT_TRUE(holds(body, {3, 3}));
    EXPECT_FALSE(holds(body, {203, 50}));
    EXPECT_FALSE(holds(body, {50, 103}));
    EXPECT_EQ(storedHeight(120, 20), 100);
    // 50 − 20 leaves 30, which is raised to the smallest body height.
    EXPECT_EQ(storedHeight(50, 20), 40);
}
