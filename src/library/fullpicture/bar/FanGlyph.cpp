/*
 * Sizes a symbol's natural box for the point size, moves that box onto the wanted centre and has
 * the registry draw into it.
 */
#include "library/fullpicture/bar/FanGlyph.h"

#include "widgets/CardSymbols.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtCore/QRectF>
#include <QtGui/QColor>

namespace FanGlyph {

void draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color)
{
    QRectF box(QPointF(), CardSymbols::naturalSize(pointSize));
    box.moveCenter(centre);
    SymbolRegistry::draw(painter, name, box, color);
}

} // namespace FanGlyph
