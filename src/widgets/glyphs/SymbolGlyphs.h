#pragma once

class QColor;
class QIcon;
class QPainter;
class QRectF;

// The few small symbols the shared widgets draw themselves, so they look the same whatever
// icon theme the desktop has.
namespace SymbolGlyphs {

void drawCheckmark(QPainter &painter, const QRectF &box, const QColor &color, double lineWidth);
void drawPlus(QPainter &painter, const QRectF &box, const QColor &color, double lineWidth);
// A filled circle with a bar across: the badge that removes an item.
void drawMinusCircle(QPainter &painter, const QRectF &box, const QColor &fill, const QColor &bar);
// An artist's palette outline with three paint dots.
void drawPalette(QPainter &painter, const QRectF &box, const QColor &color);

enum class Symbol { Checkmark, Plus };
QIcon icon(Symbol symbol, const QColor &color, int side);

} // namespace SymbolGlyphs
