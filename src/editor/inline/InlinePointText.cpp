/*
 * Builds, measures and draws one-line labels. The same shared paint device stands behind the
 * metrics and the layout, so a measured width fits the text as drawn.
 */
#include "editor/inline/InlinePointText.h"

#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>

namespace InlinePointText {

QFont font(double points, QFont::Weight weight)
{
    QFont result = QGuiApplication::font();
    result.setPointSizeF(points);
    result.setWeight(weight);
    return result;
}

double width(const QString &text, const QFont &font)
{
    return QFontMetricsF(font, &PointPaintDevice::shared()).horizontalAdvance(text);
}

void drawCentred(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                 const QColor &color)
{
    QTextLayout layout(text, font, &PointPaintDevice::shared());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QRectF ink = QFontMetricsF(font, &PointPaintDevice::shared()).tightBoundingRect(text);
    const double x = rect.center().x() - line.naturalTextWidth() / 2;
    // The ink's middle on the rectangle's middle: digits and signs have no descent.
    const double baseline = rect.center().y() - (ink.top() + ink.bottom()) / 2;
    painter.save();
    painter.setPen(color);
    // The layout is placed by its top, not its baseline: ink from -8 to 0 in a rectangle centred
    // on y 10 gives a baseline of 14, and an ascent of 11 then puts the top at 3.
    layout.draw(&painter, QPointF(x, baseline - line.ascent()));
    painter.restore();
}

} // namespace InlinePointText
