/*
 * Shrinks a title font until its line fits a height limit. Sizes are tried in half-point steps,
 * each measured by lineHeight on the same shared paint device, and a proportional step follows if
 * none fits.
 */
#include "editor/title/TitleFontFitting.h"

#include "editor/textview/PointPaintDevice.h"
#include "platform/desktop/Fonts.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <cmath>

namespace TitleFontFitting {

namespace {

constexpr double step = 0.5;

// Fonts carry their size in pixels, one per point.
double pointsOf(const QFont &font)
{
    // QFont reports a pixel size of -1 when the size was set in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

} // namespace

double lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    return std::ceil(metrics.ascent() + std::abs(metrics.descent()) + metrics.leading());
}

double titleLineHeightLimit()
{
    static const double limit = lineHeight(Fonts::system(18, QFont::DemiBold)) + 4;
    return limit;
}

QFont fitTitleFont(const QFont &font, double limit)
{
    if (lineHeight(font) <= limit)
        return font;
    QFont last = font;
    // Adding the step to the condition lets the minimum itself be tried. If it were 9, a 9.75 font
    // would try 9.25, then 8.75 raised to 9, and stop.
    for (double points = pointsOf(font) - step; points + step > minimumPoints; points -= step) {
        last = Fonts::sized(font, std::max(points, minimumPoints));
        if (lineHeight(last) <= limit)
            return last;
        if (points <= minimumPoints)
            break;
    }
    // Metrics that stay too tall: one proportional step, never below the minimum.
    const double height = lineHeight(last);
    // A 12 point font 20 high under a limit of 18 becomes 10.8.
    if (height > limit && height > 0)
        return Fonts::sized(last, std::max(pointsOf(last) * limit / height, minimumPoints));
    return last;
}

} // namespace TitleFontFitting
