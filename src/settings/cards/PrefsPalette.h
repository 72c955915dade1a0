#pragma once

#include <QtGui/QColor>

// A grey with transparency for light appearances and another for dark ones.
struct AdaptiveGrey
{
    double lightWhite, lightAlpha, darkWhite, darkAlpha;

    QColor resolved(bool dark) const
    {
        return dark ? QColor::fromRgbF(float(darkWhite), float(darkWhite), float(darkWhite),
                                       float(darkAlpha))
                    : QColor::fromRgbF(float(lightWhite), float(lightWhite), float(lightWhite),
                                       float(lightAlpha));
    }
};

// The neutral surfaces every preferences card and tab draws from, one pair per use, so a card
// and the tab around it always agree.
namespace PrefsPalette {

inline constexpr AdaptiveGrey cardFill{0, 0.035, 1, 0.045};
inline constexpr AdaptiveGrey hairline{0, 0.14, 1, 0.085};
inline constexpr AdaptiveGrey cardHighlight{1, 0, 1, 0.10};
inline constexpr AdaptiveGrey cardShadow{0, 0.08, 0, 0.18};
inline constexpr AdaptiveGrey fieldFill{0, 0.045, 1, 0.04};
inline constexpr AdaptiveGrey fieldStroke{0, 0.08, 1, 0.06};
inline constexpr AdaptiveGrey controlFill{0, 0.04, 1, 0.04};
inline constexpr AdaptiveGrey controlStroke{0, 0.08, 1, 0.06};
inline constexpr AdaptiveGrey inlineDivider{0, 0.10, 1, 0.07};
inline constexpr AdaptiveGrey tabHoverFill{0, 0.05, 1, 0.05};
inline constexpr AdaptiveGrey smallButtonFill{1, 0.85, 1, 0.05};
inline constexpr AdaptiveGrey smallButtonStroke{0, 0.18, 1, 0.18};
inline constexpr AdaptiveGrey swatchInnerRing{1, 0.62, 1, 0.50};
inline constexpr AdaptiveGrey captureFill{0, 0.05, 1, 0.06};
inline constexpr AdaptiveGrey captureHoverFill{0, 0.08, 1, 0.10};
inline constexpr AdaptiveGrey captureStroke{0, 0.12, 1, 0.10};
inline constexpr AdaptiveGrey captureHoverStroke{0, 0.20, 1, 0.18};

} // namespace PrefsPalette

namespace PrefsCardColors {

// The amber of a shortcut field while it records.
inline QColor recordingAccent()
{
    return QColor::fromRgbF(0.92f, 0.78f, 0.42f);
}

} // namespace PrefsCardColors
