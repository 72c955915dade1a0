/*
 * Follows the pointer over another widget through an event filter and reports when it crosses into
 * or out of a rectangle. Enter, move and leave events update the last known position, and both
 * they and setRect() end in setHovered(), which calls onHoverChange only on a change.
 */
#include "windows/chrome/TitleHoverStripView.h"

#include <QtCore/QEvent>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

TitleHoverStripView::TitleHoverStripView(QWidget *watched, QObject *parent)
    : QObject(parent), m_watched(watched)
{
    if (!watched)
        return;
    // Moves without a button held reach the widget only while it tracks the mouse.
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
}

TitleHoverStripView::~TitleHoverStripView()
{
    // The widget may have been destroyed first, which leaves the guarded pointer null.
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void TitleHoverStripView::setRect(const QRectF &rect)
{
    m_rect = rect;
    // With the pointer away there is no position, so a moved rectangle can't turn hover on.
    if (m_lastPosition)
        setHovered(m_rect.contains(*m_lastPosition));
}

bool TitleHoverStripView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched) {
        switch (event->type()) {
        case QEvent::Enter:
            m_lastPosition = static_cast<QEnterEvent *>(event)->position();
            setHovered(m_rect.contains(*m_lastPosition));
            break;
        case QEvent::MouseMove:
            m_lastPosition = static_cast<QMouseEvent *>(event)->position();
            setHovered(m_rect.contains(*m_lastPosition));
            break;
        case QEvent::Leave:
            m_lastPosition.reset();
            setHovered(false);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TitleHoverStripView::setHovered(bool hovered)
{
    // The new state is stored before the callback runs, so a callback that reads isHovered() or
    // calls setRect() sees it.
    if (std::exchange(m_isHovered, hovered) == hovered)
        return;
    if (onHoverChange)
        onHoverChange(hovered);
}
