/*
 * Supplies palettes, text colours and control colours for floating objects, looking each up in a
 * shared cache and deriving it through a callback. forView picks the route: an object's own colour
 * goes to forObjectOverride, which starts from a forRole palette, and anything else goes straight
 * to forRole. Whatever a callback depends on must be reflected in its key, or one request could be
 * given another's colour.
 */
#include "model/objects/FloatingObjectPalette.h"

#include "model/appearance/ColorMath.h"
#include "platform/desktop/AccessibilitySettings.h"

QMutex &objectColorCacheLock()
{
    static QMutex lock;
    return lock;
}

ObjectColorCache<FloatingObjectPalette> &FloatingObjectPalette::paletteCache()
{
    static ObjectColorCache<FloatingObjectPalette> cache;
    return cache;
}

ObjectColorCache<Rgb> &FloatingObjectPalette::textColorCache()
{
    static ObjectColorCache<Rgb> cache;
    return cache;
}

FloatingObjectPalette FloatingObjectPalette::forRole(const Rgb &accent,
                                                     const std::optional<Rgb> &paper,
                                                     const std::optional<StickyColor> &noteColor)
{
    return paletteCache().lookup(colorCacheKey(u"role", {accent, paper}, noteColor),
                                 [&] { return derive(accent, paper, noteColor); });
}

FloatingObjectPalette FloatingObjectPalette::forObjectOverride(const Rgb &objectColor,
                                                               const std::optional<Rgb> &paper)
{
    const Rgb paperColor = paper.value_or(Rgb{1, 1, 1, 1});
    // The prefix keeps these entries apart from the role palettes in the same cache. The key holds
    // the optional paper as well as the colour used for it, since forRole is given the optional
    // one.
    const QString key =
        colorCacheKey(u"object-override", {objectColor, paper, paperColor}, std::nullopt);
    // The callback calls forRole, which looks into this same cache, so lookup must allow a nested
    // lookup while a callback runs.
    return paletteCache().lookup(key, [&] {
        FloatingObjectPalette palette = forRole(objectColor, paper, std::nullopt);
        // Comes after forRole because it needs that palette's surface. Only the accent is
        // replaced, adjusted against both the surface and the paper.
        palette.accent = ColorMath::adjustedForContrast(
            objectColor, {palette.surface.background, paperColor}, 4.5);
        return palette;
    });
}

FloatingObjectPalette FloatingObjectPalette::forView(const ObjectViewColors &view)
{
    const std::optional<Rgb> paper = view.host ? view.host->paper : std::nullopt;
    // An override takes the paper but leaves the note's colour out.
    if (view.objectColorOverride)
        return forObjectOverride(*view.objectColorOverride, paper);
    return forRole(view.accent, paper, view.host ? view.host->noteColor : std::nullopt);
}

namespace {

Rgb readableOnSurface(const FloatingObjectPalette &palette, const Rgb &source, double strength,
                      QStringView prefix, double ratio)
{
    const Rgb candidate = blendColor(palette.surface.background, source, strength);
    const Rgb &background = palette.surface.background;
    const Rgb &footer = palette.surface.footerBackground;
    // The candidate already carries the source and strength, but the ratio is not in the key. Each
    // prefix must therefore keep to one ratio.
    return FloatingObjectPalette::textColorCache().lookup(
        colorCacheKey(prefix, {candidate, background, footer}, std::nullopt), [&] {
            return ColorMath::adjustedForContrast(candidate, {background, footer}, ratio);
        });
}

} // namespace

Rgb FloatingObjectPalette::textColor(double strength) const
{
    // The setting is read on each call, and each state has its own prefix, so a switch does not
    // bring back colours cached for the other ratio.
    return AccessibilitySettings::increaseContrast()
               ? readableOnSurface(*this, accent, strength, u"text-high", 7.0)
               : readableOnSurface(*this, accent, strength, u"text", 4.5);
}

Rgb FloatingObjectPalette::controlColor(double strength) const
{
    // Controls use lower ratios than text, 3.0 normally and 4.5 with increased contrast, and start
    // from the palette's control colour instead of its accent.
    return AccessibilitySettings::increaseContrast()
               ? readableOnSurface(*this, control, strength, u"control-high", 4.5)
               : readableOnSurface(*this, control, strength, u"control", 3.0);
}
