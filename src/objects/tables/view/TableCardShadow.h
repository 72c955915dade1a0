#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

// The soft shadow under a table's card, in the table's own blur, offset and corners: one
// RoundedRectShadow.
namespace TableCardShadow {

inline constexpr double blurRadius = 5.5;
inline constexpr double offsetY = 2;
inline constexpr double cornerRadius = 12;

void paint(QPainter &painter, const QRectF &card, const QColor &color, double opacity);

} // namespace TableCardShadow
