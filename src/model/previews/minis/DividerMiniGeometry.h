#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <optional>

// Where a divider's line lies in its strip of a card. Pure.
namespace DividerMiniGeometry {

inline constexpr double stripHeight = 8;
inline constexpr double lineThickness = 1.5;
inline constexpr double minimumLength = 10;

// The strip's width without a fraction, else that share of it but at least 10 pt; never
// longer than the strip. A fraction that is not a number counts as none.
double lineLength(std::optional<double> widthFraction, double stripWidth);
// The line's rectangle in a strip, its centre at the fraction of the width but the whole line
// inside; a centre that is not a number stays in the middle.
QRectF lineRect(std::optional<double> widthFraction, double centerFraction, QSizeF strip);

} // namespace DividerMiniGeometry
