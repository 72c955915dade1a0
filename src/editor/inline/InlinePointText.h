#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QFont>

class QColor;
class QPainter;

// Short labels of inline items, measured and drawn the way the note's text is laid out: one
// point is one pixel whatever the screen's resolution.
namespace InlinePointText {

// A font of `points` size and `weight`, from the application's font.
QFont font(double points, QFont::Weight weight);
double width(const QString &text, const QFont &font);
// The text's ink centred on the rectangle.
void drawCentred(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                 const QColor &color);

} // namespace InlinePointText
