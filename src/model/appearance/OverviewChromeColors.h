#pragma once

#include <QtGui/QColor>

// A white (level 1) or black (level 0) with an alpha: one appearance's variant of a chrome
// colour.
struct ChromeGrey
{
    double level = 0;
    double alpha = 1;

    QColor color() const { return QColor::fromRgbF(level, level, level, alpha); }
};

// A chrome colour with a light and a dark variant. The variant is picked each time the colour
// is read, so a change of appearance shows at the next draw without rebuilding anything.
struct AppearanceGrey
{
    ChromeGrey light;
    ChromeGrey dark;

    QColor resolved(bool dark) const { return (dark ? this->dark : light).color(); }
    // For the appearance the program is in now.
    QColor resolved() const;
};

// A top-to-bottom gradient of two chrome colours.
struct AppearanceGreyGradient
{
    struct Stops
    {
        QColor top;
        QColor bottom;
    };

    AppearanceGrey top;
    AppearanceGrey bottom;

    Stops resolved(bool dark) const { return {top.resolved(dark), bottom.resolved(dark)}; }
    Stops resolved() const;
};

// The translucent greys of the Full Picture overview's bars and controls, shared with the
// action rows of the note popover.
namespace OverviewChromeColors {

inline constexpr AppearanceGrey barBackgroundFill{{1, 0.38}, {0, 0.30}};
// The top highlight of the bar background's rim.
inline constexpr AppearanceGrey barBackgroundHighlight{{1, 0.30}, {1, 0.06}};
// Black in both appearances, darker in the dark one.
inline constexpr AppearanceGrey fanBarShade{{0, 0.18}, {0, 0.38}};
inline constexpr AppearanceGrey barBackgroundStroke{{0, 0.16}, {1, 0.14}};
inline constexpr AppearanceGrey barControlFill{{0, 0.07}, {1, 0.09}};
// The rim of the bar controls.
inline constexpr AppearanceGreyGradient barControlStroke{{{0, 0.13}, {1, 0.18}},
                                                         {{0, 0.03}, {1, 0.04}}};
inline constexpr AppearanceGrey fanBarDivider{{0, 0.14}, {1, 0.12}};
// Symbols of the note popover's action rows.
inline constexpr AppearanceGrey chromePrimaryForeground{{0, 0.86}, {1, 0.96}};
// Symbols and labels of the bar controls, the circle menu and the popover's action rows.
inline constexpr AppearanceGrey barControlForeground{{0, 0.62}, {1, 0.78}};
// A disabled page chevron.
inline constexpr AppearanceGrey barControlDisabledForeground{{0, 0.30}, {1, 0.28}};

} // namespace OverviewChromeColors
