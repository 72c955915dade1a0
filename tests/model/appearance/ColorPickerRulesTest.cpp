/*
 * Checks how typed colour text becomes a committed hex string, and how hue, saturation and value
 * readings are stepped and rounded.
 */
#include "model/appearance/ColorPickerRules.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ColorPickerRulesTest, TypedEntries)
{
    const struct
    {
        const char *typed;
        // Holds std::nullopt where the entry is refused; "abc" doubles its digits to AABBCC, while
        // four or five digits are refused.
        std::optional<QString> committed;
    } cases[] = {
        {"abc", QStringLiteral("AABBCC")},
        {"#12ab56", QStringLiteral("12AB56")},
        {" ff8800\n", QStringLiteral("FF8800")},
        {"12 ab5", std::nullopt},
        {"zzz", std::nullopt},
        {"", std::nullopt},
        {"ff880", std::nullopt},
        {"abcd", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorPickerRules::committedEntry(QString::fromLatin1(c.typed)), c.committed)
            << c.typed;
}

TEST(ColorPickerRulesTest, HexReadingStepsAndStops)
{
    const auto grey = ColorPickerRules::hsvFromHex(u"808080");
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->hue, 0);
    EXPECT_EQ(grey->saturation, 0);
    EXPECT_DOUBLE_EQ(grey->value, 128.0 / 255);
    // Green is 136 / 255 = 0.533 of full red, so the hue is 60 * 0.533 = 32 degrees, kept as a
    // fraction of a turn.
    EXPECT_NEAR(ColorPickerRules::hsvFromHex(u" #ff8800 ")->hue, 32.0 / 360, 0.0001);
    EXPECT_FALSE(ColorPickerRules::hsvFromHex(u"zzz"));
    EXPECT_FALSE(ColorPickerRules::hsvFromHex(u"12 ab5"));

    using ColorPickerRules::Step;
    EXPECT_EQ(ColorPickerRules::stepped(1, Step::Increment), 1);
    EXPECT_EQ(ColorPickerRules::stepped(0.995, Step::Increment), 1);
    EXPECT_EQ(ColorPickerRules::stepped(0.005, Step::Decrement), 0);
    // NaN fails ordinary range comparisons, so a plain clamp would pass it on.
    EXPECT_EQ(ColorPickerRules::stepped(std::nan(""), Step::Decrement), 0);
    EXPECT_EQ(ColorPickerRules::wholeDegrees(0.5), 180);
    // 0.505 * 100 = 50.5, and the half rounds up.
    EXPECT_EQ(ColorPickerRules::wholePercent(0.505), 51);

    const QList<double> stops = ColorPickerRules::hueStops();
    ASSERT_EQ(stops.size(), 7);
    EXPECT_EQ(stops.first(), 0);
    EXPECT_EQ(stops.last(), 1);
}
