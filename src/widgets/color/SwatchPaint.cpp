/*
 * Turns hex strings into Qt colours and builds an angular gradient from a list of them.
 */
#include "widgets/color/SwatchPaint.h"

#include "model/appearance/ColorMath.h"

namespace SwatchPaint {

QColor color(QStringView hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

QConicalGradient closedGradient(QPointF centre, const QStringList &hexes)
{
    QConicalGradient gradient(centre, 0);
    const qsizetype stops = hexes.size();
    // Three colours give stops at 0, 1/3, 2/3 and 1, where index 3 wraps to the first colour. An
    // empty list adds no stops.
    for (qsizetype index = 0; index <= stops && stops > 0; ++index)
        gradient.setColorAt(double(index) / double(stops), color(hexes.at(index % stops)));
    return gradient;
}

} // namespace SwatchPaint
