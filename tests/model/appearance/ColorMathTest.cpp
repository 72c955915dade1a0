#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ColorMath;

TEST(ColorMathTest, HexReadingDropsHashesAndFallsBackToGrey)
{
    const Rgb yellow = Rgb::fromBytes(0xFC, 0xF0, 0x98);
    for (const QString &text : {u"#FCF098"_s, u"FCF098"_s, u"fcf098"_s, u"##FC#F098"_s})
        EXPECT_EQ(colorFromHex(text), yellow) << text.toStdString();
    const Rgb grey{0.5, 0.5, 0.5, 1};
    for (const QString &text : {u"FCF09"_s, u"FCF0988"_s, u"GGGGGG"_s, u""_s, u" FCF09"_s})
        EXPECT_EQ(colorFromHex(text), grey) << text.toStdString();
    EXPECT_EQ(colorFromHex(u"FCF09").hex(), u"808080"_s);
}

TEST(ColorMathTest, HexWritingClampsAndRoundsHalfUp)
{
    EXPECT_EQ((Rgb{1.2, -0.1, 0.5, 1}.hex()), u"FF0080"_s);
    EXPECT_EQ(colorFromHex(u"3366cc").hex(), u"3366CC"_s);
}

TEST(ColorMathTest, LightTestLooksAtTheBrightestChannel)
{
    EXPECT_TRUE(hexColorIsLight(u"0000FF"));
    EXPECT_TRUE(hexColorIsLight(u"8D8D8D"));
    EXPECT_FALSE(hexColorIsLight(u"8C8C8C"));
    EXPECT_FALSE(hexColorIsLight(u"bogus")); // grey 0.5
}

TEST(ColorMathTest, ContrastMeasures)
{
    const Rgb black{0, 0, 0, 1};
    const Rgb white{1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(lowestContrastRatio(black, {white}), 21.0);
    EXPECT_EQ(lowestContrastRatio(black, {}), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(lowestContrastRatio(white, {black, white}), 1.0);

    // Already readable: returned opaque and unchanged.
    EXPECT_EQ(adjustedForContrast(black.withAlpha(0.3), {white}, 4.5), black);
    // Mid grey on mid grey darkens in twentieths until the first step that reads.
    const Rgb grey{0.5, 0.5, 0.5, 1};
    const Rgb raised = adjustedForContrast(grey, {grey}, 4.5);
    const int step = int(std::lround((1 - raised.red / 0.5) * 20));
    EXPECT_EQ(raised, blend(grey, black, step / 20.0));
    EXPECT_GE(Rgb::contrastRatio(raised, grey), 4.5);
    EXPECT_LT(Rgb::contrastRatio(blend(grey, black, (step - 1) / 20.0), grey), 4.5);
    // Nothing reaches 21:1 against mid grey but the target itself.
    EXPECT_EQ(adjustedForContrast(grey, {grey}, 21), black);
    // Against no background a colour has the contrast 1.0 and meets only that minimum.
    EXPECT_EQ(adjustedForContrast(grey.withAlpha(0.5), {}, 1.0), grey);
    EXPECT_EQ(adjustedForContrast(grey, {}, 4.5), black);
}

TEST(ColorMathTest, HsvRoundTrip)
{
    const Hsv hsv = hsvFromRgb(0.2, 0.4, 0.8);
    EXPECT_NEAR(hsv.hue, 0.6111111, 1e-6);
    EXPECT_DOUBLE_EQ(hsv.saturation, 0.75);
    EXPECT_DOUBLE_EQ(hsv.value, 0.8);
    EXPECT_EQ(hexFromHsv(hsv.hue, hsv.saturation, hsv.value), u"3366CC"_s);
    EXPECT_EQ(hsvFromRgb(0.5, 0.5, 0.5), (Hsv{0, 0, 0.5}));
    EXPECT_EQ(hexFromHsv(std::nan(""), 2, -1), u"000000"_s);
    EXPECT_EQ(hexFromHsv(1, 1, 1), u"FF0000"_s);
}

TEST(ColorMathTest, CustomThemes)
{
    struct Case
    {
        QString hex, top, bottom, header, border, legacyText;
    };
    const Case cases[] = {
        {u"3366CC"_s, u"8BA4D6"_s, u"738EC4"_s, u"7DA0E6"_s, u"7DA0E6"_s, u"22304D"_s},
        {u"#3366CC"_s, u"8BA4D6"_s, u"738EC4"_s, u"7DA0E6"_s, u"7DA0E6"_s, u"22304D"_s},
        {u"FF0000"_s, u"FC8686"_s, u"F76F6F"_s, u"FC6464"_s, u"FC6464"_s, u"4D1616"_s},
        {u"FFFFFF"_s, u"FCE7E7"_s, u"F7DFDF"_s, u"FCE1E1"_s, u"FCE1E1"_s, u"4D2222"_s},
        {u"000000"_s, u"000000"_s, u"000000"_s, u"000000"_s, u"2E2929"_s, u"F2EBEB"_s},
        {u"12345"_s, u"000000"_s, u"000000"_s, u"000000"_s, u"2E2929"_s, u"F2EBEB"_s},
    };
    const QRegularExpression sixDigits(u"^[0-9A-F]{6}$"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hex.toStdString());
        const NoteTheme theme = NoteTheme::fromCustomHex(c.hex);
        EXPECT_EQ(theme.topHex, c.top);
        EXPECT_EQ(theme.bottomHex, c.bottom);
        EXPECT_EQ(theme.headerHex, c.header);
        EXPECT_EQ(theme.borderHex, c.border);
        EXPECT_EQ(theme.legacyTextHex, c.legacyText);
        EXPECT_TRUE(sixDigits.match(theme.textHex).hasMatch());
        // The text colour reads on every surface.
        const QList<Rgb> surfaces = {colorFromHex(theme.topHex), colorFromHex(theme.bottomHex),
                                     colorFromHex(theme.headerHex)};
        double lowest = 21;
        for (const Rgb &surface : surfaces)
            lowest = std::min(lowest, Rgb::contrastRatio(colorFromHex(theme.textHex), surface));
        EXPECT_GE(lowest, 4.4); // 4.5 before the text is rounded to hex
    }
}

TEST(ColorMathTest, CustomThemeWithNonHexDigitsReadsTheirLeadingDigits)
{
    // "FFG0FF": only "FF" reads, so the surfaces derive from 0000FF; the text from the grey.
    const NoteTheme partly = NoteTheme::fromCustomHex(u"FFG0FF");
    const NoteTheme blue = NoteTheme::fromCustomHex(u"0000FF");
    EXPECT_EQ(partly.topHex, blue.topHex);
    EXPECT_EQ(partly.legacyTextHex, blue.legacyTextHex);
    EXPECT_NE(partly.textHex, blue.textHex);
}

TEST(ColorMathTest, ContrastAdjustedColorBlendsUntilTheTextReadsAndKeepsItsAlpha)
{
    const Rgb white{1, 1, 1};
    const Rgb black{0, 0, 0};
    // Ratio 21 stays as given.
    EXPECT_EQ(ColorMath::contrastAdjustedColor(black, white), black);
    // White on white: the sixth blend toward black (0.48) is the first that reaches ratio 3.
    const Rgb grey = ColorMath::contrastAdjustedColor(white, white);
    EXPECT_NEAR(grey.red, 0.52, 1e-12);
    EXPECT_EQ(grey.red, grey.green);
    EXPECT_EQ(grey.green, grey.blue);
    EXPECT_GE(Rgb::contrastRatio(grey, white), 3);
    EXPECT_LT(Rgb::contrastRatio(ColorMath::blend(white, black, 0.40), white), 3);
    // Half-transparent text keeps its alpha after blending.
    EXPECT_EQ(ColorMath::contrastAdjustedColor(white.withAlpha(0.5), white).alpha, 0.5);
    // On dark paper the blend goes toward white.
    const Rgb onDark = ColorMath::contrastAdjustedColor(black, Rgb{0.1, 0.1, 0.1});
    EXPECT_GT(onDark.red, 0.1);
    EXPECT_GE(Rgb::contrastRatio(onDark, Rgb{0.1, 0.1, 0.1}), 3);
    // On a grey of luminance 0.32 not even white reads: the last blend (0.8) stands.
    const Rgb grey60{0.6, 0.6, 0.6};
    EXPECT_EQ(ColorMath::contrastAdjustedColor(grey60, grey60),
              ColorMath::blend(grey60, white, 0.8));
}
