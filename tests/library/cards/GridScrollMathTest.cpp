#include "library/cards/GridScrollMath.h"

#include <gtest/gtest.h>

using namespace GridScrollMath;

TEST(GridScrollMathTest, TheScrollerInsetIsRewrittenOnlyForMoreThanHalfAPoint)
{
    EXPECT_FALSE(scrollerInsetNeedsUpdate(40, 40));
    EXPECT_FALSE(scrollerInsetNeedsUpdate(40, 40.5));
    EXPECT_FALSE(scrollerInsetNeedsUpdate(40, 39.5));
    EXPECT_TRUE(scrollerInsetNeedsUpdate(40, 40.6));
    EXPECT_TRUE(scrollerInsetNeedsUpdate(0, 52));
}

TEST(GridScrollMathTest, PressesOnCardsAndEmptySpace)
{
    const QUuid card = QUuid::createUuid();
    const QHash<QUuid, Rect> frames = {{card, Rect(28, 74, 248, 224)}};
    const Point onCard{100, 200}, empty{600, 200};
    const PressSurroundings grid{}; // the card grid reports no background clicks
    const PressSurroundings pane{.reportsBackground = true, .insideBackgroundArea = true};
    PressSurroundings paneOutside = pane;
    paneOutside.insideBackgroundArea = false;
    PressSurroundings paneOnControl = pane;
    paneOnControl.onScrollBarOrControl = true;
    const PressTarget none{};
    const PressTarget onTheCard{PressTarget::Kind::Card, card};
    const PressTarget background{PressTarget::Kind::Background, {}};

    struct Case
    {
        Point press;
        PressButton button;
        PressSurroundings surroundings;
        PressTarget target;
    };
    const Case cases[] = {
        {onCard, PressButton::Right, grid, onTheCard},
        {onCard, PressButton::Left, grid, none},
        {empty, PressButton::Right, grid, none},
        {onCard, PressButton::Right, pane, onTheCard},
        {empty, PressButton::Left, pane, background},
        {empty, PressButton::Right, pane, background},
        {empty, PressButton::Left, paneOnControl, none},
        {onCard, PressButton::Right, paneOutside, none}, // outside: not even the card
        {empty, PressButton::Left, paneOutside, none},
        {{276, 200}, PressButton::Right, grid, none}, // the card's right edge is outside it
    };
    for (const Case &c : cases)
        EXPECT_EQ(pressTarget(frames, c.press, c.button, c.surroundings), c.target)
            << c.press.x << "," << c.press.y;
}

TEST(GridScrollMathTest, RowRevealScrollsOnlyAsFarAsTheRowNeeds)
{
    struct Case
    {
        int index;
        double visibleTop;
        double documentHeight;
        std::optional<double> offset;
    };
    // Three columns, chrome 52, a view 600 high.
    const Case cases[] = {
        {15, 0, 5000, 918},         // row 5 ends at 1518: scroll its bottom into view
        {15, 0, 1200, 600},         // a shorter document limits the scroll
        {1, 800, 5000, 22},         // first row while scrolled down: just below the chrome
        {3, 0, 5000, std::nullopt}, // row 1 (318 to 542) already shows
        {0, 0, 300, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rowRevealOffset(c.index, 3, 52, c.visibleTop, 600, c.documentHeight), c.offset)
            << c.index << " at " << c.visibleTop;
    EXPECT_EQ(rowRevealOffset(2, 0, 52, 800, 600, 5000), 22 + 2 * 244.0); // columns count as 1
}
