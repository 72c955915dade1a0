#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>

class QPainter;

// The soft shadow under a table's card: its rounded rectangle blurred once per size, colour and
// scale, kept for the next paints (a redraw of an unchanged table costs one image draw).
namespace TableCardShadow {

inline constexpr double blurRadius = 5.5;
inline constexpr double offsetY = 2;
inline constexpr double cornerRadius = 12;

void paint(QPainter &painter, const QRectF &card, const QColor &color, double opacity);

} // namespace TableCardShadow
