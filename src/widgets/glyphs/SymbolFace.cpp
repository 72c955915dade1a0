/*
 * Measures and paints a single symbol by handing its name, size and colour to CardSymbols.
 */
#include "widgets/glyphs/SymbolFace.h"

#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <cmath>

QSize SymbolFace::naturalSize() const
{
    const QSizeF box = CardSymbols::naturalSize(pointSize);
    // Rounded up so the symbol isn't cut off: 15.2 by 14 becomes 16 by 14.
    return {int(std::ceil(box.width())), int(std::ceil(box.height()))};
}

void SymbolFace::paint(QWidget &widget) const
{
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    // Converted first because an integer rectangle rounds its centre: a width of 15 gives 7.5
    // here, not 7.
    CardSymbols::draw(painter, symbol, QRectF(widget.rect()).center(), pointSize, color);
}
