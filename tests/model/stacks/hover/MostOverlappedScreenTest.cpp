/*
 * Checks the choice of the screen that shares the largest area with a rectangle, given as the
 * screen's index and that area. A rectangle on no screen still gets index 0 with area 0; an empty
 * screen list alone gives no result.
 */
#include "model/stacks/hover/MostOverlappedScreen.h"

#include <gtest/gtest.h>

TEST(MostOverlappedScreenTest, TheLargestOverlapWinsAndTiesKeepTheEarlierScreen)
{
    const Rect first{0, 0, 1000, 800};
    const Rect second{1000, 0, 1000, 800};
    const QList<ScreenInfo> screens{{first, first, QStringLiteral("first")},
                                    {second, second, QStringLiteral("second")}};
    // The first rectangle spans x 900 to 1200, so 100 of its width lies on the first screen and
    // 200 on the second.
    const struct
    {
        Rect rect;
        std::optional<MostOverlappedScreen> expected;
        const char *what;
    } cases[] = {
        {{900, 100, 300, 100}, MostOverlappedScreen{1, 200 * 100}, "mostly on the second"},
        {{950, 100, 100, 100}, MostOverlappedScreen{0, 50 * 100}, "a tie keeps the first"},
        {{5000, 100, 100, 100}, MostOverlappedScreen{0, 0}, "on no screen: the first"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MostOverlappedScreen::among(screens, c.rect), c.expected) << c.what;
    EXPECT_EQ(MostOverlappedScreen::among({}, {0, 0, 10, 10}), std::nullopt);
}
