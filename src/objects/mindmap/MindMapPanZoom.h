#pragma once

#include "model/objects/FloatingMindMap.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <functional>
#include <optional>

class MindMapNodeEditor;
class QNativeGestureEvent;
class QObject;
class QWheelEvent;
class Scheduler;

// The pan and zoom of one mind map's canvas. Scrolling pans, a pinch (or Ctrl+wheel, as mice
// have no pinch) zooms about the pointer, and both keep part of the ideas in reach. A change
// shows at once as the live viewport and is stored in the note only after a pause, without an
// undo step; a viewport set by a command is stored at once.
//
// The canvas maps a canvas point c to the view point
//     centre of the canvas rect + (c + pan) × zoom,
// so the canvas point (−panX, −panY) sits at the canvas centre.
//
// The view owns one, feeds it its wheel and native gesture events with the canvas as it is
// laid out, and after `moved` places the idea editor (`placeEditor`) and redraws.
class MindMapPanZoom
{
public:
    using Viewport = FloatingMindMap::Viewport;

    // The view's canvas at the moment of a call.
    struct Canvas
    {
        // The canvas, in view points.
        QRectF rect;
        // The union of the laid-out ideas' rects, in canvas units; empty without ideas.
        QRectF content;
    };

    enum class Outcome {
        // Not the map's: the view ignores the event so the note around it scrolls.
        passOn,
        // The map's, but nothing changed.
        unchanged,
        // The live viewport changed: place the editor and redraw.
        moved,
    };

    static constexpr double storeDelaySeconds = 0.25;
    // Of the ideas' bounding box at least this many view points stay inside the canvas.
    static constexpr double panMargin = 40;
    // A wheel without pixel deltas moves 30 points per notch (120 eighths of a degree).
    static constexpr double pointsPerNotch = 30;
    // Ctrl+wheel zooms as a pinch of this magnification per notch.
    static constexpr double magnificationPerNotch = 0.1;

    // `stored` reads the record's viewport. `store` hands a changed viewport to the host,
    // which stores it without undo and assigns the stored record before returning; the live
    // values are cleared by then, so a view without a host shows the record's viewport again
    // once it redraws. No store runs once `context` is gone.
    MindMapPanZoom(QObject &context, Scheduler &scheduler, std::function<Viewport()> stored,
                   std::function<void(const Viewport &)> store);
    ~MindMapPanZoom();
    MindMapPanZoom(const MindMapPanZoom &) = delete;
    MindMapPanZoom &operator=(const MindMapPanZoom &) = delete;

    // The viewport shown: the live values where there are any, else the record's.
    Viewport viewport() const;
    bool isLive() const { return m_livePan || m_liveZoom; }
    bool hasPendingStore() const { return m_pendingStore.isPending(); }

    // A wheel step: pans by its pixel deltas (else its notches), or zooms with Ctrl held.
    // A map at zoom 1 that shows every idea passes plain scrolling on.
    Outcome wheel(const QWheelEvent &event, const Canvas &canvas);
    // A pinch step zooms about the pointer; the end of the gesture stores at once.
    Outcome nativeGesture(const QNativeGestureEvent &event, const Canvas &canvas);

    // Pans by `delta` view points; `pauses` says the step ends a gesture (or has no phases),
    // which schedules the store.
    Outcome scroll(QPointF delta, bool pauses, const Canvas &canvas);
    // Zooms by (1 + magnification) about the view point `at`, within 0.00001 ... 2; a point
    // outside the canvas changes nothing.
    Outcome magnify(double magnification, QPointF at, const Canvas &canvas);

    // Shows and stores a viewport at once, the zoom within 0.00001 ... 2 and the pan limited.
    void setViewport(const Viewport &viewport, const Canvas &canvas);
    // Pans the least that brings `ideaRect` (canvas units) into the canvas less 10 points at
    // each edge and the 26 points below the idea where its add button goes. Stores at once;
    // false when nothing had to move.
    bool reveal(const QRectF &ideaRect, const Canvas &canvas);
    // Stores the live viewport now, if it differs from the record's, and clears it.
    void commit();

    // Puts the editor over the idea at `ideaRect` (canvas units, the zero rect when the idea
    // has none), 9 units in from the sides and 5 from top and bottom, with its font of
    // `fontPoints` scaled by the zoom.
    void placeEditor(MindMapNodeEditor &editor, const QRectF &ideaRect, double fontPoints,
                     bool semibold, const Canvas &canvas) const;

    // The pan that keeps part of the content in the canvas at `zoom`: at least 40 view points
    // of its bounding box (less for a small map: half its width or height), and within what a
    // record stores. Without content the pan is only held to what a record stores.
    static QPointF clampedPan(QPointF proposed, double zoom, const Canvas &canvas);
    // A canvas rect in view points under `viewport`.
    static QRectF viewRect(const QRectF &canvasRect, const Viewport &viewport,
                           const QRectF &canvas);
    // Every idea lies within the canvas less 2 points at each edge; true without ideas.
    static bool showsEveryIdea(const Viewport &viewport, const Canvas &canvas);

private:
    void scheduleStore(double delaySeconds);

    QObject &m_context;
    Scheduler &m_scheduler;
    std::function<Viewport()> m_stored;
    std::function<void(const Viewport &)> m_store;
    std::optional<QPointF> m_livePan;
    std::optional<double> m_liveZoom;
    ScheduledWork m_pendingStore;
};
