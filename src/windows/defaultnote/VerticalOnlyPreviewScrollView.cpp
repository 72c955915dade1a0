/*
 * Decides by a wheel event's direction whether the base scroll view gets it.
 */
#include "windows/defaultnote/VerticalOnlyPreviewScrollView.h"

#include <QtGui/QWheelEvent>

void VerticalOnlyPreviewScrollView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta();
    if (delta.y() == 0 && delta.x() != 0) {
        // Accepted, so Qt does not pass it on to the parent widget.
        event->accept();
        return;
    }
    MirvoScrollView::wheelEvent(event);
}
