/*
 * Feeds wheel and trackpad gesture events to the pan and zoom helper and turns its answer into
 * event handling. Both handlers rebuild the event with positions in view coordinates, pass it on
 * with the current canvas, and let followPanZoom decide on repainting and acceptance.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QWheelEvent>

void FloatingMindMapView::wheelEvent(QWheelEvent *event)
{
    // The position is converted because the widget is larger than the frame; the global position
    // stays as it was.
    const QWheelEvent local(viewPoint(event->position()), event->globalPosition(),
                            event->pixelDelta(), event->angleDelta(), event->buttons(),
                            event->modifiers(), event->phase(), event->inverted());
    event->setAccepted(followPanZoom(m_panZoom.wheel(local, panZoomCanvas(canvasNodeRects()))));
}

bool FloatingMindMapView::nativeGestureEvent(QNativeGestureEvent *event)
{
    const QNativeGestureEvent local(event->gestureType(), event->pointingDevice(),
                                    event->fingerCount(), viewPoint(event->position()),
                                    viewPoint(event->position()), event->globalPosition(),
                                    event->value(), event->delta(), 0);
    const bool taken =
        followPanZoom(m_panZoom.nativeGesture(local, panZoomCanvas(canvasNodeRects())));
    // The same answer is set on the event and returned, so that event() hands an untaken gesture
    // to the base class.
    event->setAccepted(taken);
    return taken;
}

bool FloatingMindMapView::followPanZoom(MindMapPanZoom::Outcome outcome)
{
    // An unchanged outcome still counts as taken, only without a repaint. After a move, an open
    // idea editor has to be repositioned, as it is a widget lying over a canvas that shifted.
    switch (outcome) {
    case MindMapPanZoom::Outcome::passOn:
        return false;
    case MindMapPanZoom::Outcome::moved:
        positionNodeEditor();
        update();
        break;
    case MindMapPanZoom::Outcome::unchanged:
        break;
    }
    return true;
}
