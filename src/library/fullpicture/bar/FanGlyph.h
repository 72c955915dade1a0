#pragma once

#include <QtCore/QStringView>

class QColor;
class QPainter;
class QPointF;

// The bar's symbols: a named symbol of the program's set at a point size, centred on a point
// in one colour. A name the set does not hold draws nothing.
namespace FanGlyph {

void draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color);

} // namespace FanGlyph
