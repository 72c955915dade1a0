/*
 * Builds the colours of a checklist panel in steps that feed one another. A theme comes from the
 * note colour, or from the accent alone, and its ink shapes the surface; text, box, ring and
 * settings colours are then adjusted against that surface and the paper. The alphas are applied
 * last, some of them differing between dark and light paper. resolved puts the cache in front of
 * make, which does the whole work on each call.
 */
#include "model/checklists/ChecklistPanelPalette.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/StickyColor.h"
#include "model/objects/FloatingObjectPalette.h"

namespace {

const Rgb whitePaper{1, 1, 1, 1};

// The theme colours a panel that follows its note takes; the accent for all without one.
struct ThemeColors
{
    Rgb ink;
    Rgb radio;
    Rgb resize;
    Rgb settings;
};

ThemeColors themeColors(const Rgb &accent, const std::optional<StickyColor> &noteColor)
{
    if (!noteColor)
        return {accent, accent, accent, accent};
    const NoteChromeAccentPalette chrome = StickyPalette::chromeAccentPalette(*noteColor);
    return {ColorMath::colorFromHex(StickyPalette::accentHex(*noteColor)),
            ColorMath::colorFromHex(chrome.radioHex), ColorMath::colorFromHex(chrome.resizeHex),
            ColorMath::colorFromHex(chrome.settingsHex)};
}

} // namespace

bool ChecklistPanelPalette::isDarkPaper(const Rgb &paper)
{
    // The weights add up to 1, so the sum stays in the channels' own range: pure red gives 0.2126
    // and is dark, pure green gives 0.7152 and is not.
    return 0.2126 * paper.red + 0.7152 * paper.green + 0.0722 * paper.blue < 0.5;
}

Rgb ChecklistPanelPalette::softenedAccent(const Rgb &color, double minimumBrightness,
                                          double maximumSaturation)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // With limits of 0.9 and 0.34, saturation 0.8 and brightness 0.6 become 0.34 and 0.9, while a
    // saturation of 0.2 stays as it is.
    return ColorMath::rgbFromHsv(hsv.hue, std::min(hsv.saturation, maximumSaturation),
                                 std::max(hsv.value, minimumBrightness))
        .withAlpha(1);
}

ChecklistPanelPalette ChecklistPanelPalette::make(const Rgb &accent,
                                                  const std::optional<Rgb> &paper,
                                                  const std::optional<StickyColor> &noteColor)
{
    // White replaces a missing paper only in the darkness, contrast and blending steps; forTint
    // gets the optional itself.
    const Rgb paperColor = paper.value_or(whitePaper);
    const ThemeColors theme = themeColors(accent, noteColor);
    // The theme ink only shapes the surface; text always starts from the accent.
    const EmbeddedObjectSurface surface = EmbeddedObjectSurface::forTint(theme.ink, paper);
    const bool dark = isDarkPaper(paperColor);
    const Rgb textBase = dark ? softenedAccent(accent, 0.9, 0.34) : accent;

    const QList<Rgb> card{surface.background, paperColor};
    const Rgb text = ColorMath::adjustedForContrast(textBase, card, 4.5);
    const Rgb radio = ColorMath::adjustedForContrast(theme.radio, card, 2.5);
    const Rgb ring = ColorMath::adjustedForContrast(theme.resize, card, 3);
    // Adjusted against the footer fill as well, unlike the colours above; the layout puts the menu
    // button in the footer when there is no title.
    const Rgb settings = ColorMath::adjustedForContrast(
        theme.settings, {surface.background, surface.footerBackground, paperColor}, 3.5);

    // Serves both the blends below and the alpha of boxFill. The two must agree, or the checkmark
    // would be chosen for a box that looks different from the one drawn.
    const double boxFraction = dark ? 0.76 : 0.8;
    // The glyph must read on a filled box over either surface.
    const Rgb checkmark = contrastingTextColor({blendColor(surface.background, radio, boxFraction),
                                                blendColor(paperColor, radio, boxFraction)});

    ChecklistPanelPalette palette;
    palette.panelFill = surface.background;
    palette.panelBorder = surface.border;
    palette.rowDivider = surface.divider;
    palette.shadowColor = surface.shadowColor;
    palette.shadowOpacity = surface.shadowOpacity;
    palette.footerFill = surface.footerBackground;
    palette.boxOutline = radio.withAlpha(dark ? 0.58 : 0.54);
    palette.boxFill = radio.withAlpha(boxFraction);
    palette.checkmark = checkmark;
    palette.ringTint = ring;
    palette.bodyText = text;
    palette.completedText = text.withAlpha(dark ? 0.62 : 0.58);
    palette.strikethrough = text.withAlpha(0.76);
    palette.placeholderText = text.withAlpha(dark ? 0.66 : 0.7);
    palette.footerPlus = radio.withAlpha(dark ? 0.84 : 0.9);
    palette.glow = radio.withAlpha(0.58);
    palette.titleText = text.withAlpha(dark ? 0.96 : 0.92);
    palette.headerControl = settings.withAlpha(dark ? 0.4 : 0.44);
    palette.settingsControl = settings;
    return palette;
}

ObjectColorCache<ChecklistPanelPalette> &ChecklistPanelPalette::cache()
{
    // Built on the first call and shared by all callers after that; the language makes this first
    // construction thread-safe.
    static ObjectColorCache<ChecklistPanelPalette> entries;
    return entries;
}

ChecklistPanelPalette ChecklistPanelPalette::resolved(const Rgb &accent,
                                                      const std::optional<Rgb> &paper,
                                                      const std::optional<StickyColor> &noteColor)
{
    // The key has to hold every argument make depends on; with one left out, two different
    // palettes would share an entry.
    return cache().lookup(colorCacheKey(u"checklist", {accent, paper}, noteColor),
                          [&] { return make(accent, paper, noteColor); });
}
