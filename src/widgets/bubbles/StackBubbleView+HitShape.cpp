/*
 * Decides where the bubble takes the pointer, as a region for the window's shape, a point test, a
 * hover area and a cursor choice. They share the pill's and the x's frames grown by hitGrowth, but
 * the hover area counts the x as soon as it is enabled, the others once it has faded in past half.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <cmath>

QRectF StackBubbleView::grown(const QRectF &rect, double amount)
{
    return rect.adjusted(-amount, -amount, amount, amount);
}

bool StackBubbleView::removeXTakesPointer() const
{
    return !m_removeX.hidden && m_removeX.alpha > 0.5;
}

QRegion StackBubbleView::hitShape() const
{
    using namespace StackBubbleLook;
    QPainterPath disc;
    disc.addEllipse(viewPoint({discCentre, discCentre}), hitRadius, hitRadius);
    QRegion shape(disc.toFillPolygon().toPolygon());
    if (m_pillShown)
        shape += grown(pillRect(), hitGrowth).toAlignedRect();
    if (removeXTakesPointer())
        shape += grown(m_removeX.frame, hitGrowth).toAlignedRect();
    return shape;
}

bool StackBubbleView::hitsBubble(const QPointF &point) const
{
    using namespace StackBubbleLook;
    const QPointF centre = viewPoint({discCentre, discCentre});
    if (std::hypot(point.x() - centre.x(), point.y() - centre.y()) <= hitRadius)
        return true;
    if (m_pillShown && grown(pillRect(), hitGrowth).contains(point))
        return true;
    return removeXTakesPointer() && grown(m_removeX.frame, hitGrowth).contains(point);
}

// The x's place belongs to the hover area before the x shows, or a pointer resting there could not
// call it up.
QRectF StackBubbleView::trackingRect() const
{
    using namespace StackBubbleLook;
    QRectF area = viewRect({0, 0, discDiameter, discDiameter});
    if (m_pillShown)
        area = area.united(grown(pillRect(), hitGrowth));
    if (m_removeXEnabled)
        area = area.united(grown(m_removeX.frame, hitGrowth));
    return area.intersected(QRectF(rect()));
}

std::optional<Qt::CursorShape> StackBubbleView::cursorShapeAt(const QPointF &point) const
{
    using namespace StackBubbleLook;
    // Tested first, because the x can lie over the pill's place, where the open hand would win.
    if (removeXTakesPointer() && grown(m_removeX.frame, hitGrowth).contains(point))
        return Qt::PointingHandCursor;
    if (viewRect({0, 0, discDiameter, discDiameter}).contains(point) ||
        (m_pillShown && grown(pillRect(), hitGrowth).contains(point)))
        return Qt::OpenHandCursor;
    return std::nullopt;
}
