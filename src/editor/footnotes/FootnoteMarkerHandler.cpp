/*
 * Measures and paints footnote markers through an inline object handler built from three
 * callbacks: size, depth below the baseline, and drawing. The size follows the font at the marker,
 * while the drawing fits itself to the rectangle it is given. Font and colours are read from the
 * view on each call, so later changes to them are picked up.
 */
#include "editor/footnotes/FootnoteMarkerHandler.h"

#include "editor/footnotes/FootnoteMarkerGeometry.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineObjectHandler.h"
#include "editor/textview/MirvoTextView.h"
#include "model/footnotes/FootnoteMarkerCircle.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

namespace {

QSizeF markerSize(const MirvoTextView &view, const QTextFormat &format)
{
    const QFont font = InlineItemFont::at(view, format).font;
    // Measured against the shared point device, so the cap height does not depend on the screen's
    // resolution.
    const double side = FootnoteMarkerGeometry::side(
        QFontMetricsF(font, &PointPaintDevice::shared()).capHeight());
    return QSizeF(side, side);
}

void drawMarker(QPainter &painter, const MirvoTextView &view, const QRectF &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QColor tint =
        view.textColor().isValid() ? view.textColor() : view.palette().color(QPalette::Text);
    const QRectF circle = FootnoteMarkerCircle::circleIn(Rect::from(rect)).toQRectF();
    const double diameter = circle.width();
    const auto withAlpha = [](QColor colour, double alpha) {
        colour.setAlphaF(float(alpha));
        return colour;
    };
    // The painter is the caller's; saving it keeps the opacity, pen and font set here from
    // reaching whatever is drawn next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(view.noteTextOpacity());
    // A halo keeps the marker readable on any paper.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.85f));
    // One unit wider on each side than the circle, so a rim shows around the ring.
    painter.drawEllipse(circle.adjusted(-1, -1, 1, 1));
    painter.setBrush(withAlpha(tint, 0.10));
    // The ring never gets thinner than 1: a diameter of 10 would give 0.7, while 20 gives 1.4.
    painter.setPen(QPen(withAlpha(tint, 0.55), std::max(1.0, 0.07 * diameter)));
    painter.drawEllipse(circle);
    QFont glyph = view.font();
    glyph.setBold(true);
    // The letter is at least 8 pixels: a diameter of 10 gives 7, raised to 8, and 20 gives 14.
    glyph.setPixelSize(std::max(1, qRound(std::max(8.0, 0.7 * diameter))));
    painter.setFont(glyph);
    painter.setPen(QColor::fromRgbF(0.1f, 0.1f, 0.14f, 0.85f));
    painter.drawText(circle, Qt::AlignCenter, QStringLiteral("i"));
    painter.restore();
}

} // namespace

InlineObjectHandler *makeFootnoteMarkerHandler(MirvoTextView &view)
{
    // The callbacks hold the view by reference, so the handler must not be used once the view is
    // gone.
    return new InlineObjectHandler(
        view,
        {[&view](QTextDocument *, const QTextFormat &format) { return markerSize(view, format); },
         [](QTextDocument *, const QTextFormat &) { return FootnoteMarkerGeometry::belowBaseline; },
         [&view](QPainter &painter, const QRectF &rect, QTextDocument *, const QTextFormat &) {
             drawMarker(painter, view, rect);
         }});
}
