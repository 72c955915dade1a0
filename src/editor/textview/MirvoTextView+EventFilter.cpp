/*
 * Sees events of the viewport and of the other watched objects before they are handled. Mouse
 * events on the viewport are offered to a chain of handlers, and the first to return true consumes
 * the event. The remaining events only trigger upkeep of the title hover state and of floating
 * views, and then go on to QTextEdit.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/WindowDragZone.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "editor/title/NoteTitleStrip.h"

#include <QtGui/QMouseEvent>

bool MirvoTextView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // The order is the priority: || stops at the first handler that takes the event, so
            // the title strip comes before window dragging, and inline items come last.
            if (titleStrip().routeTitleMouseEvent(static_cast<QMouseEvent &>(*event)) ||
                windowDragZone().handleWindowDragEvent(static_cast<QMouseEvent &>(*event)) ||
                inlineChecklistHost().routeInlineChecklistMouseEvent(
                    static_cast<QMouseEvent &>(*event)) ||
                fileAttachmentController().routeMouseEvent(static_cast<QMouseEvent &>(*event)) ||
                inlineItems().routeInlineItemMouseEvent(static_cast<QMouseEvent &>(*event)))
                return true;
            break;
        case QEvent::Leave:
            if (MirvoTitleHoverProbe *probe = titleStrip().embeddedTitleHoverProbe())
                probe->syncHoverState();
            break;
        case QEvent::ChildPolished:
            // The event is sent to the viewport, so the view to follow is the event's child, not
            // watched.
            floatingObjectViews().followFloatingViewUnderTitle(
                static_cast<QChildEvent *>(event)->child(), event->type());
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
               event->type() == QEvent::ZOrderChange) {
        floatingObjectViews().followFloatingViewUnderTitle(watched, event->type());
    }
    return QTextEdit::eventFilter(watched, event);
}
