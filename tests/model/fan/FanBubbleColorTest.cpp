/*
 * Checks how the fan bubble gets its colour from the preferences. fanBubbleTintColor() derives a
 * tint from the new-note settings, fanBubbleColor() prefers a valid pill colour over that tint,
 * and fanRevealPillColor() turns the result into the colour of the pills. The cache belongs to the
 * caller and is passed by reference, and it carries a random tint from one call to the next.
 */
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"

#include <gtest/gtest.h>

namespace {

// The colour that colorFromHex() gives for text it cannot read as six hex digits.
const Rgb halfGrey{0.5, 0.5, 0.5, 1};

TEST(FanBubbleColorTest, TheTintFollowsTheNewNoteColourSettings)
{
    // Starts with a leftover value to show that a tint which is not random neither uses the cache
    // nor leaves it filled.
    std::optional<QString> cache = QStringLiteral("ABCDEF");
    AppPreferences preferences;
    preferences.defaultColor = StickyColor::Blue;
    const QString header = StickyPalette::headerHex(StickyColor::Blue);
    ASSERT_TRUE(ColorMath::hexColorIsLight(header));
    EXPECT_EQ(fanBubbleTintColor(preferences, cache), header);
    EXPECT_EQ(cache, std::nullopt);

    // Surrounding spaces and one leading # are tolerated. The expected tint is the border colour
    // of the theme made from this value, not the value itself.
    preferences.customDefaultColorHex = QStringLiteral(" #1E90FF ");
    EXPECT_EQ(fanBubbleTintColor(preferences, cache),
              NoteTheme::fromCustomHex(u"#1E90FF").borderHex);

    // A custom colour that is not six digits is ignored, yet it still rules out random mode.
    preferences.customDefaultColorHex = QStringLiteral("1E90F");
    preferences.defaultColorRandom = true;
    EXPECT_FALSE(fanBubbleTintIsRandom(preferences));
    EXPECT_EQ(fanBubbleTintColor(preferences, cache), header);
}

TEST(FanBubbleColorTest, ARandomTintIsDrawnOnceAndKeptUntilTheCacheIsDropped)
{
    AppPreferences preferences;
    preferences.defaultColorRandom = true;
    ASSERT_TRUE(fanBubbleTintIsRandom(preferences));
    std::optional<QString> cache;
    const QString drawn = fanBubbleTintColor(preferences, cache);
    EXPECT_EQ(cache, drawn);
    // Repeats the call because a single match could be luck if a new colour were drawn each time.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(fanBubbleTintColor(preferences, cache), drawn);

    // A value the test put there itself comes back unchanged, so nothing is drawn while the cache
    // is filled.
    std::optional<QString> planted = QStringLiteral("123456");
    EXPECT_EQ(fanBubbleTintColor(preferences, planted), u"123456");
}

TEST(FanBubbleColorTest, AValidPillColourIsTheBubblesCustomColourElseTheTint)
{
    EXPECT_EQ(ColorMath::colorFromHex(u"1E90F"), halfGrey);

    AppPreferences preferences;
    std::optional<QString> cache;
    // Computed once through the same functions, so the rejected pill colours below can be compared
    // with it.
    const Rgb tint = ColorMath::colorFromHex(fanBubbleTintColor(preferences, cache));
    // The flag in the expected value is true for a custom colour. Five digits, a doubled # and no
    // value at all fall back to the tint with the flag false.
    const struct
    {
        std::optional<QString> pillHex;
        FanBubbleColor expected;
    } cases[] = {
        {QStringLiteral("#12AB3C"), {Rgb::fromBytes(0x12, 0xAB, 0x3C), true}},
        {QStringLiteral("  12ab3c "), {Rgb::fromBytes(0x12, 0xAB, 0x3C), true}},
        {QStringLiteral("12AB3"), {tint, false}},
        {QStringLiteral("##12AB3C"), {tint, false}},
        {std::nullopt, {tint, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pillHex.value_or(u"none"_qs).toStdString());
        preferences.revealPillColorHex = c.pillHex;
        EXPECT_EQ(fanBubbleColor(preferences, cache), c.expected);
    }
}

TEST(FanBubbleColorTest, PillsUseACustomColourAsItIsAndAdjustTheTint)
{
    AppPreferences preferences;
    std::optional<QString> cache;
    preferences.revealPillColorHex = QStringLiteral("#12AB3C");
    const FanBubbleColor custom = fanBubbleColor(preferences, cache);
    for (const bool dark : {false, true})
        EXPECT_EQ(fanRevealPillColor(custom, dark), Rgb::fromBytes(0x12, 0xAB, 0x3C));

    // Five digits are invalid, which is how this test switches from the custom colour to the tint.
    preferences.revealPillColorHex = QStringLiteral("12AB3");
    const FanBubbleColor tint = fanBubbleColor(preferences, cache);
    const auto hsvOf = [](const Rgb &c) {
        return ColorMath::hsvFromRgb(c.red, c.green, c.blue);
    };
    const ColorMath::Hsv light = hsvOf(fanRevealPillColor(tint, false));
    // The bounds are loosened by 1e-12 because the clamped values pass through RGB and back to
    // HSV, which can shift the last digits.
    EXPECT_GE(light.saturation, 0.58 - 1e-12);
    EXPECT_LE(light.saturation, 0.82 + 1e-12);
    EXPECT_GE(light.value, 0.62 - 1e-12);
    EXPECT_LE(light.value, 0.72 + 1e-12);
    // Dark mode is only held to a lower bound on brightness here.
    EXPECT_GE(hsvOf(fanRevealPillColor(tint, true)).value, 0.7 - 1e-12);
    EXPECT_NE(fanRevealPillColor(tint, false), tint.color);
}

} // namespace
