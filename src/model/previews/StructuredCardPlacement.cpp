/*
 * Turns note geometry into column fractions for a card's minis. columnWidth gives the width that
 * the other functions expect, and columnPlacement's result feeds centreFraction.
 */
#include "model/previews/StructuredCardPlacement.h"

#include <cmath>

namespace StructuredCardPlacement {

double columnWidth(double noteWidth)
{
    // A note 300 wide gives 258; one 40 wide gives -2, raised to 1.
    const double width = noteWidth - 2 * textInset;
    return std::isfinite(width) ? std::max(1.0, width) : 1.0;
}

double fraction(double value, double width)
{
    const double ratio = value / std::max(1.0, width);
    // Tested before the clamp, which would pass a NaN through. An infinite ratio is clamped to 0
    // or 1.
    if (std::isnan(ratio))
        return 0;
    return std::clamp(ratio, 0.0, 1.0);
}

ColumnPlacement columnPlacement(const std::optional<Rect> &rect, double columnWidth)
{
    if (!rect)
        return {};
    const double widthFraction = fraction(rect->width(), columnWidth);
    // In a column of 200, a mini at 150 that is 100 wide has fractions 0.75 and 0.5. The left is
    // pulled back to 0.5, so the mini ends at the column's edge.
    const double leftFraction = std::min(fraction(rect->minX(), columnWidth), 1.0 - widthFraction);
    return {std::isfinite(rect->height()) ? rect->height() : 0, leftFraction, widthFraction};
}

double centreFraction(const ColumnPlacement &placement)
{
    return std::clamp(placement.sourceLeftFraction + placement.sourceWidthFraction / 2, 0.0, 1.0);
}

std::optional<StructuredCardPreview::SideTextEdge> sideTextEdge(const Rect &rect,
                                                                double columnWidth)
{
    // Written as a negation so that a NaN width also gives none.
    if (!(rect.width() < columnWidth))
        return std::nullopt;
    return rect.minX() > 0 ? StructuredCardPreview::SideTextEdge::leading
                           : StructuredCardPreview::SideTextEdge::trailing;
}

} // namespace StructuredCardPlacement
