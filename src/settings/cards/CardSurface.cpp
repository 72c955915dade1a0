/*
 * Paints a card from back to front: shadow rings, window colour, faint fill, upper rim, outline.
 * It keeps no state; the caller passes the rectangle, the palette and the dark flag on each call.
 * The shadow reaches outside the given rectangle, so the caller must leave room for it.
 */
#include "settings/cards/CardSurface.h"

#include "settings/cards/PrefsPalette.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPalette>

namespace {

constexpr double cardSurfaceRadius = 14;
constexpr double cardSurfaceShadowOffset = 2;

} // namespace

void CardSurface::paint(QPainter &painter, const QRectF &card, const QPalette &palette, bool dark,
                        double shadowBlur)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(card, cardSurfaceRadius, cardSurfaceRadius);

    // A soft shadow: a few widening rings of the shadow colour, fading out.
    const QColor shadow = PrefsPalette::cardShadow.resolved(dark);
    // With a blur of 8 the rings stand 1, 2, 3 and 4 points out from the card, all shifted 2 down,
    // at 1/4, 3/16, 1/8 and 1/16 of the shadow's alpha.
    for (int ring = 1; ring <= 4; ++ring) {
        const double grow = shadowBlur * ring / 4;
        QColor layer = shadow;
        layer.setAlphaF(shadow.alphaF() / 4 * float(1 - double(ring - 1) / 4));
        QPainterPath blur;
        blur.addRoundedRect(card.adjusted(-grow / 2, -grow / 2 + cardSurfaceShadowOffset, grow / 2,
                                          grow / 2 + cardSurfaceShadowOffset),
                            cardSurfaceRadius + grow / 2, cardSurfaceRadius + grow / 2);
        painter.fillPath(blur, layer);
    }
    // The rings are filled whole, also under the card; the window colour covers them there before
    // the translucent fill goes on.
    painter.fillPath(shape, palette.window());
    painter.fillPath(shape, PrefsPalette::cardFill.resolved(dark));

    QLinearGradient rim(card.topLeft(), QPointF(card.left(), card.center().y()));
    QColor highlight = PrefsPalette::cardHighlight.resolved(dark);
    rim.setColorAt(0, highlight);
    highlight.setAlphaF(0);
    rim.setColorAt(1, highlight);
    painter.setPen(QPen(QBrush(rim), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), cardSurfaceRadius,
                            cardSurfaceRadius);

    painter.setPen(QPen(PrefsPalette::hairline.resolved(dark), 0.5));
    painter.drawPath(shape);
}
