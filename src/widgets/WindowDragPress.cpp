/*
 * Follows one left press through press, move and release, measuring in global coordinates from
 * where it began. Past the threshold it asks the system to move the window; if that is refused,
 * later moves place the window by the pointer's offset.
 */
#include "widgets/WindowDragPress.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

double windowDragDistance(const QPointF &from, const QPointF &to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

} // namespace

bool WindowDragPress::press(const QMouseEvent &event)
{
    m_dragging = false;
    m_windowOriginByHand.reset();
    m_pressAt.reset();
    if (event.button() != Qt::LeftButton)
        return false;
    m_pressAt = event.globalPosition();
    return true;
}

bool WindowDragPress::move(const QMouseEvent &event)
{
    if (!m_pressAt)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a grab, a popup): the press is over.
        m_pressAt.reset();
        m_dragging = false;
        return false;
    }
    const QPointF at = event.globalPosition();
    // Moving 3 across and 2 down is about 3.6 and stays a click; 4 across starts a drag.
    if (!m_dragging && windowDragDistance(*m_pressAt, at) >= clickSlop)
        startWindowMove();
    if (m_windowOriginByHand) {
        const QPointF offset = at - *m_pressAt;
        // The offset is added to the fixed starting position, so rounding does not build up: (100,
        // 50) with offset (7, -2) gives (107, 48).
        m_owner.window()->move(*m_windowOriginByHand + offset.toPoint());
    }
    return true;
}

bool WindowDragPress::release(const QMouseEvent &event)
{
    if (!m_pressAt || event.button() != Qt::LeftButton)
        return false;
    const bool click =
        !m_dragging && windowDragDistance(*m_pressAt, event.globalPosition()) < clickSlop;
    m_pressAt.reset();
    m_dragging = false;
    m_windowOriginByHand.reset();
    return click;
}

void WindowDragPress::startWindowMove()
{
    // Set before either kind of move, so a press starts at most one.
    m_dragging = true;
    QWidget *window = m_owner.window();
    if (QWindow *native = window->windowHandle(); native && native->startSystemMove())
        return;
    // No move from the window manager: follow the pointer from where the window stood.
    m_windowOriginByHand = window->pos();
}
