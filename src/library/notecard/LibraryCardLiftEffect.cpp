/*
 * Draws a card with its shadow, scale and halo as the current look asks. setLook() requests a
 * repaint only if the look changed, and draw() then paints nothing, the plain source, or a pixmap
 * of it under a scaled painter. boundingRectFor() reserves the room outside the card for all of
 * this.
 */
#include "library/notecard/LibraryCardLiftEffect.h"

#include "model/values/AssignIfChanged.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtGui/QPainter>
#include <algorithm>

namespace {

constexpr double liftEffectShadowOpacity = 0.18;
constexpr double liftEffectHaloWidth = 1.5;
// Room for the largest scale a card takes (1.012) on the widest card the grid makes.
constexpr double liftEffectScaleRoom = 8;

RoundedRectShadow::Shape liftEffectShadowShape()
{
    return {9, LibraryCardLiftEffect::cornerRadius, QPointF(0, 2)};
}

} // namespace

LibraryCardLiftEffect::LibraryCardLiftEffect(QObject *parent) : QGraphicsEffect(parent) {}

void LibraryCardLiftEffect::setLook(const Look &look)
{
    if (assignIfChanged(m_look, look))
        update();
}

QRectF LibraryCardLiftEffect::boundingRectFor(const QRectF &rect) const
{
    // The margin does not depend on the look, so a new look needs a repaint but no change of the
    // bounding rectangle.
    const double margin =
        std::max(RoundedRectShadow::reach(liftEffectShadowShape()), liftEffectHaloWidth) +
        liftEffectScaleRoom;
    return rect.adjusted(-margin, -margin, margin, margin);
}

void LibraryCardLiftEffect::draw(QPainter *painter)
{
    if (m_look.concealed)
        return;
    if (m_look.isAtRest()) {
        drawSource(painter);
        return;
    }
    const QRectF card = sourceBoundingRect(Qt::LogicalCoordinates);
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = card.center();
    // Scales about the card's centre: at 1.01 an edge 100 from the centre moves to 101.
    painter->translate(centre);
    painter->scale(m_look.scale, m_look.scale);
    painter->translate(-centre);
    // Painted before the pixmap so that it lies beneath the card. A lift of 0.5 gives an opacity
    // of 0.09, and a lift above 1 stays at 0.18.
    if (m_look.lift > 0)
        RoundedRectShadow::paint(*painter, card, liftEffectShadowShape(), Qt::black,
                                 liftEffectShadowOpacity * std::min(m_look.lift, 1.0));
    painter->drawPixmap(offset, pixmap);
    if (m_look.haloAmount > 0) {
        QColor halo = m_look.halo;
        halo.setAlphaF(float(halo.alphaF() * std::min(m_look.haloAmount, 1.0)));
        painter->setPen(QPen(halo, liftEffectHaloWidth));
        painter->setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the path out by 0.75 makes the 1.5 wide line
        // start at the card's edge and cover none of the card.
        const double middle = liftEffectHaloWidth / 2;
        painter->drawRoundedRect(card.adjusted(-middle, -middle, middle, middle), cornerRadius,
                                 cornerRadius);
    }
    painter->restore();
}
