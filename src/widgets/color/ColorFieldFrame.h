#pragma once

class QPainter;
class QPalette;
class QRectF;

// The hairline round the colour picker's hue strip and saturation-brightness pad: the window
// text colour at 20 %, half a point wide, just inside the field's rounded rectangle.
namespace ColorFieldFrame {

void draw(QPainter &painter, const QRectF &field, double cornerRadius, const QPalette &palette);

} // namespace ColorFieldFrame
