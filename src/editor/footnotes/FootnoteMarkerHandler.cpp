#include "editor/footnotes/FootnoteMarkerHandler.h"

#include "editor/footnotes/FootnoteMarkerGeometry.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/textview/MirvoTextView.h"
#include "model/footnotes/FootnoteMarkerCircle.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

FootnoteMarkerHandler::FootnoteMarkerHandler(MirvoTextView &view) : QObject(&view), m_view(view) {}

QSizeF FootnoteMarkerHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const QFont font = InlineItemFont::at(m_view, format).font;
    const double side = FootnoteMarkerGeometry::side(
        QFontMetricsF(font, &PointPaintDevice::shared()).capHeight());
    return QSizeF(side, side);
}

double FootnoteMarkerHandler::descent(QTextDocument *, int, const QTextFormat &)
{
    return FootnoteMarkerGeometry::belowBaseline;
}

void FootnoteMarkerHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                       const QTextFormat &)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QColor tint = m_view.textColor().isValid() ? m_view.textColor()
                                                     : m_view.palette().color(QPalette::Text);
    const QRectF circle = FootnoteMarkerCircle::circleIn(Rect::from(rect)).toQRectF();
    const double diameter = circle.width();
    const auto withAlpha = [](QColor colour, double alpha) {
        colour.setAlphaF(float(alpha));
        return colour;
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(m_view.noteTextOpacity());
    // A halo keeps the marker readable on any paper.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
    painter->drawEllipse(circle.adjusted(-1, -1, 1, 1));
    painter->setBrush(withAlpha(tint, 0.10));
    painter->setPen(QPen(withAlpha(tint, 0.55), std::max(1.0, 0.07 * diameter)));
    painter->drawEllipse(circle);
    QFont glyph = m_view.font();
    glyph.setBold(true);
    glyph.setPixelSize(std::max(1, qRound(std::max(8.0, 0.7 * diameter))));
    painter->setFont(glyph);
    painter->setPen(QColor::fromRgbF(0.1f, 0.1f, 0.14f, 0.85f));
    painter->drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
    painter->restore();
}
