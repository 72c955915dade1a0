/*
 * Turns presses, moves and releases in the drag zone into began, moved and ended reports for the
 * host. m_windowDragStart is set from the press until endWindowDrag() and tells whether a drag is
 * running; without it, moves and releases are left to the view.
 */
#include "editor/textview/WindowDragZone.h"

#include "editor/ChromeDragPhase.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextViewCursor.h"

#include <QtGui/QMouseEvent>

WindowDragZone::WindowDragZone(MirvoTextView &view) : m_view(view) {}

bool WindowDragZone::handleWindowDragEvent(QMouseEvent &event)
{
    const QPointF global = event.globalPosition();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // A window system that ran the move kept the release.
        endWindowDrag();
        if (event.button() != Qt::LeftButton ||
            !m_view.pointerCursor().isInWindowDragZone(event.position()))
            return false;
        m_windowDragStart = global;
        if (chromeDragHandler)
            chromeDragHandler(ChromeDragPhase::began(global));
        return true;
    case QEvent::MouseButtonDblClick:
        if (event.button() != Qt::LeftButton ||
            !m_view.pointerCursor().isInWindowDragZone(event.position()))
            return false;
        endWindowDrag();
        // The host's double click on its chrome (collapsing the note) takes it.
        event.ignore();
        return true;
    case QEvent::MouseMove:
        if (!m_windowDragStart)
            return false;
        // The release never arrived here, so the drag ends now and the move goes on as a plain
        // one.
        if (!(event.buttons() & Qt::LeftButton)) {
            endWindowDrag();
            return false;
        }
        // The offset counts from the press, not from the last move: a press at (100, 100) and a
        // pointer at (130, 90) report (30, -10).
        if (chromeDragHandler)
            chromeDragHandler(ChromeDragPhase::moved(
                QSizeF(global.x() - m_windowDragStart->x(), global.y() - m_windowDragStart->y())));
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_windowDragStart || event.button() != Qt::LeftButton)
            return false;
        endWindowDrag();
        return true;
    default:
        return false;
    }
}

void WindowDragZone::endWindowDrag()
{
    // The start is cleared before the handler runs, so a drag reports its end once even if the
    // handler calls back into here.
    if (std::exchange(m_windowDragStart, std::nullopt) && chromeDragHandler)
        chromeDragHandler(ChromeDragPhase::ended());
}
