/*
 * Builds the paths of a sheet of paper with a folded corner and picks an ink from the brightness
 * of the sheet's colour. The outline and the fold are separate paths that share one diagonal, so
 * both need the same rectangle and fold size to meet.
 */
#include "model/previews/minis/DocumentGlyphGeometry.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double lightLuma = 0.55;
constexpr Rgb darkInk{0, 0, 0, 0.82};
constexpr Rgb lightInk{1, 1, 1, 0.96};
constexpr double unreadableLuma = 0.5;

double luma(const Rgb &color)
{
    const double value = 0.299 * color.red + 0.587 * color.green + 0.114 * color.blue;
    return std::isfinite(value) ? value : unreadableLuma;
}

} // namespace

namespace DocumentGlyphGeometry {

QPainterPath sheet(const QRectF &rect, double cornerRadius, double fold)
{
    // arcTo takes the box of a whole ellipse, so a corner's box is twice its radius wide and high.
    const double diameter = 2 * cornerRadius;
    QPainterPath path;
    path.moveTo(rect.left() + cornerRadius, rect.top());
    path.lineTo(rect.right() - fold, rect.top());
    path.lineTo(rect.right(), rect.top() + fold);
    path.lineTo(rect.right(), rect.bottom() - cornerRadius);
    // Angles start at three o'clock and a negative sweep runs clockwise, which carries the outline
    // from the right edge to the bottom one.
    path.arcTo(rect.right() - diameter, rect.bottom() - diameter, diameter, diameter, 0, -90);
    path.lineTo(rect.left() + cornerRadius, rect.bottom());
    path.arcTo(rect.left(), rect.bottom() - diameter, diameter, diameter, 270, -90);
    path.lineTo(rect.left(), rect.top() + cornerRadius);
    path.arcTo(rect.left(), rect.top(), diameter, diameter, 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath fold(const QRectF &rect, double fold)
{
    QPainterPath path;
    path.moveTo(rect.right() - fold, rect.top());
    path.lineTo(rect.right(), rect.top() + fold);
    path.lineTo(rect.right() - fold, rect.top() + fold);
    path.closeSubpath();
    return path;
}

Rgb ink(const Rgb &sheetColor)
{
    return luma(sheetColor) > lightLuma ? darkInk : lightInk;
}

} // namespace DocumentGlyphGeometry
