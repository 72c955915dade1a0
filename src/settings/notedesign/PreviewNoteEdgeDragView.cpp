/*
 * Limits a drag view to a band along its border, by a mask rebuilt at each resize.
 */
#include "settings/notedesign/PreviewNoteEdgeDragView.h"

#include <QtGui/QRegion>

PreviewNoteEdgeDragView::PreviewNoteEdgeDragView(QWidget *parent) : PreviewDragView(parent)
{
    setCursor(Qt::OpenHandCursor);
    setGestureCursor(QCursor(Qt::ClosedHandCursor), false);
}

bool PreviewNoteEdgeDragView::isOnEdge(QPointF point) const
{
    return rect().contains(point.toPoint()) &&
           (point.x() <= edgeWidth || point.x() >= width() - edgeWidth || point.y() <= edgeWidth ||
            point.y() >= height() - edgeWidth);
}

void PreviewNoteEdgeDragView::resizeEvent(QResizeEvent *event)
{
    PreviewDragView::resizeEvent(event);
    // Only the strips take the mouse: what lies inside them goes to the views below.
    const QRect all = rect();
    QRegion strips(all);
    // Up to 16 points wide or high, the inner rectangle is empty and takes nothing away, so the
    // whole view stays grabbable.
    strips -= QRegion(all.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth));
    setMask(strips);
}
