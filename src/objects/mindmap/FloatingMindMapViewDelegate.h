#pragma once

#include "model/values/Geometry.h"

class FloatingMindMapView;
class QString;
struct FloatingMindMap;

// What a mind map's view asks of the note it sits on. The view never changes the note: every
// change of the record goes through here, and the host assigns the stored record back.
class FloatingMindMapViewDelegate
{
public:
    virtual ~FloatingMindMapViewDelegate() = default;

    // Selects this map alone, or toggles it in the multi-selection.
    virtual void requestFloatingMindMapSelection(FloatingMindMapView &view) = 0;
    // A move or corner resize of the whole map begins: the map goes above its neighbours.
    virtual void beginFloatingMindMapGesture(FloatingMindMapView &view) = 0;
    // A step of a move: the host places the view within the text area.
    virtual void moveFloatingMindMapView(FloatingMindMapView &view, Point proposedOrigin) = 0;
    // A step of a corner resize: the frame to use, its body inside the text area and at least
    // 220 × 150.
    virtual Rect constrainFloatingMindMapFrame(const Rect &proposedFrame) = 0;
    // Stores the frame a move or resize ended at, as one undo step.
    virtual void finishFloatingMindMapGesture(FloatingMindMapView &view, bool resized) = 0;
    // Stores a changed copy of the record under the undo name.
    virtual void updateFloatingMindMap(const FloatingMindMap &map, const QString &actionName) = 0;
    // Stores the record's pan and zoom alone, without an undo step.
    virtual void updateFloatingMindMapViewport(const FloatingMindMap &map) = 0;
    // Removes the map as "Delete Mind Map".
    virtual void removeFloatingMindMap(FloatingMindMapView &view) = 0;
};
