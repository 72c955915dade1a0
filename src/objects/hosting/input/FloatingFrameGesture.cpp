/*
 * Turns press, move and release into proposed frames for the hosting's steps. Each proposal is
 * reckoned from the frame and pointer stored at the press, not from the last step, so limits the
 * hosting applies on the way do not add up.
 */
#include "objects/hosting/input/FloatingFrameGesture.h"

#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <utility>

FloatingFrameGesture::FloatingFrameGesture(FloatingObjectView &view, Steps steps)
    : m_view(view), m_steps(std::move(steps))
{
    m_view.setCursor(Qt::ArrowCursor);
}

void FloatingFrameGesture::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    const QRectF body = m_view.bodyRect();
    const QRectF corner(body.right() - resizeHandle, body.bottom() - resizeHandle, resizeHandle,
                        resizeHandle);
    // The press is stored in the parent's coordinates because the view's own move along with the
    // card.
    m_gesture = Gesture{m_view.frame(), m_view.mapToParent(event.position()),
                        corner.contains(event.position())};
    if (m_gesture->resizing)
        m_view.setResizing(true);
}

void FloatingFrameGesture::move(const QMouseEvent &event)
{
    if (!m_gesture || !(event.buttons() & Qt::LeftButton))
        return;
    const QPointF offset = m_view.mapToParent(event.position()) - m_gesture->press;
    const Rect start = m_gesture->startFrame;
    // Set only at the first move, so a plain click never marks the card as dragged.
    if (!m_gesture->moved && !m_gesture->resizing)
        m_view.setDragging(true);
    m_gesture->moved = true;
    if (m_gesture->resizing) {
        // The origin stays put: a 200 by 100 card pulled by (30, -10) asks for 230 by 90. Nothing
        // is clamped here, so the size can come out negative.
        if (m_steps.resize)
            m_steps.resize({start.minX(), start.minY(), start.width() + offset.x(),
                            start.height() + offset.y()});
        return;
    }
    if (m_steps.drag)
        m_steps.drag({start.minX() + offset.x(), start.minY() + offset.y()});
}

bool FloatingFrameGesture::finish()
{
    // Emptied before the commit runs, so a finish() called from within it finds no gesture and
    // cannot commit twice.
    const auto gesture = std::exchange(m_gesture, std::nullopt);
    if (!gesture)
        return false;
    // Still busy while the commit lands, so the lists applied meanwhile (the followers of a
    // multi-selection drag) leave this frame alone for the commit to read. The commit may
    // remove the card, and this gesture with it.
    QPointer<FloatingObjectView> view(&m_view);
    if (gesture->moved && m_steps.commit)
        m_steps.commit(gesture->resizing);
    if (!view)
        return true;
    view->setDragging(false);
    view->setResizing(false);
    return true;
}
