/*
 * Derives a card's whole palette from the hex strings of its item. The text, gradient and accent
 * colours are read directly; the border, ring and halo are then computed from them, so their order
 * in of() matters. Ring and halo share one search, which tries two versions of the accent and
 * falls back to white or black when neither stands out enough.
 */
#include "library/notecard/LibraryNoteCardColors.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/library/LibraryItem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double noteCardDarkTopBrightness = 0.4;
constexpr double noteCardRingMinimumContrast = 3;
const Rgb noteCardBlack{0, 0, 0, 1};
const Rgb noteCardWhite{1, 1, 1, 1};

// A ring crosses the whole gradient, so a colour is judged by the background it shows up on least:
// ratios of 5 and 2 count as 2.
double noteCardWorseContrast(const Rgb &color, const Rgb &a, const Rgb &b)
{
    return std::min(Rgb::contrastRatio(color, a), Rgb::contrastRatio(color, b));
}

// The earlier colour wins a tie; white for none.
Rgb noteCardBestContrast(std::initializer_list<Rgb> candidates, const Rgb &a, const Rgb &b)
{
    Rgb best = noteCardWhite;
    // Lies below any contrast ratio, so the first candidate replaces the initial white.
    double bestContrast = -1;
    for (const Rgb &candidate : candidates) {
        const double contrast = noteCardWorseContrast(candidate, a, b);
        if (contrast > bestContrast) {
            best = candidate;
            bestContrast = contrast;
        }
    }
    return best;
}

} // namespace

bool LibraryNoteCardColors::isDarkTop(const Rgb &top)
{
    // Rounded to nine places, so a top of exactly 0.4 does not turn dark through the float
    // error of the weighted sum.
    const double brightness = 0.299 * top.red + 0.587 * top.green + 0.114 * top.blue;
    return std::round(brightness * 1e9) / 1e9 < noteCardDarkTopBrightness;
}

Rgb LibraryNoteCardColors::borderColor(const Rgb &accent, const Rgb &properBorder, bool topIsDark)
{
    if (!topIsDark)
        return blendColor(accent, noteCardBlack, 0.22);
    const Rgb blended = blendColor(accent, properBorder, 0.4);
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(blended.red, blended.green, blended.blue);
    // Only the brightness changes; hue and saturation are kept. A value of 0.37 jumps to 0.5,
    // while 0.38 is returned as it is.
    if (hsv.value < 0.38)
        return ColorMath::rgbFromHsv(hsv.hue, hsv.saturation, 0.5);
    return blended;
}

LibraryNoteCardColors::RingCandidates LibraryNoteCardColors::ringCandidates(const Rgb &accent)
{
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
    // A near-grey accent keeps its saturation, as raising it would bring out a hue that can hardly
    // be seen. An accent with saturation 0.3 and value 0.6 gives 0.58 for both tries, with values
    // 0.88 and 0.46.
    const double saturation =
        hsv.saturation < 0.08 ? hsv.saturation : std::max(hsv.saturation, 0.58);
    return {ColorMath::rgbFromHsv(hsv.hue, saturation, std::max(hsv.value, 0.88)),
            ColorMath::rgbFromHsv(hsv.hue, saturation, std::clamp(hsv.value, 0.3, 0.46))};
}

Rgb LibraryNoteCardColors::contrastingRingColor(const Rgb &accent, const Rgb &backgroundA,
                                                const Rgb &backgroundB)
{
    const RingCandidates candidates = ringCandidates(accent);
    const Rgb winner =
        noteCardBestContrast({candidates.bright, candidates.dark}, backgroundA, backgroundB);
    if (noteCardWorseContrast(winner, backgroundA, backgroundB) >= noteCardRingMinimumContrast)
        return winner;
    // This fallback is not held to the minimum. With one white and one black background, each
    // candidate equals one of them, and the tie goes to white.
    return noteCardBestContrast({noteCardWhite, noteCardBlack}, backgroundA, backgroundB);
}

LibraryNoteCardColors LibraryNoteCardColors::of(const LibraryItem &item, bool isDark)
{
    LibraryNoteCardColors colors;
    colors.text = ColorMath::colorFromHex(item.textHex);
    colors.top = ColorMath::colorFromHex(item.topHex);
    colors.bottom = ColorMath::colorFromHex(item.bottomHex);
    colors.accent = ColorMath::colorFromHex(item.accentHex);
    colors.topIsDark = isDarkTop(colors.top);
    colors.border =
        borderColor(colors.accent, ColorMath::colorFromHex(item.properBorderHex), colors.topIsDark);
    colors.ring = contrastingRingColor(colors.accent, colors.top, colors.bottom);
    const Rgb backdrop = isDark ? noteCardBlack : noteCardWhite;
    // The same backdrop is passed twice, so the worse contrast is simply the contrast against the
    // window's black or white.
    colors.halo = contrastingRingColor(colors.accent, backdrop, backdrop);
    colors.fade = ColorMath::blend(colors.top, colors.bottom, 0.82);
    return colors;
}
