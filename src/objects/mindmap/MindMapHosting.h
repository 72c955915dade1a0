#pragma once

#include "model/objects/FloatingMindMap.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"

#include <QtCore/QObject>

class FloatingMindMapView;

// The mind map kind on a note's text view: its slot with the map views, and the operations
// the maps, the Delete key and the insert command use. Every change of ideas, title, place
// or size is one undo step; the canvas viewport (pan and zoom) is stored without one, and
// undo and redo leave the viewport the user is looking at alone. It answers what the map
// views ask of the note.
class MindMapHosting final : public QObject, public FloatingMindMapViewDelegate
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingMindMap, FloatingMindMapView>;
    using Slot = Kind::Slot;

    static constexpr double newMapHeight = 236;
    static constexpr double newMapMaximumWidth = 340;

    static MindMapHosting &install(FloatingObjectHost &host);
    static MindMapHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_kind.slot(); }

    // The map's frame: its body (width × height) with a 6 pt margin, inside the band objects
    // may lie in; a body wider than the band starts at its left edge.
    Rect frameFor(const FloatingMindMap &map) const;
    // A step of a corner resize: the body stays in the band, at least 220 × 150; at the
    // band's left edge extra width grows to the right, elsewhere to the left.
    Rect constrainedResizeFrame(const Rect &proposed) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    void apply(const QList<FloatingMindMap> &maps,
               const std::optional<QString> &actionName = std::nullopt);
    // A map changed by its view (ideas, title, frame setting) under the view's name.
    void replace(const FloatingMindMap &map, const std::optional<QString> &actionName);
    // The map's pan and zoom, without an undo step, the pan within ±1,000,000 and the zoom
    // within 0.00001 ... 2; an unchanged viewport does nothing.
    void commitViewport(const FloatingMindMap &map);
    // A map with one empty idea, 220 to 340 wide as the text allows and 236 high, at a free
    // spot, selected, as "Insert Mind Map".
    QUuid insert();
    void dragView(FloatingMindMapView &view, Point proposedOrigin)
    {
        m_kind.drag(view, proposedOrigin);
    }
    // The end of a resize ("Resize Mind Map") or a drag ("Move Mind Map", or "Move Items"
    // when the map led a group that moved).
    void commitFrame(FloatingMindMapView &view, bool resized);
    // The map's own delete, and the Delete key's: both "Delete Mind Map", without a question.
    void deleteMap(FloatingMindMapView &view);
    bool deleteSelected();
    void redrawViews() const { m_kind.redrawViews(); }

    void requestFloatingMindMapSelection(FloatingMindMapView &view) override;
    void beginFloatingMindMapGesture(FloatingMindMapView &view) override;
    void moveFloatingMindMapView(FloatingMindMapView &view, Point proposedOrigin) override;
    Rect constrainFloatingMindMapFrame(const Rect &proposedFrame) override;
    void finishFloatingMindMapGesture(FloatingMindMapView &view, bool resized) override;
    void updateFloatingMindMap(const FloatingMindMap &map, const QString &actionName) override;
    void updateFloatingMindMapViewport(const FloatingMindMap &map) override;
    void removeFloatingMindMap(FloatingMindMapView &view) override;

private:
    MindMapHosting(FloatingObjectHost &host);
    FloatingMindMapView *makeView(const FloatingMindMap &record);

    Kind m_kind;
};
