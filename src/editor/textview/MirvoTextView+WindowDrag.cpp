/*
 * Sees events before the widgets they are meant for and routes mouse events to the title, the
 * window drag and the inline items. A window drag lasts from the press that stores
 * m_windowDragStart until endWindowDrag clears it, and its phases go to chromeDragHandler.
 * Movement of other watched objects is passed on so that floating views can follow the title.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/ChromeDragPhase.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/title/MirvoTitleHoverProbe.h"

#include <QtGui/QMouseEvent>

bool MirvoTextView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // The order decides who wins: the first handler to return true takes the event, and
            // neither the later ones nor the text see it. A drag press therefore beats an inline
            // item in the same place.
            if (routeTitleMouseEvent(static_cast<QMouseEvent &>(*event)) ||
                handleWindowDragEvent(static_cast<QMouseEvent &>(*event)) ||
                routeInlineChecklistMouseEvent(static_cast<QMouseEvent &>(*event)) ||
                fileAttachmentController().routeMouseEvent(static_cast<QMouseEvent &>(*event)) ||
                routeInlineItemMouseEvent(static_cast<QMouseEvent &>(*event)))
                return true;
            break;
        case QEvent::Leave:
            // No move event follows once the pointer has left, so the probe has to update its
            // hover state now.
            if (MirvoTitleHoverProbe *probe = embeddedTitleHoverProbe())
                probe->syncHoverState();
            break;
        // Polishing comes after the child is constructed, so it can be handled as a complete
        // widget.
        case QEvent::ChildPolished:
            followFloatingViewUnderTitle(static_cast<QChildEvent *>(event)->child(), event->type());
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
               event->type() == QEvent::ZOrderChange) {
        followFloatingViewUnderTitle(watched, event->type());
    }
    return QTextEdit::eventFilter(watched, event);
}

// A press in the window drag zone is the note's chrome, whatever lies there: the drag is
// reported to the host, which moves the window. Offsets run in global coordinates, since the
// window moves under the pointer.
bool MirvoTextView::handleWindowDragEvent(QMouseEvent &event)
{
    const QPointF global = event.globalPosition();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // A window system that ran the move kept the release.
        endWindowDrag();
        if (event.button() != Qt::LeftButton || !isInWindowDragZone(event.position()))
            return false;
        m_windowDragStart = global;
        if (chromeDragHandler)
            chromeDragHandler(ChromeDragPhase::began(global));
        // The press is taken even without a handler, so it never places the caret.
        return true;
    case QEvent::MouseButtonDblClick:
        if (event.button() != Qt::LeftButton || !isInWindowDragZone(event.position()))
            return false;
        // The first press of the double click may have begun a drag, which must end before the
        // host acts.
        endWindowDrag();
        // The host's double click on its chrome (collapsing the note) takes it.
        event.ignore();
        // Returning true keeps the event from the text, while its ignored state lets Qt offer it
        // to the parent widget.
        return true;
    case QEvent::MouseMove:
        if (!m_windowDragStart)
            return false;
        // A move without the left button means that the release never arrived here; the drag ends
        // and the move goes on as an ordinary one.
        if (!(event.buttons() & Qt::LeftButton)) {
            endWindowDrag();
            return false;
        }
        // The offset is the total since the press, not a step: from (100, 100) to (130, 90) it is
        // (30, -10).
        if (chromeDragHandler)
            chromeDragHandler(ChromeDragPhase::moved(
                QSizeF(global.x() - m_windowDragStart->x(), global.y() - m_windowDragStart->y())));
        return true;
    case QEvent::MouseButtonRelease:
        // Releasing another button leaves the drag running.
        if (!m_windowDragStart || event.button() != Qt::LeftButton)
            return false;
        endWindowDrag();
        return true;
    default:
        return false;
    }
}

void MirvoTextView::endWindowDrag()
{
    // The start is cleared before the handler runs, so the end is reported once per drag and calls
    // without a drag do nothing.
    if (std::exchange(m_windowDragStart, std::nullopt) && chromeDragHandler)
        chromeDragHandler(ChromeDragPhase::ended());
}
