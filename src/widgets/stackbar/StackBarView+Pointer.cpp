#include "widgets/stackbar/StackBarView.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "widgets/stackbar/StackBarButton.h"
#include "widgets/stackbar/StackBarViewOwner.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>
#include <utility>

void StackBarView::recall()
{
    if (m_owner.hasStack())
        m_owner.recallPeekedNotes();
}

void StackBarView::toggleCompression()
{
    if (!m_owner.hasStack() || !m_owner.isFreshStackTap())
        return;
    if (m_owner.isStackCompressed())
        m_owner.decompressStack();
    else
        m_owner.compressStack();
}

void StackBarView::collapseOrPeek()
{
    if (!m_owner.hasStack())
        return;
    if (m_owner.isSpringEnabled())
        m_owner.collapseStack();
    else
        m_owner.toggleWholeStackPeek();
}

void StackBarView::showStackMenu()
{
    if (!m_owner.hasStack())
        return;
    const StackBarButton &more = button(Button::More);
    m_owner.showStackMenu(button(Button::More), more.mapToGlobal(more.rect().bottomLeft()));
}

void StackBarView::showCloseMenu()
{
    if (!m_owner.hasStack())
        return;
    const StackBarButton &close = button(Button::Close);
    m_owner.showCloseMenu(button(Button::Close), close.mapToGlobal(close.rect().bottomLeft()));
}

void StackBarView::armDragProbe()
{
    if (std::exchange(m_dragProbeArmed, true))
        return;
    m_owner.beginDragProbe();
}

void StackBarView::releaseDragProbe()
{
    if (std::exchange(m_dragProbeArmed, false))
        m_owner.endDragProbe();
}

// A stack whose drag the owner refused (no drag session) still counts as dragged here until
// the release: the tooltips stay away, the cursor stays closed and the steps are dropped.
void StackBarView::beginDrag(Point start)
{
    m_dragBegan = true;
    setToolTipsSuppressed(true);
    if (m_owner.hasStack())
        m_owner.dragStack(start);
    if (!std::exchange(m_didPushDragCursor, true))
        CursorStack::push(QCursor(Qt::ClosedHandCursor));
}

void StackBarView::dragStep(Point pointer)
{
    if (m_owner.hasStack())
        m_owner.updateStackDrag(pointer);
}

void StackBarView::endDrag(Point pointer)
{
    m_dragBegan = false;
    setToolTipsSuppressed(false);
    popDragCursor();
    if (m_owner.hasStack())
        m_owner.endStackDrag(pointer);
}

void StackBarView::popDragCursor()
{
    if (std::exchange(m_didPushDragCursor, false))
        CursorStack::pop();
}

void StackBarView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (m_owner.hasStack())
            m_owner.showStackMenu(*this, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A drag still under way lost its release: let go of it before this press.
    if (m_dragBegan)
        abandonDrag();
    m_dragStart = event->globalPosition();
    armDragProbe();
}

void StackBarView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragStart || !m_owner.hasStack())
        return;
    const QPointF pointer = event->globalPosition();
    if (!m_dragBegan) {
        const QPointF travel = pointer - *m_dragStart;
        if (std::hypot(travel.x(), travel.y()) <= StackBarButton::dragThreshold)
            return;
        beginDrag(ScreenSpace::fromQt(*m_dragStart));
    }
    dragStep(ScreenSpace::fromQt(pointer));
}

void StackBarView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragStart) {
        event->ignore();
        return;
    }
    releaseDragProbe();
    if (m_dragBegan)
        endDrag(ScreenSpace::fromQt(event->globalPosition()));
    m_dragStart.reset();
    m_dragBegan = false;
}

// A drag whose release will not come here: the bar lets go of it, and the stack drag ends
// itself (a lost release is found at the next press).
void StackBarView::abandonDrag()
{
    setToolTipsSuppressed(false);
    popDragCursor();
    m_dragBegan = false;
}

// A hidden bar gets no release: its probe count goes with the drag it held.
void StackBarView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    abandonDrag();
    releaseDragProbe();
    m_dragStart.reset();
}
