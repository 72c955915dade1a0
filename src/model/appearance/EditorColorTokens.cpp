/*
 * Fills the whole set of editor colours in one pass: fixed neutral shades chosen by the dark flag,
 * then the parts derived from the accent.
 */
#include "model/appearance/EditorColorTokens.h"

#include "model/appearance/AccentColor.h"

EditorColorTokens EditorColorTokens::make(bool dark, const Rgb &accent)
{
    // Takes the dark shade first and the light one second; swapping them still compiles.
    const auto pick = [dark](Rgb darkColor, Rgb lightColor) {
        return dark ? darkColor : lightColor;
    };
    EditorColorTokens t;
    t.isDark = dark;
    t.windowBackground = pick({0.135, 0.137, 0.149}, {0.95, 0.951, 0.961});
    t.headerBackground = pick({0.16, 0.163, 0.176}, {0.968, 0.969, 0.977});
    t.editorSurface = pick({0.105, 0.107, 0.118}, {1, 1, 1});
    t.gutterText = pick({0.52, 0.53, 0.57}, {0.6, 0.61, 0.64});
    t.toolbarButtonBackground = pick({0.185, 0.19, 0.205}, {1, 1, 1});
    t.toolbarButtonBorder = pick({0.3, 0.31, 0.33}, {0.83, 0.84, 0.86});
    t.toolbarButtonText = pick({0.9, 0.91, 0.93}, {0.18, 0.19, 0.21});
    t.primaryText = pick({0.91, 0.92, 0.94}, {0.13, 0.14, 0.16});
    t.secondaryText = pick({0.62, 0.63, 0.67}, {0.46, 0.47, 0.5});
    t.disabledText = pick({0.4, 0.41, 0.44}, {0.7, 0.71, 0.74});
    t.divider = pick({0.26, 0.27, 0.29}, {0.88, 0.89, 0.9});
    t.dividerStrong = pick({0.34, 0.35, 0.38}, {0.8, 0.81, 0.83});

    // Must come before the assignments below, which share this one adjusted colour.
    const Rgb adjusted = AccentColor::adjusted(accent, dark);
    t.accent = t.toolbarButtonActiveBorder = t.focusRing = t.saveButtonBackground = t.footerDot =
        adjusted;
    t.toolbarButtonActiveBackground = adjusted.withAlpha(dark ? 0.24 : 0.15);
    // On a light surface this is the white text: brightness is capped at 0.52, so the luminance
    // cannot pass the default limit of 0.6.
    t.saveButtonText = AccentColor::contrastingText(adjusted);
    return t;
}
