#include "windows/sealed/LockedUnlockPressTracker.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

// Half-open: the minimum edges are inside, the maximum edges outside.
bool contains(const QRectF &rect, const QPointF &p)
{
    return p.x() >= rect.left() && p.x() < rect.right() && p.y() >= rect.top() &&
           p.y() < rect.bottom();
}

} // namespace

LockedUnlockPressTracker::LockedUnlockPressTracker(QWidget *area) : QObject(area), m_area(area) {}

LockedUnlockPressTracker::~LockedUnlockPressTracker()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void LockedUnlockPressTracker::followWindow()
{
    QWindow *window = m_area ? m_area->window()->windowHandle() : nullptr;
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool LockedUnlockPressTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_area)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            handle(Kind::Down, *mouse, 1);
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton)
            handle(Kind::Down, *mouse, 2);
        break;
    case QEvent::MouseMove:
        if (mouse->buttons() & Qt::LeftButton)
            handle(Kind::Dragged, *mouse, 0);
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            handle(Kind::Up, *mouse, 0);
        break;
    default:
        break;
    }
    // Every event goes on to its own target.
    return false;
}

void LockedUnlockPressTracker::handle(Kind kind, const QMouseEvent &event, int clickCount)
{
    const QPointF p = m_area->mapFrom(m_area->window(), event.position());
    if (handleCollapse(kind, event, clickCount, p))
        return;
    const bool inBody = isActive(p) && !isBlocked(p) && p.y() > m_settings.titleBandHeight;
    switch (kind) {
    case Kind::Down:
        if (inBody) {
            m_pressed = true;
            m_pressStartScreen = event.globalPosition();
            reportPressed(true);
        }
        break;
    case Kind::Dragged:
        if (m_pressed && movedTooFar(m_pressStartScreen, event.globalPosition())) {
            m_pressed = false;
            reportPressed(false);
        }
        break;
    case Kind::Up:
        if (!m_pressed)
            break;
        m_pressed = false;
        reportPressed(false);
        if (inBody && onUnlock)
            onUnlock();
        break;
    }
}

bool LockedUnlockPressTracker::handleCollapse(Kind kind, const QMouseEvent &event, int clickCount,
                                              const QPointF &p)
{
    if (m_settings.collapseBandHeight <= 0)
        return false;
    switch (kind) {
    case Kind::Dragged:
        if (!m_collapsePressed)
            return false;
        if (movedTooFar(m_collapsePressStartScreen, event.globalPosition()))
            m_collapsePressed = false;
        return true;
    case Kind::Up:
        if (!m_collapsePressed)
            return false;
        m_collapsePressed = false;
        if (inBand(p) && m_settings.isCollapsed) {
            m_ignoreCollapseUntil = event.timestamp() + quint64(ignoreWindowMs());
            if (onToggleCollapse)
                onToggleCollapse();
        }
        return true;
    case Kind::Down:
        break;
    }
    if (!inBand(p) || event.timestamp() < m_ignoreCollapseUntil)
        return false;
    const bool modified = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                               Qt::AltModifier | Qt::MetaModifier);
    if (modified)
        return false;
    if (clickCount >= 2 && !m_settings.isCollapsed) {
        m_ignoreCollapseUntil = event.timestamp() + quint64(ignoreWindowMs());
        m_collapsePressed = false;
        if (onToggleCollapse)
            onToggleCollapse();
        return true;
    }
    if (clickCount == 1 && m_settings.isCollapsed) {
        // The note expands when the press is released in the band.
        m_collapsePressed = true;
        m_collapsePressStartScreen = event.globalPosition();
        return true;
    }
    return false;
}

bool LockedUnlockPressTracker::isActive(const QPointF &p) const
{
    return contains(QRectF(QPointF(0, 0), m_settings.zoneSize), p);
}

bool LockedUnlockPressTracker::isBlocked(const QPointF &p) const
{
    return (m_settings.closeXZone && contains(*m_settings.closeXZone, p)) ||
           (m_settings.badgeZone && contains(*m_settings.badgeZone, p));
}

bool LockedUnlockPressTracker::inBand(const QPointF &p) const
{
    return isActive(p) && p.y() <= m_settings.collapseBandHeight && !isBlocked(p);
}

bool LockedUnlockPressTracker::movedTooFar(const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    return QPointF::dotProduct(d, d) > movementThreshold * movementThreshold;
}

double LockedUnlockPressTracker::ignoreWindowMs() const
{
    return std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void LockedUnlockPressTracker::reportPressed(bool pressed)
{
    // The face redraws from its own state on the next turn, not in the middle of the event.
    QMetaObject::invokeMethod(
        this,
        [this, pressed] {
            if (onPressChange)
                onPressChange(pressed);
        },
        Qt::QueuedConnection);
}
