#include "widgets/fan/cards/FanCardSlot.h"

void FanCardSlot::setHovered(bool hovered)
{
    Q_UNUSED(hovered)
}

void FanCardSlot::updateParallax(std::optional<QPointF> location)
{
    Q_UNUSED(location)
}

void FanCardSlot::pressChanged()
{
}

void FanCardSlot::pressEnded()
{
}

void FanCardSlot::handleTap()
{
}

void FanCardSlot::handleStructuredControlHover(const QUuid &objectID, bool hovering)
{
    Q_UNUSED(objectID) Q_UNUSED(hovering)
}

void FanCardSlot::releaseEmbeddedHovers()
{
}

bool FanCardSlot::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    return QGraphicsObject::sceneEventFilter(watched, event);
}

void FanCardSlot::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverEnterEvent(event);
}

void FanCardSlot::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverMoveEvent(event);
}

void FanCardSlot::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverLeaveEvent(event);
}

void FanCardSlot::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
}

void FanCardSlot::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
}

void FanCardSlot::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
}
