/*
 * Turns mouse input on the image into rotating, resizing, moving or clicking. A press records the
 * grip and the starting geometry in m_press; each move works out the result from that start and
 * hands it to m_hosting as a live change; the release clears the state and commits one gesture, or
 * reports a click if none began. Without a recorded press, moves and releases change nothing in
 * the host.
 */
#include "objects/media/images/FloatingImageView.h"

#include "objects/media/images/ImageHosting.h"

#include <QtGui/QMouseEvent>
#include <cmath>
#include <numbers>

namespace {

// A press must travel this far before it moves the image rather than clicks it.
constexpr double dragThreshold = 3;
// Shift snaps a rotation to steps of this many degrees.
constexpr double rotationSnapDegrees = 15;

double angleOf(const QPointF &vector)
{
    return std::atan2(vector.y(), vector.x());
}

} // namespace

void FloatingImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto grip = gripAt(event->position());
    if (!grip)
        return;
    m_dragStartFrame = frame();
    m_dragStartWidth = m_bodyImageWidth;
    // The start angle is the pointer's angle less the current rotation, so the image doesn't jump
    // when grabbed. At rotation 0.2 with the pointer at 1.0 it is 0.8; moving the pointer to 1.3
    // then gives a rotation of 0.5.
    m_press =
        Press{*grip, event->position() - frameInWidget().topLeft(), mapToParent(event->position()),
              angleOf(event->position() - frameInWidget().center()) - m_rotation,
              event->modifiers().testFlag(Qt::ControlModifier)};
}

bool FloatingImageView::pointerLeftWindowSideways(const QPointF &global) const
{
    const QRect window = this->window()->frameGeometry();
    return global.x() < window.left() || global.x() > window.right();
}

void FloatingImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton) || !m_hosting)
        return;
    const QPointF inParent = mapToParent(event->position());
    const QPointF delta = inParent - m_press->inParent;
    switch (m_press->grip) {
    case Grip::rotation: {
        m_rotating = true;
        const QPointF centre = QRectF(m_dragStartFrame.minX(), m_dragStartFrame.minY(),
                                      m_dragStartFrame.width(), m_dragStartFrame.height())
                                   .center();
        double angle = angleOf(inParent - centre) - m_press->startAngle;
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            const double step = rotationSnapDegrees * std::numbers::pi / 180;
            // Snaps the resulting rotation, not the distance turned: 0.5 radians is about 28.6
            // degrees and becomes 30.
            angle = std::round(angle / step) * step;
        }
        // Brings the angle into the range from -π to π: three quarters of a turn becomes a quarter
        // turn back.
        m_hosting->rotateLive(*this, std::remainder(angle, 2 * std::numbers::pi));
        return;
    }
    case Grip::body:
        break;
    default: {
        setResizing(true);
        // The pointer's travel along the image's own axes.
        const double c = std::cos(-m_rotation);
        // Undoes the image's rotation: on an image turned by 90 degrees, a pointer moving 10 down
        // gives a local (10, 0), which is along its width.
        const double s = std::sin(-m_rotation);
        const QPointF local(c * delta.x() - s * delta.y(), s * delta.x() + c * delta.y());
        const bool west = m_press->grip == Grip::nw || m_press->grip == Grip::sw;
        const bool north = m_press->grip == Grip::nw || m_press->grip == Grip::ne;
        const Size natural = naturalSize();
        const double aspect = natural.height / std::max(1.0, natural.width);
        const double byX = (west ? -local.x() : local.x());
        // Vertical travel is converted to the width it stands for: at an aspect of 0.5, 20 units
        // mean 40 of width. The larger of the two then decides, with its sign, so an inward pull
        // shrinks the image.
        const double byY = (north ? -local.y() : local.y()) / std::max(0.0001, aspect);
        const double growth = std::abs(byX) >= std::abs(byY) ? byX : byY;
        const auto corner = m_press->grip == Grip::nw   ? Corner::nw
                            : m_press->grip == Grip::ne ? Corner::ne
                            : m_press->grip == Grip::sw ? Corner::sw
                                                        : Corner::se;
        m_hosting->resizeLive(*this, corner, m_dragStartWidth + growth);
        return;
    }
    }
    // The threshold only holds back the start; once dragging, the image also follows a pointer
    // that returns near the press.
    if (!isDragging() && QLineF(QPointF(), delta).length() < dragThreshold)
        return;
    if (pointerLeftWindowSideways(event->globalPosition())) {
        // Out of the window sideways the image leaves the note as a file and stays put here.
        m_press.reset();
        setDragging(false);
        // The press is already cleared, so a release after this finds none and commits no move.
        m_hosting->beginDragOut(*this);
        return;
    }
    setDragging(true);
    m_hosting->dragLive(*this, Point::from(inParent - m_press->offset));
}

void FloatingImageView::mouseReleaseEvent(QMouseEvent *)
{
    // All gesture state is taken and reset before the host is called, and also when there is no
    // host, so nothing lingers into the next press.
    const auto press = std::exchange(m_press, std::nullopt);
    const bool rotated = std::exchange(m_rotating, false);
    const bool resized = isResizing();
    const bool dragged = isDragging();
    setResizing(false);
    setDragging(false);
    if (!m_hosting || !press)
        return;
    if (rotated)
        m_hosting->commitGesture(*this, ImageHosting::Gesture::rotate);
    else if (resized)
        m_hosting->commitGesture(*this, ImageHosting::Gesture::resize);
    else if (dragged)
        m_hosting->commitGesture(*this, ImageHosting::Gesture::move);
    else
        m_hosting->click(*this, press->extendsSelection);
}
