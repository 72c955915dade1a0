#include "model/previews/minis/DividerMiniGeometry.h"

#include <algorithm>
#include <cmath>

namespace DividerMiniGeometry {

double lineLength(std::optional<double> widthFraction, double stripWidth)
{
    if (!widthFraction || std::isnan(*widthFraction))
        return stripWidth;
    const double length = std::max(*widthFraction * stripWidth, minimumLength);
    return length < stripWidth ? length : stripWidth;
}

QRectF lineRect(std::optional<double> widthFraction, double centerFraction, QSizeF strip)
{
    const double width = strip.width();
    const double length = lineLength(widthFraction, width);
    const double half = length / 2;
    const double wanted = std::isnan(centerFraction) ? 0.5 * width : centerFraction * width;
    // The line is never longer than the strip, so the range is never empty.
    const double centerX = std::clamp(wanted, half, width - half);
    return {centerX - half, strip.height() / 2 - lineThickness / 2, length, lineThickness};
}

} // namespace DividerMiniGeometry
