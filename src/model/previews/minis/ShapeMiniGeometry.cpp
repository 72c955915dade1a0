/*
 * Works out how large a shape is drawn in a card, where it starts, its colours, its label and the
 * outline of an arrow. The size comes first: the font size and insets are shares of it, and its
 * width is what leadingOffset needs to find the free room. Broken numbers are replaced or clamped
 * on entry, so they do not spread into the layout.
 */
#include "model/previews/minis/ShapeMiniGeometry.h"

#include "model/appearance/SurfaceColors.h"
#include "model/objects/FloatingShape.h"
#include "model/previews/minis/MiniColors.h"
#include "model/values/FiniteOr.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QRectF>
#include <algorithm>
#include <cmath>

namespace ShapeMiniGeometry {

namespace {

// Kept in range; a value that is not a number takes the low end.
double clamped(double value, double low, double high)
{
    // Needed because std::clamp would hand a NaN back unchanged.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace

QSizeF size(double shapeWidth, double shapeHeight, double widthFraction, double referenceWidth)
{
    const double reference = std::max(finiteOr(referenceWidth, 0), 0.0);
    const double ratio =
        std::max(finiteOr(shapeHeight, 1), 1.0) / std::max(finiteOr(shapeWidth, 1), 1.0);
    double width = std::max(clamped(widthFraction, 0.05, 1) * reference, minimumWidth);
    double height = ratio * width;
    // Width follows the capped height to keep the proportions. A 100 by 200 shape at half of a 400
    // reference is first 200 by 400, then 75 by 150.
    if (height > maximumHeight) {
        height = maximumHeight;
        width = std::max(maximumHeight / ratio, minimumWidth);
    }
    // The reference has the last word, even over the minimum width: a reference of 8 gives a width
    // of 8.
    return {std::min(reference, width), height};
}

Rgb fillColor(const std::optional<QString> &colorHex, const Rgb &accent)
{
    if (!colorHex)
        return accent;
    return MiniColors::noteColor(*colorHex).value_or(accent);
}

Rgb labelColor(const Rgb &fill, bool filled)
{
    if (!filled)
        return fill;
    if (SurfaceColors::relativeLuminance(fill) > 0.55)
        return {0, 0, 0, 0.84};
    return {1, 1, 1, 0.96};
}

QString label(const QString &shapeText, FloatingShapeKind kind)
{
    if (kind == FloatingShapeKind::emoji)
        return {};
    // Trimmed before the cut, so leading blanks do not use up the limit.
    return TextCharacters::leadingGraphemes(TextCharacters::trimmedWhitespaceAndNewlines(shapeText),
                                            labelLimit);
}

double labelFontSize(QSizeF size)
{
    // A 50 by 40 shape gives 7.2; from a shorter side of about 67 upwards the size stays at 12.
    return std::clamp(std::min(size.width(), size.height()) * 0.18, 7.0, 12.0);
}

double labelHorizontalInset(QSizeF size)
{
    return std::max(0.12 * size.width(), 4.0);
}

double labelVerticalInset(QSizeF size)
{
    return std::max(0.1 * size.height(), 3.0);
}

double leadingOffset(double sourceX, double stripWidth, double shapeWidth)
{
    const double freeWidth = std::max(finiteOr(stripWidth - shapeWidth, 0), 0.0);
    // A place of 0.5 in a strip of 300 with a shape 100 wide gives half of the free 200, so 100.
    return clamped(sourceX, 0, 1) * freeWidth;
}

double rotation(double radians)
{
    return finiteOr(radians, 0);
}

QList<QPointF> arrowPoints(const QRectF &r)
{
    const double shaftTop = r.center().y() - 0.22 * r.height();
    const double shaftBottom = r.center().y() + 0.22 * r.height();
    // The head's length is bounded both ways: 100 by 50 takes 0.42 of the width, 42, while 200 by
    // 50 takes 0.9 of the height, 45. The shaft thus keeps at least 0.58 of the width.
    const double headBase = r.right() - std::min(0.9 * r.height(), 0.42 * r.width());
    return {{r.left(), shaftTop},        {headBase, shaftTop},   {headBase, r.top()},
            {r.right(), r.center().y()}, {headBase, r.bottom()}, {headBase, shaftBottom},
            {r.left(), shaftBottom}};
}

} // namespace ShapeMiniGeometry
