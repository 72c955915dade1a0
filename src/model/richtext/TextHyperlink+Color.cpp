/*
 * Derives the link colour from a fixed blue adjusted for contrast with the background, sharing
 * results through one process-wide cache.
 */
#include "model/richtext/TextHyperlink.h"

#include "model/appearance/ColorMath.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/richtext/TextAttribute.h"

// A function-local static is built on first use, and C++ guarantees that concurrent first calls
// construct it once.
ObjectColorCache<Rgb> &TextHyperlink::linkColorCache()
{
    static ObjectColorCache<Rgb> cache;
    return cache;
}

Rgb TextHyperlink::linkColor(const Rgb &background)
{
    static constexpr double readableRatio = 4.5;
    static constexpr Rgb baseLinkColor{0, 0.4, 0.85, 1};
    return linkColorCache().lookup(colorCacheKey(u"hyperlink", {background}, std::nullopt), [&] {
        return ColorMath::adjustedForContrast(baseLinkColor, {background}, readableRatio);
    });
}

// Contrast is worked out before the alpha is applied.
TextHyperlink::LinkAttributes TextHyperlink::linkAttributes(const Rgb &paper, double alpha)
{
    return {linkColor(paper).withAlpha(std::clamp(alpha, 0.0, 1.0)), UnderlineStyleBits::Single,
            Qt::PointingHandCursor};
}
