/*
 * Builds the program's fonts from a size in design points and a weight, passing each size through
 * setPoints() so that it is stored as whole pixels.
 */
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontDatabase>
#include <algorithm>
#include <cmath>

namespace Fonts {

void setPoints(QFont &font, double points)
{
    // NaN would pass through std::clamp and has no defined int conversion, so any non-finite size
    // becomes 1. Otherwise 12.5 gives 13 and 0.2 gives 1.
    const double clamped = std::isfinite(points) ? std::clamp(points, 1.0, 10000.0) : 1.0;
    font.setPixelSize(int(std::floor(clamped + 0.5)));
}

double points(const QFont &font)
{
    // Qt reports a pixel size of -1 for a font that was sized in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

QFont sized(QFont font, double points)
{
    setPoints(font, points);
    return font;
}

static QFont weighted(QFont font, double points, QFont::Weight weight)
{
    setPoints(font, points);
    font.setWeight(weight);
    return font;
}

QFont system(double points, QFont::Weight weight)
{
    return weighted(QFontDatabase::systemFont(QFontDatabase::GeneralFont), points, weight);
}

QFont serif(double points, QFont::Weight weight)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    return weighted(font, points, weight);
}

QFont monospaced(double points, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return weighted(font, points, weight);
}

} // namespace Fonts
