#include "library/cardbody/CardTextLayouts.h"

#include <gtest/gtest.h>

TEST(CardTextLayoutsTest, APlanKeepsTheLayoutsItAskedForAndLetsTheOthersGo)
{
    CardTextLayouts layouts;
    const CardTextLayouts::Key wide{QStringLiteral("a few words"), {}, QFont(), 200, 1};
    CardTextLayouts::Key narrow = wide;
    narrow.width = 20;

    layouts.planStarts();
    const auto first = layouts.laidOut(wide);
    const auto wrapped = layouts.laidOut(narrow);
    layouts.planEnded();
    EXPECT_GT(wrapped.height, first.height) << "narrower wraps onto more lines";

    // The same text again: the very layout, not a new one.
    layouts.planStarts();
    EXPECT_EQ(layouts.laidOut(wide).layout, first.layout);
    layouts.planEnded();

    // The narrow one was not asked for by the last plan.
    layouts.planStarts();
    EXPECT_NE(layouts.laidOut(narrow).layout, wrapped.layout);
    layouts.planEnded();
}
