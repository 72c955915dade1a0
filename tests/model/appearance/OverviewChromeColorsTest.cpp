/*
 * Pins the greys of the overview's bars and controls in the light and the dark appearance. A table
 * passes the appearance in as an argument and so needs no application state. The second test calls
 * resolved() without an argument, which reads the dark mode flag, and so has to switch that flag
 * and put it back.
 */
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/OverviewChromeColors.h"

#include <gtest/gtest.h>

namespace {

// QColor rounds its channels to integers and compares those, so the expected greys go through
// fromRgbF too.
QColor chromeGreyColor(double level, double alpha)
{
    return QColor::fromRgbF(level, level, level, alpha);
}

} // namespace

TEST(OverviewChromeColorsTest, EachColourHasItsLightAndDarkGrey)
{
    namespace Colors = OverviewChromeColors;
    const struct
    {
        const char *name;
        AppearanceGrey colour;
        QColor light;
        QColor dark;
    } cases[] = {
        {"barBackgroundFill", Colors::barBackgroundFill, chromeGreyColor(1, 0.38),
         chromeGreyColor(0, 0.30)},
        {"barBackgroundHighlight", Colors::barBackgroundHighlight, chromeGreyColor(1, 0.30),
         chromeGreyColor(1, 0.06)},
        {"fanBarShade", Colors::fanBarShade, chromeGreyColor(0, 0.18), chromeGreyColor(0, 0.38)},
        {"barBackgroundStroke", Colors::barBackgroundStroke, chromeGreyColor(0, 0.16),
         chromeGreyColor(1, 0.14)},
        {"barControlFill", Colors::barControlFill, chromeGreyColor(0, 0.07),
         chromeGreyColor(1, 0.09)},
        {"barControlStroke top", Colors::barControlStroke.top, chromeGreyColor(0, 0.13),
         chromeGreyColor(1, 0.18)},
        {"barControlStroke bottom", Colors::barControlStroke.bottom, chromeGreyColor(0, 0.03),
         chromeGreyColor(1, 0.04)},
        {"fanBarDivider", Colors::fanBarDivider, chromeGreyColor(0, 0.14),
         chromeGreyColor(1, 0.12)},
        {"chromePrimaryForeground", Colors::chromePrimaryForeground, chromeGreyColor(0, 0.86),
         chromeGreyColor(1, 0.96)},
        {"barControlForeground", Colors::barControlForeground, chromeGreyColor(0, 0.62),
         chromeGreyColor(1, 0.78)},
        {"barControlDisabledForeground", Colors::barControlDisabledForeground,
         chromeGreyColor(0, 0.30), chromeGreyColor(1, 0.28)},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(entry.colour.resolved(false), entry.light) << entry.name;
        EXPECT_EQ(entry.colour.resolved(true), entry.dark) << entry.name;
    }
}

TEST(OverviewChromeColorsTest, TheAppearanceIsReadAtEachDraw)
{
    // The flag outlives the test, so its old value is kept, whatever it was; otherwise later tests
    // in the same run would start in dark mode.
    const bool wasDark = appIsInDarkMode();
    setAppIsInDarkMode(false);
    // Taken while the flag is off but checked after it has changed, which shows that a result
    // already resolved does not follow the flag.
    const AppearanceGreyGradient::Stops light = OverviewChromeColors::barControlStroke.resolved();
    const QColor lightFill = OverviewChromeColors::barControlFill.resolved();
    setAppIsInDarkMode(true);
    const AppearanceGreyGradient::Stops dark = OverviewChromeColors::barControlStroke.resolved();
    // This resolves on the spot, so it must come before the flag is restored.
    EXPECT_EQ(OverviewChromeColors::barControlFill.resolved(), chromeGreyColor(1, 0.09));
    setAppIsInDarkMode(wasDark);

    EXPECT_EQ(lightFill, chromeGreyColor(0, 0.07));
    EXPECT_EQ(light.top, chromeGreyColor(0, 0.13));
    EXPECT_EQ(light.bottom, chromeGreyColor(0, 0.03));
    EXPECT_EQ(dark.top, chromeGreyColor(1, 0.18));
    EXPECT_EQ(dark.bottom, chromeGreyColor(1, 0.04));
}
