/*
 * Checks where the fan panel stands on a display, in coordinates whose y grows upwards, so a
 * frame's y is its bottom edge. fanFrame gives the default size and place; the tests pass that
 * result on to positionedFanFrame, which applies an origin stored relative to the visible frame,
 * and to droppedFanOrigin, which fits the frame a drag ended with. droppedFanScreenIndex is
 * checked on its own: it picks the display that a dropped fan belongs to.
 */
#include "model/fan/FanPanelFrame.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void expectPanelFrameNear(const Rect &actual, const Rect &expected)
{
    // The frames come from fractional sums such as (1440 - 1058.4) / 2 = 190.8, which doubles
    // can't hold exactly, hence a tolerance instead of equality.
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

const Rect panelFrameLaptop(0, 0, 1440, 900);
// A dock shown for good takes the bottom 25 points.
const Rect panelFrameLaptopVisible(0, 25, 1440, 875);

} // namespace

TEST(FanPanelFrameTest, TheFanStandsCentredAlongTheBottomWithinItsBounds)
{
    struct Case
    {
        const char *what;
        ScreenInfo screen;
        double dockInset;
        Rect expected;
    };
    // x centres the fan on its display: (1440 - 1058.4) / 2 = 190.8, or (700 - 744) / 2 = -22
    // where the fan is the wider. The bottom is 25 - 11 = 14 over a kept strip and -36 without
    // one, and a dock inset is added to it: -36 + 146 = 110. On the 700-point display the lifted
    // fan gives up height, not width: its top ends at 110 + 547 = 657, 18 points under the visible
    // top of 675.
    const Case cases[] = {
        {"a kept dock strip leaves 11 points below the edge",
         {panelFrameLaptop, panelFrameLaptopVisible, u"1"_s},
         0,
         {190.8, 14, 1058.4, 661.5}},
        {"without a strip 36 points hang below",
         {panelFrameLaptop, {0, 0, 1440, 875}, u"1"_s},
         0,
         {190.8, -36, 1058.4, 661.5}},
        {"a small display still gets the least fan, overhanging",
         {{0, 0, 700, 300}, {0, 0, 700, 300}, u"1"_s},
         0,
         {-22, -36, 744, 360}},
        {"a revealed dock lifts the fan",
         {panelFrameLaptop, {0, 0, 1440, 875}, u"1"_s},
         146,
         {190.8, 110, 1058.4, 661.5}},
        {"the lift shortens a fan with no room to spare",
         {{0, 0, 1280, 700}, {0, 0, 1280, 675}, u"1"_s},
         146,
         {110.8, 110, 1058.4, 547}},
        {"a display right of the main one",
         {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, u"2"_s},
         0,
         {1440 + 430.8, -36, 1058.4, 661.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectPanelFrameNear(FanPanelFrame::fanFrame(c.screen, c.dockInset), c.expected);
    }
}

TEST(FanPanelFrameTest, ARememberedOriginIsKeptWithinReachOfTheVisibleFrame)
{
    const Rect fan = FanPanelFrame::fanFrame({panelFrameLaptop, panelFrameLaptopVisible, {}}, 0);
    struct Case
    {
        const char *what;
        Point stored;
        Point expected;
    };
    // The stored point counts from the visible frame's corner, so {100, 80} lands at y = 80 + 25 =
    // 105. The right limit is 1440 + 60 - 1058.4 = 441.6 and the upper one 900 + 64 - 661.5 =
    // 302.5. The lower limit is the 14 that fanFrame chose, which lies below the visible bottom of
    // 25.
    const Case cases[] = {
        {"far right: 60 points hang past the right edge", {5000, 0}, {441.6, 25}},
        {"far left: 60 points hang past the left edge", {-5000, 0}, {-60, 25}},
        {"within reach it stands where it was left", {100, 80}, {100, 105}},
        {"never below its default height", {100, -500}, {100, 14}},
        {"a full-height fan rises up to 64 points past the top", {100, 5000}, {100, 302.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Rect placed =
            FanPanelFrame::positionedFanFrame(fan, c.stored, panelFrameLaptopVisible);
        EXPECT_NEAR(placed.x(), c.expected.x, 1e-9);
        EXPECT_NEAR(placed.y(), c.expected.y, 1e-9);
        // Placing moves the fan without resizing it, so the size must match exactly.
        EXPECT_EQ(placed.size, fan.size);
    }

    // A fan 64 points or more short of full height may not rise past the top at all.
    const Rect shortFan({0, 14}, {1058.4, 500});
    EXPECT_NEAR(FanPanelFrame::positionedFanFrame(shortFan, {0, 5000}, panelFrameLaptopVisible).y(),
                900 - 500, 1e-9);
    // Too narrow for any overhang: centred.
    const Rect wide({0, 0}, {900, 360});
    // With 60 points of overhang x would have to be at least -60 and at most 700 + 60 - 900 =
    // -140, an empty range. Centring gives (700 - 900) / 2 = -100 and the stored 300 has no
    // effect.
    EXPECT_NEAR(FanPanelFrame::positionedFanFrame(wide, {300, 0}, {0, 0, 700, 300}).x(), -100,
                1e-9);
}

TEST(FanPanelFrameTest, ADroppedFanStaysCentredWhereItWasDroppedAboveTheVisibleBottom)
{
    const Rect fan = FanPanelFrame::fanFrame({panelFrameLaptop, panelFrameLaptopVisible, {}}, 0);
    const Size size = fan.size;
    const Point left =
        FanPanelFrame::droppedFanOrigin(fan, {{-500, 0}, size}, panelFrameLaptopVisible);
    EXPECT_NEAR(left.x, -60, 1e-9);
    // A drop stops at the visible bottom, 25, where a remembered origin may sink to the default
    // 14.
    EXPECT_NEAR(left.y, 25, 1e-9);
    const Point middle =
        FanPanelFrame::droppedFanOrigin(fan, {{200, 100}, size}, panelFrameLaptopVisible);
    EXPECT_NEAR(middle.x, 200, 1e-9);
    EXPECT_NEAR(middle.y, 100, 1e-9);
    const Point high =
        FanPanelFrame::droppedFanOrigin(fan, {{200, 600}, size}, panelFrameLaptopVisible);
    EXPECT_NEAR(high.y, 302.5, 1e-9);
    // The dropped frame may be another size (it came from another display): its centre counts.
    const Point fromLarger =
        FanPanelFrame::droppedFanOrigin(fan, {{0, 0}, {1400, 700}}, panelFrameLaptopVisible);
    EXPECT_NEAR(fromLarger.x, 700 - 1058.4 / 2, 1e-9);
}

TEST(FanPanelFrameTest, ADroppedFanSettlesOnItsTargetElseByPointerCentreOwnMainFirst)
{
    ScreenLayout layout;
    layout.screens = {{{0, 0, 1440, 900}, {0, 0, 1440, 875}, u"A"_s},
                      {{1440, 0, 1920, 1080}, {1440, 0, 1920, 1080}, u"B"_s},
                      {{-1280, 0, 1280, 800}, {-1280, 0, 1280, 800}, u"C"_s}};
    // The main display is not the first one, so falling back to it (1) can be told from falling
    // back to index 0.
    layout.mainIndex = 1;
    layout.pointer = {-100, 100};
    const Point onA{700, 400};
    const Point nowhere{-5000, -5000};
    struct Case
    {
        const char *what;
        std::optional<QString> target;
        Point pointer;
        Point centre;
        std::optional<QString> own;
        std::optional<qsizetype> expected;
    };
    // {-100, 100} lies on C (index 2) and onA on A (index 0), so the expected index shows which
    // rule decided. In the first row the named target wins although pointer, centre and own
    // display all point elsewhere.
    const Case cases[] = {
        {"the target by name", u"B"_s, {-100, 100}, onA, u"A"_s, 1},
        {"a vanished target: the display under the pointer",
         u"Gone"_s,
         {-100, 100},
         onA,
         u"A"_s,
         2},
        {"no target: the display under the pointer", std::nullopt, {-100, 100}, onA, u"B"_s, 2},
        {"the pointer off every display: the panel's centre", u"Gone"_s, nowhere, onA, u"B"_s, 0},
        {"then the panel's own display", u"Gone"_s, nowhere, nowhere, u"C"_s, 2},
        {"then the main display", u"Gone"_s, nowhere, nowhere, u"Gone too"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        layout.pointer = c.pointer;
        EXPECT_EQ(FanPanelFrame::droppedFanScreenIndex(layout, c.target, c.centre, c.own),
                  c.expected);
    }

    layout.mainIndex.reset();
    // The pointer is still off every display from the last row, so with no main display either the
    // first display is the last resort.
    EXPECT_EQ(FanPanelFrame::droppedFanScreenIndex(layout, std::nullopt, nowhere, std::nullopt), 0);
    // A target without a name matches only a display without one.
    EXPECT_EQ(FanPanelFrame::droppedFanScreenIndex(layout, QString(), nowhere, std::nullopt), 0);
    layout.screens[2].name.clear();
    EXPECT_EQ(FanPanelFrame::droppedFanScreenIndex(layout, QString(), nowhere, std::nullopt), 2);
    // With no displays there is no index to fall back on.
    EXPECT_EQ(FanPanelFrame::droppedFanScreenIndex(ScreenLayout{}, u"A"_s, onA, u"A"_s),
              std::nullopt);
}
