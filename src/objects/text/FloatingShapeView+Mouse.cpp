/*
 * Handles the shape's move, resize and rotate gestures. A press picks one gesture and records its
 * start, mouse moves show it live, and the release commits the result to the owner. m_rotating and
 * m_activeResizeCorner tell the gestures apart, with neither set meaning a move, and setDragging
 * marks that one is running. Pointer positions are compared in the owner's coordinates, because
 * the view itself moves under the pointer during the drag.
 */
#include "objects/text/FloatingShapeView.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/text/FloatingShapeResizeMath.h"
#include "objects/text/ShapeHosting.h"
#include "objects/text/ShapeRotationSnap.h"
#include "platform/input/CursorStack.h"
#include "platform/input/HapticFeedback.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QMouseEvent>
#include <cmath>

using namespace ShapeGeometry;

namespace {

// A move that ends within this distance of the stored place stores nothing.
constexpr double moveTolerance = 0.5;

} // namespace

void FloatingShapeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, false);
}

void FloatingShapeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, true);
}

void FloatingShapeView::press(QMouseEvent &event, bool doubleClick)
{
    // The click that closed a balloon or panel acts on nothing below it.
    if (!m_owner || FloatingObjectsProcessState::isWithinPanelDismissalGrace(
                        textViewScheduler(m_owner->textView()).clock()))
        return;
    // Stores a label still being edited before the shape can change, without pulling the focus
    // back to this view.
    finishLabelEditing(true, false);
    // A press with the remembered timestamp may still move or resize, but it doesn't extend the
    // selection, open the editor or rotate.
    const bool focusClick =
        FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp();
    // A Control press is about the selection, so it starts no drag.
    if (event.modifiers() & Qt::ControlModifier) {
        if (!focusClick)
            extendFloatingMultiSelection(m_owner->textView(), m_record.id);
        return;
    }
    // The frame point is for hit tests, the owner point for measuring the drag.
    const Point point = framePoint(event.position());
    const QPointF inOwner = ownerPoint(event.position());
    if (doubleClick && !focusClick && isInBody(point)) {
        m_owner->selectFloatingShape(m_record.id);
        editShapeText();
        return;
    }
    if (focusClick) {
        if (const std::optional<Corner> corner = resizeHandleAt(point))
            beginResize(*corner, inOwner);
        else
            beginMove(inOwner);
        return;
    }
    // The rotation handle is tested before the corners, so it wins where they overlap.
    if (isOnRotationHandle(point)) {
        beginRotation(inOwner);
    } else if (const std::optional<Corner> corner = resizeHandleAt(point)) {
        beginResize(*corner, inOwner);
    } else {
        m_owner->selectFloatingShape(m_record.id);
        beginMove(inOwner);
    }
}

// Shared start of the three gestures. It needs a living owner, which press has checked, and the
// frame stored here is the fixed reference for moving and rotating.
void FloatingShapeView::startGesture(const QPointF &pointInOwner, Qt::CursorShape cursor)
{
    setDragging(true);
    m_owner->raiseForGesture(*this);
    m_dragStartInOwner = pointInOwner;
    m_dragStartFrame = frame();
    m_heldCursor.hold(cursor);
}

void FloatingShapeView::beginMove(const QPointF &pointInOwner)
{
    startGesture(pointInOwner, Qt::ClosedHandCursor);
}

void FloatingShapeView::beginResize(Corner corner, const QPointF &pointInOwner)
{
    // The corner marks the gesture as a resize until endGesture clears it. Size and centre are
    // kept as they were at the press, since both change during the drag.
    m_activeResizeCorner = corner;
    m_dragStartBodySize = bodySize();
    m_dragStartBodyCentre = {frame().midX(), frame().midY()};
    const Rect handle = resizeHandleRect(corner, bodySize(), m_rotation, viewCentre());
    startGesture(pointInOwner, FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
                                   true, {handle.midX(), handle.midY()}, viewCentre())));
}

void FloatingShapeView::beginRotation(const QPointF &pointInOwner)
{
    m_rotating = true;
    m_dragStartRotation = m_rotation;
    m_snappedToCardinal = false;
    startGesture(pointInOwner, Qt::CrossCursor);
}

void FloatingShapeView::mouseMoveEvent(QMouseEvent *event)
{
    // The owner can go away in the middle of a drag.
    if (!isDragging() || !m_owner)
        return;
    const QPointF inOwner = ownerPoint(event->position());
    if (m_rotating)
        dragRotate(inOwner, event->modifiers() & Qt::ShiftModifier);
    else if (m_activeResizeCorner)
        dragResize(inOwner);
    else
        dragMove(inOwner, event->position());
}

void FloatingShapeView::dragRotate(const QPointF &pointInOwner, bool shift)
{
    const QPointF centre(m_dragStartFrame.midX(), m_dragStartFrame.midY());
    const QPointF start = m_dragStartInOwner - centre;
    const QPointF now = pointInOwner - centre;
    // The change in the pointer's angle about the centre since the press, added to the starting
    // rotation. With y pointing down, going from right of the centre to straight below it adds a
    // quarter turn clockwise.
    const double raw =
        std::atan2(now.y(), now.x()) - std::atan2(start.y(), start.x()) + m_dragStartRotation;
    // The snap state from the last step goes in, and the new one is kept for the next.
    const ShapeRotationSnap::Step step = ShapeRotationSnap::step(raw, shift, m_snappedToCardinal);
    m_snappedToCardinal = step.snapped;
    if (step.caught)
        HapticFeedback::shared().performAlignment();
    m_owner->previewFloatingShapeRotation(m_record.id, step.angle);
}

bool FloatingShapeView::placeFrame(Point centre, Size body)
{
    return FloatingViewFrames::follow(*this,
                                      frameFor(centre, body, m_rotation, m_owner->frameBounds()));
}

void FloatingShapeView::dragResize(const QPointF &pointInOwner)
{
    const Size start = m_dragStartBodySize;
    const double widest = std::max(m_owner->maximumFloatingShapeBodyWidth(
                                       m_record.kind, start.width, start.height, m_rotation),
                                   minimumSide);
    const QPointF delta = pointInOwner - m_dragStartInOwner;
    // Worked out from the press and not from the last step, so rounding errors don't add up.
    const FloatingShapeResizeMath::Result next =
        FloatingShapeResizeMath::step({*m_activeResizeCorner, start, m_dragStartBodyCentre,
                                       m_rotation, Point::from(delta), m_record.kind, widest});
    const Size before = m_bodyShapeSize;
    m_bodyShapeSize = next.size;
    // The frame can stay put while the body changes, so the step is skipped when neither did.
    if (!placeFrame(next.centre, next.size) && before == next.size)
        return;
    layoutLabelEditor();
    update();
    m_owner->viewChangedFrame(*this);
}

void FloatingShapeView::dragMove(const QPointF &pointInOwner, const QPointF &pointInView)
{
    const QPointF delta = pointInOwner - m_dragStartInOwner;
    // A pointer gone from 100,100 to 130,90 puts the centre 30 right of and 10 above its place at
    // the press.
    const Point centre{m_dragStartFrame.midX() + delta.x(), m_dragStartFrame.midY() + delta.y()};
    if (!placeFrame(centre, bodySize()))
        return;
    update();
    m_owner->viewChangedFrame(*this);
    // Near the note's top or bottom edge the note scrolls, and the shape goes with it.
    const QPointer<FloatingShapeView> self(this);
    // The callback guards the view, which may be deleted while the scrolling goes on.
    FloatingDragAutoScroll::shared().begin(*this, pointInView, [self](double scrolled) {
        if (!self)
            return;
        self->setFrame(self->frame().offsetBy(0, scrolled));
        if (self->m_owner)
            self->m_owner->viewChangedFrame(*self);
    });
}

void FloatingShapeView::mouseReleaseEvent(QMouseEvent *)
{
    if (isDragging())
        endGesture();
}

void FloatingShapeView::endGesture()
{
    popGestureCursor();
    // Both markers are cleared before any commit, and even without an owner, so the next press
    // starts fresh.
    const bool rotating = std::exchange(m_rotating, false);
    const std::optional<Corner> corner = std::exchange(m_activeResizeCorner, std::nullopt);
    m_snappedToCardinal = false;
    if (!m_owner) {
        setDragging(false);
        return;
    }
    if (rotating) {
        setDragging(false);
        m_owner->commitFloatingShapeRotation(m_record.id);
        return;
    }
    if (corner) {
        setDragging(false);
        m_owner->commitFloatingShapeFrame(m_record.id, isSticker()
                                                           ? QStringLiteral("Resize Sticker")
                                                           : QStringLiteral("Resize Shape"));
        return;
    }
    FloatingDragAutoScroll::shared().stop();
    const Size body = bodySize();
    // The record's place is the body's top left corner, so half the body is taken off the frame's
    // centre. A body of 80 by 40 centred at 140,70 gives 100,50; a record at 100.3,50 is within
    // 0.5, so nothing is stored, as after a plain click.
    const bool moved = std::abs(frame().midX() - body.width / 2 - m_record.x) > moveTolerance ||
                       std::abs(frame().midY() - body.height / 2 - m_record.y) > moveTolerance;
    if (moved)
        m_owner->commitFloatingShapeFrame(m_record.id, isSticker() ? QStringLiteral("Move Sticker")
                                                                   : QStringLiteral("Move Shape"));
    setDragging(false);
}

void FloatingShapeView::popGestureCursor()
{
    m_heldCursor.release();
}
