#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QWheelEvent>

void FloatingMindMapView::wheelEvent(QWheelEvent *event)
{
    const QWheelEvent local(viewPoint(event->position()), event->globalPosition(),
                            event->pixelDelta(), event->angleDelta(), event->buttons(),
                            event->modifiers(), event->phase(), event->inverted());
    switch (m_panZoom.wheel(local, panZoomCanvas(canvasNodeRects()))) {
    case MindMapPanZoom::Outcome::passOn:
        event->ignore();
        return;
    case MindMapPanZoom::Outcome::moved:
        positionNodeEditor();
        update();
        break;
    case MindMapPanZoom::Outcome::unchanged:
        break;
    }
    event->accept();
}

bool FloatingMindMapView::nativeGestureEvent(QNativeGestureEvent *event)
{
    const QNativeGestureEvent local(event->gestureType(), event->pointingDevice(),
                                    event->fingerCount(), viewPoint(event->position()),
                                    viewPoint(event->position()), event->globalPosition(),
                                    event->value(), event->delta(), 0);
    switch (m_panZoom.nativeGesture(local, panZoomCanvas(canvasNodeRects()))) {
    case MindMapPanZoom::Outcome::passOn:
        event->ignore();
        return false;
    case MindMapPanZoom::Outcome::moved:
        positionNodeEditor();
        update();
        break;
    case MindMapPanZoom::Outcome::unchanged:
        break;
    }
    event->accept();
    return true;
}
