/*
 * Checks the calculations that floating objects share: comparing rectangles, keeping a body inside
 * the content band, finding the content's top inset, sizing a card's badge strip and turning a
 * vector into a resize cursor. The expected values are worked numbers. Only the top inset needs a
 * real text view, because it depends on the inset, title and accessory set there.
 */
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"

#include <QtCore/QSizeF>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace FloatingObjectsShared;

TEST(FloatingObjectsSharedTest, RectsCompareAtHalfPointPrecision)
{
    // Edges round to the nearest half before they are compared: 1.2 and 1.24 both become 1.0,
    // while 1.3 becomes 1.5.
    EXPECT_TRUE(rectsEqualRounded({1.2, 0, 10, 10}, {1.24, 0, 10, 10}));
    EXPECT_FALSE(rectsEqualRounded({1.2, 0, 10, 10}, {1.3, 0, 10, 10}));
    // 1.25 lies midway between two halves and goes up to 1.5, so these count as equal.
    EXPECT_TRUE(rectsEqualRounded({1.25, 0, 10, 10}, {1.5, 0, 10, 10}));
    EXPECT_FALSE(rectsEqualRounded({0, 0, 10, 10}, {0, 0, 10, 10.3}));
}

TEST(FloatingObjectsSharedTest, ClampedOriginKeepsTheBodyInTheBand)
{
    // The body sits 6 in from the view's origin, so the origin's limits are 12 - 6 = 6 on the
    // left, 3 - 6 = -3 at the top and 312 - 6 - 100 = 206 on the right.
    const ContentBand band{12, 312, 3};
    const Rect body{6, 6, 100, 50};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        Point proposed;
        Point expected;
    } cases[] = {
        {{50, 50}, {50, 50}},        // inside: unchanged
        {{-100, -100}, {6, -3}},     // left and top limits
        {{1000, 5000}, {206, 5000}}, // right limit, no bottom limit
        {{nan, -inf}, {6, -3}},      // non-finite edges take their minimum
    };
    for (const auto &c : cases)
        EXPECT_EQ(clampedOrigin(c.proposed, body, band), c.expected)
            << c.proposed.x << ", " << c.proposed.y;
    // The right limit would be 312 - 500 = -188, which is below the left limit of 12, so the left
    // one has to win.
    const Point wide = clampedOrigin({200, 10}, {0, 0, 500, 10}, band);
    EXPECT_EQ(wide.x, 12) << "a body wider than the band is pinned at minX";
}

TEST(FloatingObjectsSharedTest, ContentTopInsetFollowsTheTitleAndItsAccessory)
{
    struct Case
    {
        double titleHeight;
        bool accessory;
        double expected;
    } cases[] = {
        {0, false, 3},   // inset height - 7
        {0, true, 10},   // an accessory without a title keeps the whole inset height
        {30, false, 49}, // inset width + title height - 1
        {30, true, 49},  // the title decides, accessory or not
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QTextEdit> edit = makeNoteTextView();
        MirvoTextView &view = *asNoteTextView(edit.get());
        setTextContainerInset(view, QSizeF(20, 10));
        if (c.titleHeight > 0)
            embeddedTitleBand(view).set(false, c.titleHeight);
        if (c.accessory)
            titleStrip(view).setEmbeddedTitleAccessory(new QWidget);
        EXPECT_EQ(floatingContentTopInset(view), c.expected)
            << "title " << c.titleHeight << ", accessory " << c.accessory;
    }
}

TEST(FloatingObjectsSharedTest, CardBadgeStripGrowsWithItsBadges)
{
    // The first badge adds 24 to the empty strip and the second adds 26.
    EXPECT_EQ(cardBadgeStripWidth(0), 6);
    EXPECT_EQ(cardBadgeStripWidth(1), 30);
    EXPECT_EQ(cardBadgeStripWidth(2), 56);
}

TEST(FloatingObjectsSharedTest, ResizeCursorDirectionFromAVector)
{
    using P = FloatingResizeCursorPosition;
    // Unflipped, a positive y points to the top; flipped, to the bottom. A vector of almost no
    // length gives bottomRight. The last case lies a hair off the negative x axis, where an angle
    // jumps between 180 and -180 degrees, and must still give left.
    struct Case
    {
        bool flipped;
        Point point;
        P expected;
    } cases[] = {
        {false, {0.0005, 0.001}, P::bottomRight},
        {false, {1, 0}, P::right},
        {false, {0, 1}, P::top},
        {true, {0, 1}, P::bottom},
        {false, {-1, 0}, P::left},
        {false, {1, 1}, P::topRight},
        {true, {-1, -0.0000001}, P::left},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FloatingResizeCursor::fromVector(c.flipped, c.point, {0, 0}), c.expected)
            << c.point.x << ", " << c.point.y;
}
