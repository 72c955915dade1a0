#include "objects/dividers/FloatingDividerView.h"

#include "editor/MirvoTextView.h"
#include "objects/dividers/DividerHosting.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <cmath>

using namespace DividerGeometry;

QPointF FloatingDividerView::ownerPoint(const QPointF &viewPoint) const
{
    return viewPoint + QPointF(x(), y());
}

void FloatingDividerView::mousePressEvent(QMouseEvent *event)
{
    // Above and below the line the press belongs to the text.
    if (!m_owner || event->button() != Qt::LeftButton || !hitTest(event->position())) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        m_owner->extendFloatingMultiSelection(m_record.id);
        return;
    }
    m_activeResizeEnd = resizeEndAt(event->position());
    if (!m_activeResizeEnd)
        m_owner->selectFloatingDivider(m_record.id);
    beginGesture(ownerPoint(event->position()),
                 m_activeResizeEnd ? Qt::SizeHorCursor : Qt::ClosedHandCursor);
}

void FloatingDividerView::beginGesture(const QPointF &pointInOwner, Qt::CursorShape cursor)
{
    m_dragging = true;
    m_owner->raiseForGesture(*this);
    m_dragStartInOwner = pointInOwner;
    m_dragStartFrame = m_frame;
    if (!m_pushedGestureCursor) {
        QGuiApplication::setOverrideCursor(cursor);
        m_pushedGestureCursor = true;
    }
}

void FloatingDividerView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        setCursor(cursorAt(event->position()));
        event->setAccepted(hitTest(event->position()));
        return;
    }
    if (!m_owner)
        return;
    const QPointF pointInOwner = ownerPoint(event->position());
    if (m_activeResizeEnd)
        dragResize(pointInOwner);
    else
        dragMove(pointInOwner);
}

void FloatingDividerView::dragMove(const QPointF &pointInOwner)
{
    const QPointF delta = pointInOwner - m_dragStartInOwner;
    const MoveStep step =
        moveStep({m_dragStartFrame.origin, m_frame.width(), isAutoResize(), m_snappedAtCenter},
                 Point::from(delta), m_owner->textSpan());
    setSnapped(step.snapped);
    Point origin = m_frame.origin;
    bool changed = false;
    if (std::abs(step.origin.y - origin.y) > stepTolerance) {
        origin.y = step.origin.y;
        changed = true;
    }
    if (!isAutoResize() && std::abs(step.origin.x - origin.x) > stepTolerance) {
        origin.x = step.origin.x;
        changed = true;
    }
    if (!changed)
        return;
    setFrame({origin.x, origin.y, m_frame.width(), m_frame.height()});
    update();
    m_owner->viewMoved();
}

void FloatingDividerView::dragResize(const QPointF &pointInOwner)
{
    const double dx = pointInOwner.x() - m_dragStartInOwner.x();
    const std::optional<Span1D> next =
        resizeStep(*m_activeResizeEnd, {m_dragStartFrame.x(), m_dragStartFrame.width()}, dx,
                   {m_frame.x(), m_frame.width()}, m_owner->textSpan());
    if (!next)
        return;
    setFrame({next->x, m_frame.y(), next->width, m_frame.height()});
    update();
}

void FloatingDividerView::setSnapped(bool snapped)
{
    if (m_snappedAtCenter == snapped)
        return;
    m_snappedAtCenter = snapped;
    update();
}

void FloatingDividerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    endGesture();
}

void FloatingDividerView::endGesture()
{
    popGestureCursor();
    setSnapped(false);
    m_dragging = false;
    const std::optional<ResizeEnd> resizeEnd = std::exchange(m_activeResizeEnd, std::nullopt);
    if (!m_owner)
        return;
    if (!resizeEnd) {
        const bool movedY = std::abs(m_frame.y() - m_record.y) > gestureTolerance;
        const bool movedX =
            !isAutoResize() && std::abs(m_frame.x() - m_record.x.value_or(0)) > gestureTolerance;
        if (!movedY && !movedX)
            return;
        // The update coming back from the owner is then equal to what the view shows.
        m_record.y = m_frame.y();
        std::optional<double> x;
        if (!isAutoResize()) {
            m_record.x = m_frame.x();
            x = m_frame.x();
        }
        m_owner->moveFloatingDivider(m_record.id, x, m_frame.y());
        return;
    }
    if (std::abs(m_frame.x() - m_dragStartFrame.x()) > gestureTolerance ||
        std::abs(m_frame.width() - m_dragStartFrame.width()) > gestureTolerance)
        m_owner->resizeFloatingDivider(m_record.id, m_frame.x(), m_frame.width());
}

void FloatingDividerView::popGestureCursor()
{
    if (!std::exchange(m_pushedGestureCursor, false))
        return;
    QGuiApplication::restoreOverrideCursor();
}
