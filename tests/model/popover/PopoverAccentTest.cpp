/*
 * Checks the colours derived from an accent given as hex text: a tint with its brightness and
 * saturation adjusted to the appearance, and a black or white foreground to put on the accent.
 * Colours are compared by channel, with a small tolerance where the expected values are rounded.
 */
#include "model/popover/PopoverAccent.h"

#include <gtest/gtest.h>

namespace {

void expectNear(const Rgb &actual, const Rgb &expected)
{
    // The tolerance lets 1/6 be written as 0.1667; alpha is not computed from the hex, so it must
    // match exactly.
    EXPECT_NEAR(actual.red, expected.red, 0.0001);
    EXPECT_NEAR(actual.green, expected.green, 0.0001);
    EXPECT_NEAR(actual.blue, expected.blue, 0.0001);
    EXPECT_EQ(actual.alpha, expected.alpha);
}

} // namespace

TEST(PopoverAccentTest, TheTintIsDimmedInLightAndBrightenedInDark)
{
    // The channels are 0.2, 0.4 and 0.6. Scaling the largest to 0.5 in light or 0.78 in dark keeps
    // their ratio, and so the hue.
    expectNear(PopoverAccent::accentTint(u"336699", false), {0.1667, 0.3333, 0.5, 1});
    expectNear(PopoverAccent::accentTint(u"#336699", true), {0.26, 0.52, 0.78, 1});
}

TEST(PopoverAccentTest, PaleColoursTurnGreyerAndVividOnesStayColourful)
{
    // A pale custom colour (saturation 0.2) in dark appearance.
    const Rgb pale = PopoverAccent::accentTint(u"CCBBA3", true);
    const double paleHigh = std::max({pale.red, pale.green, pale.blue});
    const double paleLow = std::min({pale.red, pale.green, pale.blue});
    EXPECT_GE(paleHigh, 0.78);
    // Saturation is (high - low) / high; the small addition only absorbs floating point error at
    // the limit.
    EXPECT_LE((paleHigh - paleLow) / paleHigh, 0.18 + 1e-9);

    // Saturation 0.35: raised to 0.4 in light appearance, brightness held at 0.5.
    const Rgb vivid = PopoverAccent::accentTint(u"FFA6A6", false);
    // At brightness 0.5 and saturation 0.4 the lower channels are 0.5 * (1 - 0.4) = 0.3.
    expectNear(vivid, {0.5, 0.3, 0.3, 1});
}

TEST(PopoverAccentTest, AnUnreadableHexIsMidGrey)
{
    // The fallback grey has no saturation and must keep none: raising it as for vivid colours
    // would give it a hue.
    for (const char16_t *hex : {u"", u"12345", u"GGGGGG", u"1234567"}) {
        SCOPED_TRACE(QString::fromUtf16(hex).toStdString());
        expectNear(PopoverAccent::accentTint(hex, true), {0.78, 0.78, 0.78, 1});
        expectNear(PopoverAccent::accentTint(hex, false), {0.5, 0.5, 0.5, 1});
    }
}

TEST(PopoverAccentTest, TheForegroundIsBlackOnLightAccentsAndWhiteOnDarkOnes)
{
    struct Case
    {
        const char16_t *hex;
        Rgb foreground;
    };
    const Rgb black{0, 0, 0, 0.85};
    const Rgb white{1, 1, 1, 0.96};
    // For a grey, weighted brightness equals the channel value, so the two greys pin the threshold
    // and not the channel weights. Unreadable text gets white, which agrees with a mid grey of 0.5
    // lying below the line.
    const Case cases[] = {
        {u"FFD60A", black},
        {u"1C3D7A", white},
        // Grey 0.56 is light, 0.54 dark: the line lies at 0.55.
        {u"8F8F8F", black},
        {u"8A8A8A", white},
        {u"not a hex", white},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.hex).toStdString());
        EXPECT_EQ(PopoverAccent::accentForeground(c.hex), c.foreground);
    }
}
