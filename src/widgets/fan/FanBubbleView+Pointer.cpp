#include "widgets/fan/FanBubbleView.h"

#include <QtGui/QRegion>

// Skeleton: the pointer, the drag and the Spring buttons come next.
void FanBubbleView::setRemoveX(bool enabled, bool onLeft)
{
    m_removeXEnabled = enabled;
    m_removeXOnLeft = onLeft;
}
void FanBubbleView::resetHoverState() {}
void FanBubbleView::layoutSpringButtons() {}
bool FanBubbleView::isRemoveButtonShown() const { return false; }
bool FanBubbleView::isSettingsButtonShown() const { return false; }
QRectF FanBubbleView::interactiveRect() const { return {0, viewSide - discDiameter, discDiameter, discDiameter}; }
QRegion FanBubbleView::inputRegion() const { return QRegion(interactiveRect().toRect(), QRegion::Ellipse); }
bool FanBubbleView::hitsBubble(const QPointF &point) const { return interactiveRect().contains(point); }
bool FanBubbleView::accessibilityPress()
{
    if (m_callbacks.onTap)
        m_callbacks.onTap();
    return true;
}
bool FanBubbleView::accessibilityShowMenu() { return false; }
QStringList FanBubbleView::accessibleNamedActions() const { return {}; }
void FanBubbleView::performAccessibleNamedAction(const QString &) {}
bool FanBubbleView::event(QEvent *event) { return QWidget::event(event); }
void FanBubbleView::enterEvent(QEnterEvent *) {}
void FanBubbleView::leaveEvent(QEvent *) {}
void FanBubbleView::mousePressEvent(QMouseEvent *) {}
void FanBubbleView::mouseMoveEvent(QMouseEvent *) {}
void FanBubbleView::mouseReleaseEvent(QMouseEvent *) {}
void FanBubbleView::contextMenuEvent(QContextMenuEvent *) {}
