/*
 * Checks the number rules for opacity and text size: rounding, clamping to a range, and a fixed
 * fallback for values that are not finite. The same size range, 8 to 50, holds for numbers from
 * the slider and for typed text.
 */
#include "model/popover/FormatPanelValues.h"

#include <gtest/gtest.h>
#include <limits>

using namespace FormatPanelValues;

TEST(FormatPanelValuesTest, PercentagesRoundHalvesAwayFromZero)
{
    EXPECT_EQ(percent(0.125), 13);
    EXPECT_EQ(percent(0.5), 50);
    EXPECT_EQ(percent(0.1), 10);
    EXPECT_EQ(percent(1.0), 100);
    // NaN has no nearest whole number, so it needs an answer of its own, here 100.
    EXPECT_EQ(percent(std::numeric_limits<double>::quiet_NaN()), 100);
    EXPECT_EQ(percent(1e300), 100);
}

TEST(FormatPanelValuesTest, CommittedOpacityIsClampedAndNeverNotFinite)
{
    EXPECT_EQ(committedOpacity(0.05), 0.1);
    EXPECT_EQ(committedOpacity(1.5), 1.0);
    EXPECT_EQ(committedOpacity(0.73), 0.73);
    EXPECT_EQ(committedOpacity(std::numeric_limits<double>::quiet_NaN()), 1.0);
    // Negative infinity gives 1.0 and not the lower bound 0.1, so the finite test has to come
    // before the clamp.
    EXPECT_EQ(committedOpacity(-std::numeric_limits<double>::infinity()), 1.0);
}

TEST(FormatPanelValuesTest, SliderPointSizesStayInRange)
{
    EXPECT_EQ(wholePointSize(13.5), 14);
    EXPECT_EQ(wholePointSize(2), 8);
    EXPECT_EQ(wholePointSize(1e308), 50);
    // Infinity gives the fallback 18, while the huge but finite 1e308 is clamped to 50.
    EXPECT_EQ(wholePointSize(std::numeric_limits<double>::infinity()), 18);
}

// An empty result means the text is refused. Readable numbers are rounded and clamped instead:
// 12.5 becomes 13 and -3 becomes 8. Surrounding spaces, a decimal comma, a unit and non-ASCII
// digits all lead to refusal.
TEST(FormatPanelValuesTest, SelectionSizeReadsOnlyAPlainFiniteNumber)
{
    const struct
    {
        const char16_t *input;
        std::optional<int> size;
    } cases[] = {
        {u"7", 8},       {u"50.5", 50},     {u"13.6", 14},  {u"90", 50},  {u"12.5", 13},
        {u"-3", 8},      {u"1e1", 10},      {u" 12", {}},   {u"12 ", {}}, {u"abc", {}},
        {u"", {}},       {u"1e999", {}},    {u"nan", {}},   {u"inf", {}}, {u"-inf", {}},
        {u"12,5", {}},   {u"١٢", {}},       {u"12pt", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        EXPECT_EQ(selectionSize(QString::fromUtf16(c.input)), c.size);
    }
}
