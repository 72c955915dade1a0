#include "widgets/fan/cards/FanCardSlot.h"

#include "platform/time/Scheduler.h"
#include "widgets/input/DragDistance.h"

#include <QtCore/QLineF>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double tiltUpdateThreshold = 0.01;

// The pointer's place along one side, −1 to 1 from edge to edge, squared with its sign so the
// tilt is gentle near the centre.
double shapedForTilt(double position, double length)
{
    const double n = std::clamp(2 * (position / length - 0.5), -1.0, 1.0);
    return n * std::abs(n);
}

bool isLeftPress(const QEvent &event)
{
    return (event.type() == QEvent::GraphicsSceneMousePress ||
            event.type() == QEvent::GraphicsSceneMouseDoubleClick) &&
           static_cast<const QGraphicsSceneMouseEvent &>(event).button() == Qt::LeftButton;
}

} // namespace

void FanCardSlot::setHovered(bool hovered)
{
    const bool feedbackWasOn = hoverFeedbackOn();
    m_isHovered = hovered;
    if (hoverFeedbackOn() != feedbackWasOn)
        retarget(PointerChange::Hover);
    if (!hovered && m_isPressed) {
        m_isPressed = false;
        retarget(PointerChange::Press);
    }
}

void FanCardSlot::updateParallax(std::optional<QPointF> location)
{
    if (!location || m_inputs.suppressHoverEffects) {
        if (m_parallaxOffset.x() != 0 || m_parallaxOffset.y() != 0) {
            m_parallaxOffset = {};
            retarget(PointerChange::Tilt);
        }
        return;
    }
    const QPointF offset(shapedForTilt(location->x(), cardSize.width()),
                         shapedForTilt(location->y(), cardSize.height()));
    // Small moves cause no new frames.
    if (QLineF(m_parallaxOffset, offset).length() <= tiltUpdateThreshold)
        return;
    m_parallaxOffset = offset;
    retarget(PointerChange::Tilt);
}

void FanCardSlot::pressChanged()
{
    bool &pressed =
        m_hoveredStructuredControlIDs.isEmpty() ? m_isPressed : m_structuredControlPressActive;
    if (pressed)
        return;
    pressed = true;
    retarget(PointerChange::Press);
}

void FanCardSlot::pressEnded()
{
    if (m_isPressed) {
        m_isPressed = false;
        retarget(PointerChange::Press);
    }
    // Later, so that the click ending this press still finds the control's press on.
    if (m_structuredControlPressActive) {
        m_scheduler.post(this, [this] {
            m_structuredControlPressActive = false;
            retarget(PointerChange::Instant);
        });
    }
}

void FanCardSlot::handleTap()
{
    // The click was the embedded control's.
    if (!m_hoveredStructuredControlIDs.isEmpty() || m_structuredControlPressActive)
        return;
    if (m_callbacks.onTap)
        m_callbacks.onTap();
}

void FanCardSlot::handleStructuredControlHover(const QUuid &objectID, bool hovering)
{
    if (m_callbacks.onEmbeddedHover)
        m_callbacks.onEmbeddedHover(objectID, hovering);
    if (hovering)
        m_hoveredStructuredControlIDs.insert(objectID);
    else
        m_hoveredStructuredControlIDs.remove(objectID);
}

void FanCardSlot::releaseEmbeddedHovers()
{
    if (!m_callbacks.onEmbeddedHover)
        return;
    const QSet<QUuid> hovered = m_hoveredStructuredControlIDs;
    for (const QUuid &objectID : hovered)
        m_callbacks.onEmbeddedHover(objectID, false);
}

QVariant FanCardSlot::itemChange(GraphicsItemChange change, const QVariant &value)
{
    const bool hides = change == ItemVisibleHasChanged && !value.toBool();
    const bool leavesScene = change == ItemSceneChange && scene();
    if (hides || leavesScene)
        releaseEmbeddedHovers();
    return QGraphicsObject::itemChange(change, value);
}

bool FanCardSlot::sceneEvent(QEvent *event)
{
    if (event->type() == QEvent::UngrabMouse)
        finishPress(false);
    return QGraphicsObject::sceneEvent(event);
}

// Every event bound for the face or the quick-jot box passes here first and goes on.
bool FanCardSlot::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneHoverEnter:
    case QEvent::GraphicsSceneHoverMove:
        setHovered(true);
        updateParallax(mapFromScene(static_cast<QGraphicsSceneHoverEvent *>(event)->scenePos()));
        break;
    default:
        break;
    }
    // The quick-jot box's presses are its own.
    if (watched != m_faceProxy)
        return false;
    auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
    if (isLeftPress(*event))
        trackPress(*mouse);
    else if (event->type() == QEvent::GraphicsSceneMouseMove)
        trackPressMove();
    else if (event->type() == QEvent::GraphicsSceneMouseRelease &&
             mouse->button() == Qt::LeftButton)
        finishPress(isClickRelease(mouse->scenePos(), mouse->screenPos()));
    else if (event->type() == QEvent::UngrabMouse)
        endPressIfLost();
    return false;
}

void FanCardSlot::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setHovered(true);
    updateParallax(event->pos());
}

void FanCardSlot::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    updateParallax(event->pos());
}

void FanCardSlot::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setHovered(false);
    updateParallax(std::nullopt);
}

// Presses the face did not take.
void FanCardSlot::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isLeftPress(*event))
        return QGraphicsObject::mousePressEvent(event);
    trackPress(*event);
    event->accept();
}

void FanCardSlot::mouseMoveEvent(QGraphicsSceneMouseEvent *)
{
    trackPressMove();
}

void FanCardSlot::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        finishPress(isClickRelease(event->scenePos(), event->screenPos()));
}

// A press the face saw reaches the card too when the face leaves it: it counts once. The second
// press of a double-click presses the card but opens nothing: the first click did.
void FanCardSlot::trackPress(const QGraphicsSceneMouseEvent &event)
{
    const bool secondClick = event.type() == QEvent::GraphicsSceneMouseDoubleClick;
    if (m_pressTracked) {
        m_pressMayClick = m_pressMayClick && !secondClick;
        return;
    }
    m_pressTracked = true;
    m_pressMayClick = !secondClick;
    m_pressScreenPos = event.screenPos();
    pressChanged();
}

void FanCardSlot::trackPressMove()
{
    if (m_pressTracked)
        pressChanged();
}

bool FanCardSlot::isClickRelease(QPointF scenePos, QPointF screenPos) const
{
    return !DragDistance::reached(m_pressScreenPos, screenPos) &&
           boundingRect().contains(mapFromScene(scenePos));
}

// The face lets go of every press it leaves to the card, which takes it up at once; a press
// that nothing holds on the next turn was lost and will see no release.
void FanCardSlot::endPressIfLost()
{
    m_scheduler.post(this, [this] {
        const QGraphicsItem *holder = scene() ? scene()->mouseGrabberItem() : nullptr;
        if (holder != this && holder != m_faceProxy)
            finishPress(false);
    });
}

void FanCardSlot::finishPress(bool isClick)
{
    if (!m_pressTracked)
        return;
    m_pressTracked = false;
    pressEnded();
    if (isClick && m_pressMayClick)
        handleTap();
}
