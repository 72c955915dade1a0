/*
 * Measures a font's line against a cap and shrinks the font in half-point steps until it fits,
 * with one proportional resize as the last resort.
 */
#include "model/appearance/fonts/TitleFontFitting.h"

#include "platform/desktop/fonts/Fonts.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <cmath>

namespace TitleFontFitting {

namespace {

constexpr double fittingStep = 0.5;

} // namespace

double lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    return std::ceil(metrics.ascent() + std::abs(metrics.descent()) + metrics.leading());
}

double titleLineHeightLimit()
{
    // Computed on the first call and kept, so the system font is measured once.
    static const double limit = lineHeight(Fonts::system(18, QFont::DemiBold)) + 4;
    return limit;
}

QFont fitTitleFont(const QFont &font, double limit)
{
    if (lineHeight(font) <= limit)
        return font;
    QFont last = font;
    // A start of 8.2 points tries 7.7, then 7.2 raised to 7.5, and stops; testing points +
    // fittingStep is what admits that last clamped try.
    for (double points = Fonts::points(font) - fittingStep; points + fittingStep > minimumPoints;
         points -= fittingStep) {
        last = Fonts::sized(font, std::max(points, minimumPoints));
        if (lineHeight(last) <= limit)
            return last;
        if (points <= minimumPoints)
            break;
    }
    // Metrics that stay too tall: one proportional step, never below the minimum.
    const double height = lineHeight(last);
    if (height > limit && height > 0)
        return Fonts::sized(last, std::max(Fonts::points(last) * limit / height, minimumPoints));
    return last;
}

} // namespace TitleFontFitting
