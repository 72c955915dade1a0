/*
 * Turns a press, drag and release on a divider into one move or one resize. The press decides
 * which of the two it is and records the pointer and the frame; each later step is worked out from
 * that start and not from the step before, so small errors do not add up. Until the release only
 * the view's frame changes. The release then compares the result with the old state and makes at
 * most one call on the owner, which gives one undo step.
 */
#include "objects/dividers/FloatingDividerView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "model/values/AssignIfChanged.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>

using namespace DividerGeometry;

// Drags are measured in the parent's coordinates because the widget itself moves under the
// pointer; a distance in its own coordinates would shrink as it follows.
QPointF FloatingDividerView::ownerPoint(const QPointF &widgetPoint) const
{
    return widgetPoint + QPointF(x(), y());
}

void FloatingDividerView::mousePressEvent(QMouseEvent *event)
{
    if (!m_owner || event->button() != Qt::LeftButton)
        return;
    // The press that brought the note forward moves the divider but selects nothing.
    const bool focusClick =
        FloatingObjectsProcessState::firstMouseEventNumber() == event->timestamp();
    // A press with Control held does not start a gesture, so the pointer moves after it drag
    // nothing.
    if (event->modifiers() & Qt::ControlModifier) {
        if (!focusClick)
            extendFloatingMultiSelection(m_owner->textView(), m_record.id);
        return;
    }
    // The handle is looked up before anything is selected, since only a selected divider has
    // handles. The press that selects a divider can therefore only move it, even at its ends.
    m_activeResizeEnd = resizeEndAt(event->position());
    if (!m_activeResizeEnd && !focusClick)
        m_owner->selectFloatingDivider(m_record.id);
    beginGesture(ownerPoint(event->position()),
                 m_activeResizeEnd ? Qt::SizeHorCursor : Qt::ClosedHandCursor);
}

void FloatingDividerView::beginGesture(const QPointF &pointInOwner, Qt::CursorShape cursor)
{
    setDragging(true);
    m_owner->raiseForGesture(*this);
    m_dragStartInOwner = pointInOwner;
    m_dragStartFrame = frame();
    m_heldCursor.hold(cursor);
}

void FloatingDividerView::mouseMoveEvent(QMouseEvent *event)
{
    if (!isDragging() || !m_owner)
        return;
    const QPointF pointInOwner = ownerPoint(event->position());
    if (m_activeResizeEnd)
        dragResize(pointInOwner);
    else
        dragMove(pointInOwner, event->position());
}

void FloatingDividerView::dragMove(const QPointF &pointInOwner, const QPointF &pointInView)
{
    const QPointF delta = pointInOwner - m_dragStartInOwner;
    // The snap state goes in with the step and comes back renewed, so whether the divider snaps
    // can depend on whether it was snapped before.
    const MoveStep step =
        moveStep({m_dragStartFrame.origin, frame().width(), isAutoResize(), m_snappedAtCenter},
                 Point::from(delta), m_owner->textSpan());
    setSnapped(step.snapped);
    Point origin = frame().origin;
    bool changed = false;
    // The target is compared with the frame shown now, so a change of 0.01 or less neither moves
    // the view nor wraps the text again.
    if (std::abs(step.origin.y - origin.y) > stepTolerance) {
        origin.y = step.origin.y;
        changed = true;
    }
    // An auto-resizing divider takes its horizontal place from the text column, so only its y
    // follows the pointer.
    if (!isAutoResize() && std::abs(step.origin.x - origin.x) > stepTolerance) {
        origin.x = step.origin.x;
        changed = true;
    }
    if (!changed)
        return;
    setFrame({origin.x, origin.y, frame().width(), frame().height()});
    update();
    m_owner->viewMoved();
    // Near the note's top or bottom edge the note scrolls, and the divider goes with it.
    const QPointer<FloatingDividerView> self(this);
    // The callback can run after this method has returned, so it checks the view and then the
    // owner before it uses them.
    FloatingDragAutoScroll::shared().begin(*this, pointInView, [self](double scrolled) {
        if (!self)
            return;
        const Rect moved = self->frame().offsetBy(0, scrolled);
        self->setFrame(moved);
        if (self->m_owner)
            self->m_owner->viewMoved();
    });
}

// Needs m_activeResizeEnd to be set, which mouseMoveEvent has checked. Only x and width change,
// and the owner hears of them at the release.
void FloatingDividerView::dragResize(const QPointF &pointInOwner)
{
    const double dx = pointInOwner.x() - m_dragStartInOwner.x();
    const std::optional<Span1D> next =
        resizeStep(*m_activeResizeEnd, {m_dragStartFrame.x(), m_dragStartFrame.width()}, dx,
                   {frame().x(), frame().width()}, m_owner->textSpan());
    if (!next)
        return;
    setFrame({next->x, frame().y(), next->width, frame().height()});
    update();
}

void FloatingDividerView::setSnapped(bool snapped)
{
    if (assignIfChanged(m_snappedAtCenter, snapped))
        update();
}

void FloatingDividerView::mouseReleaseEvent(QMouseEvent *)
{
    if (isDragging())
        endGesture();
}

void FloatingDividerView::endGesture()
{
    popGestureCursor();
    setSnapped(false);
    // The drag flag falls before the owner is called: applying a list asks isDragging whether the
    // view still holds its frame.
    setDragging(false);
    const std::optional<ResizeEnd> resizeEnd = std::exchange(m_activeResizeEnd, std::nullopt);
    if (!m_owner)
        return;
    if (!resizeEnd) {
        FloatingDragAutoScroll::shared().stop();
        // A move is judged against the record, not the frame at the press. From y 100, ending at
        // 100.5 stores nothing and ending at 100.6 stores a move.
        const bool movedY = std::abs(frame().y() - m_record.y) > gestureTolerance;
        const bool movedX =
            !isAutoResize() && std::abs(frame().x() - m_record.x.value_or(0)) > gestureTolerance;
        if (!movedY && !movedX)
            return;
        // The update coming back from the owner is then equal to what the view shows.
        m_record.y = frame().y();
        std::optional<double> x;
        if (!isAutoResize()) {
            m_record.x = frame().x();
            x = frame().x();
        }
        m_owner->moveFloatingDivider(m_record.id, x, frame().y());
        return;
    }
    // Either value is enough, as dragging the left end can change x and width together. The view's
    // record is left alone here, so setRecord finds a difference when the owner's update arrives.
    if (std::abs(frame().x() - m_dragStartFrame.x()) > gestureTolerance ||
        std::abs(frame().width() - m_dragStartFrame.width()) > gestureTolerance)
        m_owner->resizeFloatingDivider(m_record.id, frame().x(), frame().width());
}

void FloatingDividerView::popGestureCursor()
{
    m_heldCursor.release();
}
