/*
 * Checks how accent colours adapt to light and dark surfaces, which dock icon a colour name gives,
 * and how the library's two motion curves run. Colour results are mostly read back as HSV, since
 * the adjustment shows there as a change of saturation or value. The tests share no state and can
 * run in any order.
 */
#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/DockIcon.h"
#include "model/appearance/EditorColorTokens.h"
#include "model/appearance/LibraryAnimations.h"

#include <QtCore/QEasingCurve>
#include <gtest/gtest.h>

namespace {

ColorMath::Hsv hsvOf(const Rgb &c)
{
    return ColorMath::hsvFromRgb(c.red, c.green, c.blue);
}

} // namespace

TEST(AccentColor, AdjustedKeepsGreysGreyAndMovesBrightnessToTheSurface)
{
    // With the dark flag set the value goes from 0.5 to 0.7, while saturation stays 0: a minimum
    // saturation applied to greys would tint them.
    const ColorMath::Hsv grey = hsvOf(AccentColor::adjusted(Rgb{0.5, 0.5, 0.5}, true));
    EXPECT_DOUBLE_EQ(grey.saturation, 0);
    EXPECT_DOUBLE_EQ(grey.value, 0.7);

    // On a light surface a weak colour is strengthened, from saturation 0.2 to 0.45, and its value
    // drops from 0.6 to 0.52.
    const ColorMath::Hsv paleBlue =
        hsvOf(AccentColor::adjusted(ColorMath::rgbFromHsv(0.6, 0.2, 0.6), false));
    EXPECT_NEAR(paleBlue.saturation, 0.45, 1e-9);
    EXPECT_NEAR(paleBlue.value, 0.52, 1e-9);

    // The value moves both ways: full yellow falls from 1 to 0.52 on light, and a dark blue rises
    // from 0.3 to 0.7 on dark.
    EXPECT_NEAR(hsvOf(AccentColor::adjusted(Rgb{1, 1, 0}, false)).value, 0.52, 1e-9);
    EXPECT_NEAR(hsvOf(AccentColor::adjusted(ColorMath::rgbFromHsv(0.65, 0.8, 0.3), true)).value,
                0.7, 1e-9);
}

TEST(AccentColor, DarknessAndContrastingText)
{
    // Blue and yellow both have HSV value 1, so the brightest channel could not tell them apart;
    // the answer has to weigh the channels differently.
    EXPECT_TRUE(AccentColor::isPerceivedDark(Rgb{0, 0, 1}));
    EXPECT_FALSE(AccentColor::isPerceivedDark(Rgb{1, 1, 0}));
    EXPECT_EQ(AccentColor::contrastingText(Rgb{1, 1, 1}), (Rgb{0, 0, 0, 0.85}));
    EXPECT_EQ(AccentColor::contrastingText(Rgb{0, 0, 1}), (Rgb{1, 1, 1, 0.96}));

    const EditorColorTokens dark = EditorColorTokens::make(true, Rgb{0, 0, 0.3});
    EXPECT_EQ(dark.editorSurface, (Rgb{0.105, 0.107, 0.118}));
    EXPECT_EQ(dark.focusRing, dark.accent);
    EXPECT_NEAR(hsvOf(dark.accent).value, 0.7, 1e-9);
    EXPECT_DOUBLE_EQ(dark.toolbarButtonActiveBackground.alpha, 0.24);
    EXPECT_DOUBLE_EQ(
        EditorColorTokens::make(false, Rgb{0, 0, 0.3}).toolbarButtonActiveBackground.alpha, 0.15);
}

TEST(DockIcon, NamesAndImagesForEachColourWithYellowForAnUnknownOne)
{
    EXPECT_EQ(DockIcon::assetName(u"blue", false), QStringLiteral("DockIconBlue.png"));
    EXPECT_EQ(DockIcon::assetName(u"cream", true), QStringLiteral("mirvodarkcream.png"));
    EXPECT_EQ(DockIcon::assetName(u"orange", false), std::nullopt);

    for (const bool dark : {false, true}) {
        const auto orange = DockIcon::image(u"orange", dark);
        const auto yellow = DockIcon::image(u"yellow", dark);
        // Both images must exist before they are dereferenced below, so a missing one ends the
        // test here.
        ASSERT_TRUE(orange && yellow);
        EXPECT_EQ(*orange, *yellow);
        // Red must differ from yellow, or the equality above would also hold if every name gave
        // one image.
        EXPECT_NE(*DockIcon::image(u"red", dark), *yellow);
    }
}

TEST(LibraryAnimations, BothMotionsStartAtRestAndEndAtTheTarget)
{
    for (const QEasingCurve *curve :
         {&LibraryAnimations::cardSpring(), &LibraryAnimations::cardCurve()}) {
        EXPECT_DOUBLE_EQ(curve->valueForProgress(0), 0);
        EXPECT_DOUBLE_EQ(curve->valueForProgress(1), 1);
    }
    // The curve rises fast: most of the way after a third of its time.
    EXPECT_GT(LibraryAnimations::cardCurve().valueForProgress(0.33), 0.8);
    // The spring barely overshoots at this damping and has settled before its end.
    EXPECT_NEAR(LibraryAnimations::cardSpring().valueForProgress(0.9), 1, 0.01);
    // Equal addresses show that repeated calls return one shared curve, not a new one each time.
    EXPECT_EQ(&LibraryAnimations::cardSpring(), &LibraryAnimations::cardSpring());
}
