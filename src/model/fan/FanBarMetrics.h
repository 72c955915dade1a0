#pragma once

#include <optional>

// The sizes of the Full Picture bar's controls, in points. The bar's compact controls are their
// whole or half point sizes scaled by `compactScale`; the regular page stepper is unscaled.
namespace FanBarMetrics {

inline constexpr double compactScale = 1.1025;

// Round buttons and the collapsed search control.
inline constexpr double circleButtonDiameter = 28.665;
inline constexpr double controlHeight = 30.87;
inline constexpr double rimWidth = 1.1025;
inline constexpr double capsuleCornerRadius = 15.435;

inline constexpr double searchFieldWidth = 156.555;
inline constexpr double searchFieldHeight = 24.255;
inline constexpr double searchClearButtonSide = 30.87;
inline constexpr double searchCollapsedWidth = circleButtonDiameter;
inline constexpr double searchExpandedWidth = 216.09;
inline constexpr double searchGlyphSize = 13.23;
inline constexpr double searchFieldFontSize = 13.78125;
inline constexpr double searchClearGlyphOpacity = 0.82;
// Over the control while the pointer is on it, in both appearances.
inline constexpr double searchHoverWhiteAlpha = 0.035;
inline constexpr double searchExpandSeconds = 0.18;

// The previous/next stepper with its label.
struct PageControlMetrics
{
    double rowSpacing;
    double horizontalPadding;
    // None: it fills the height it is offered.
    std::optional<double> height;
    double cornerRadius;
    double rimWidth;
    double chevronSymbolSize;
    double chevronFrame;
    double labelFontSize;
    double labelMinimumWidth;
    // Regular steppers push the chevrons to the ends and centre the label.
    bool flexibleSpacers;

    static constexpr PageControlMetrics compact()
    {
        return {2.205, 4.41, controlHeight, 15.435, 1.1025, 11.025, 24.255, 12.1275, 61.74, false};
    }
    static constexpr PageControlMetrics regular()
    {
        return {2, 6, std::nullopt, 14, 1, 14, 30, 13, 70, true};
    }
};

} // namespace FanBarMetrics
