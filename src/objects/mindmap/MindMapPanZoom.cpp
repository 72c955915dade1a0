/*
 * Turns wheel and pinch steps into a viewport and delays writing it to the record. Each step
 * starts from the viewport shown now, computes a new pan or zoom, limits it and keeps it in the
 * live values, which hide the record's until a commit clears them. Steps restart one shared timer,
 * so a run of them ends in one store; a viewport set by command goes through the same live values
 * but commits at once. Pans are in canvas units and deltas in view points, so a delta is divided
 * by the zoom before it joins a pan.
 */
#include "objects/mindmap/MindMapPanZoom.h"

#include "objects/mindmap/MindMapNodeEditor.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QWheelEvent>
#include <cmath>

namespace {

// The pan on one axis that keeps `margin` of [contentMin, contentMax] inside a viewport of
// `extent` canvas units.
double clampedAxis(double pan, double contentMin, double contentMax, double extent, double margin)
{
    // At pan `a` the content's far edge lies `margin` inside the viewport's near edge; at `b` its
    // near edge lies `margin` inside the far one. For content 0 to 200, an extent of 400 and a
    // margin of 40 that gives -360 and 160, so a proposed pan of 500 becomes 160. The inner min
    // and max keep the result between the two whichever is larger.
    const double a = margin - contentMax - extent / 2;
    const double b = extent / 2 - contentMin - margin;
    return std::min(std::max(a, b), std::max(pan, std::min(a, b)));
}

constexpr double notch = 120;

} // namespace

MindMapPanZoom::MindMapPanZoom(QObject &context, Scheduler &scheduler,
                               std::function<Viewport()> stored,
                               std::function<void(const Viewport &)> store)
    : m_context(context), m_scheduler(scheduler), m_stored(std::move(stored)),
      m_store(std::move(store))
{}

// The scheduled work captures `this`, so it must not outlive the object even while the context
// lives on.
MindMapPanZoom::~MindMapPanZoom() { m_pendingStore.cancel(); }

MindMapPanZoom::Viewport MindMapPanZoom::viewport() const
{
    Viewport shown = m_stored();
    // Pan and zoom are overlaid separately: a scroll sets only the live pan, and the zoom then
    // still follows the record.
    if (m_liveZoom)
        shown.zoom = *m_liveZoom;
    if (m_livePan) {
        shown.panX = m_livePan->x();
        shown.panY = m_livePan->y();
    }
    return shown;
}

MindMapPanZoom::Outcome MindMapPanZoom::wheel(const QWheelEvent &event, const Canvas &canvas)
{
    if (event.modifiers() & Qt::ControlModifier) {
        // One notch of 120 gives a magnification of 0.1, so zoom 1 becomes 1.1. A purely sideways
        // step has no y part; it changes nothing but is still kept from the note.
        const double notches = event.angleDelta().y() / notch;
        if (notches == 0)
            return Outcome::unchanged;
        return magnify(notches * magnificationPerNotch, event.position(), canvas);
    }
    // Pixel deltas win where the device gives them. Otherwise an angle of 40, a third of a notch,
    // pans 10 points.
    const QPointF delta = !event.pixelDelta().isNull()
                              ? QPointF(event.pixelDelta())
                              : QPointF(event.angleDelta()) * (pointsPerNotch / notch);
    // A wheel without gesture phases pauses after every step.
    const bool pauses = event.phase() == Qt::ScrollEnd || event.phase() == Qt::NoScrollPhase;
    return scroll(delta, pauses, canvas);
}

MindMapPanZoom::Outcome MindMapPanZoom::nativeGesture(const QNativeGestureEvent &event,
                                                      const Canvas &canvas)
{
    switch (event.gestureType()) {
    case Qt::ZoomNativeGesture:
        return magnify(event.value(), event.position(), canvas);
    case Qt::BeginNativeGesture:
        return Outcome::unchanged;
    case Qt::EndNativeGesture:
        // A pinch that changed nothing has no pending store and needs none. Otherwise the waiting
        // delay is replaced by zero, and the commit still runs through the scheduler.
        if (hasPendingStore())
            scheduleStore(0);
        return Outcome::unchanged;
    default:
        return Outcome::passOn;
    }
}

MindMapPanZoom::Outcome MindMapPanZoom::scroll(QPointF delta, bool pauses, const Canvas &canvas)
{
    const Viewport shown = viewport();
    // Only zoom exactly 1 passes on; at another zoom the wheel pans even if every idea is in
    // sight.
    if (shown.zoom == 1 && showsEveryIdea(shown, canvas))
        return Outcome::passOn;
    // A pan is multiplied by the zoom when drawn, so 30 points at zoom 0.5 are 60 canvas units.
    m_livePan = clampedPan(QPointF(shown.panX, shown.panY) + delta / shown.zoom, shown.zoom, canvas);
    if (pauses)
        scheduleStore(storeDelaySeconds);
    return Outcome::moved;
}

MindMapPanZoom::Outcome MindMapPanZoom::magnify(double magnification, QPointF at,
                                                const Canvas &canvas)
{
    if (!canvas.rect.contains(at))
        return Outcome::unchanged;
    const Viewport shown = viewport();
    const double z0 = shown.zoom;
    // At a zoom limit the clamped value equals the old one, and the pan is then left alone too.
    const double z1 = FloatingMindMap::clampedZoom(z0 * (1 + magnification));
    if (z1 == z0)
        return Outcome::unchanged;
    // The canvas point under the pointer stays there.
    const QPointF fromCentre = at - canvas.rect.center();
    // With zoom 1, pan 0 and the pointer 100 points right of the centre, the canvas point is 100.
    // At zoom 2 the new pan is 50 - 100 = -50, and (100 - 50) × 2 is 100 again. Near the edge of
    // the content the pan limit takes precedence and the point may shift.
    const QPointF underPointer = fromCentre / z0 - QPointF(shown.panX, shown.panY);
    m_liveZoom = z1;
    m_livePan = clampedPan(fromCentre / z1 - underPointer, z1, canvas);
    scheduleStore(storeDelaySeconds);
    return Outcome::moved;
}

void MindMapPanZoom::setViewport(const Viewport &viewport, const Canvas &canvas)
{
    m_liveZoom = FloatingMindMap::clampedZoom(viewport.zoom);
    // The pan limit depends on the zoom, so the clamped zoom has to be set first.
    m_livePan = clampedPan({viewport.panX, viewport.panY}, *m_liveZoom, canvas);
    commit();
}

bool MindMapPanZoom::reveal(const QRectF &ideaRect, const Canvas &canvas)
{
    // The selected idea's add button is drawn in this strip below it.
    constexpr double belowIdea = 18 + 8;
    const Viewport shown = viewport();
    const QRectF idea = viewRect(ideaRect, shown, canvas.rect);
    const QRectF safe = canvas.rect.adjusted(10, 10, -10, -10);
    double dx = 0;
    // Where an idea is too large for both edges, the left edge wins here and the top edge below,
    // so its beginning comes into view.
    if (safe.left() > idea.left())
        dx = safe.left() - idea.left();
    else if (safe.right() < idea.right())
        dx = safe.right() - idea.right();
    double dy = 0;
    if (safe.top() > idea.top())
        dy = safe.top() - idea.top();
    else if (idea.bottom() > safe.bottom() - belowIdea)
        dy = safe.bottom() - belowIdea - idea.bottom();
    if (dx == 0 && dy == 0)
        return false;
    // The distances are view points: 30 points at zoom 2 add 15 to the pan.
    setViewport({shown.zoom, shown.panX + dx / shown.zoom, shown.panY + dy / shown.zoom}, canvas);
    return true;
}

void MindMapPanZoom::commit()
{
    m_pendingStore.cancel();
    if (!isLive())
        return;
    // Both viewports are read before the live values go, since `viewport()` would return the
    // record's afterwards. The live values go before `m_store` runs, so whatever it redraws reads
    // the record.
    const Viewport stored = m_stored();
    const Viewport next = viewport();
    m_livePan.reset();
    m_liveZoom.reset();
    if (!(next == stored))
        m_store(next);
}

void MindMapPanZoom::placeEditor(MindMapNodeEditor &editor, const QRectF &ideaRect,
                                 double fontPoints, bool semibold, const Canvas &canvas) const
{
    const Viewport shown = viewport();
    editor.setFontPoints(fontPoints * shown.zoom, semibold);
    // The inset is taken in canvas units and so scales with the zoom. The zero rect turns negative
    // in size, which counts as empty and leaves the editor where it is.
    editor.place(viewRect(ideaRect.adjusted(9, 5, -9, -5), shown, canvas.rect), canvas.rect);
}

QPointF MindMapPanZoom::clampedPan(QPointF proposed, double zoom, const Canvas &canvas)
{
    const QRectF content = canvas.content.normalized();
    QPointF pan = proposed;
    if (!content.isEmpty() && zoom > 0) {
        const double width = canvas.rect.width() / zoom;
        const double height = canvas.rect.height() / zoom;
        // The cap at half the content keeps the lower pan limit from passing the upper one. The
        // smaller side decides for both axes: content of 300 by 60 at zoom 1 gets a margin of 30,
        // not 40.
        const double margin =
            std::min({panMargin / zoom, content.width() * 0.5, content.height() * 0.5});
        pan = {clampedAxis(pan.x(), content.left(), content.right(), width, margin),
               clampedAxis(pan.y(), content.top(), content.bottom(), height, margin)};
    }
    // What is shown is what a relaunch reads back.
    return {FloatingMindMap::clampedCoordinate(pan.x()),
            FloatingMindMap::clampedCoordinate(pan.y())};
}

QRectF MindMapPanZoom::viewRect(const QRectF &canvasRect, const Viewport &viewport,
                                const QRectF &canvas)
{
    // The origin is where canvas point (0, 0) lands.
    const QPointF origin = canvas.center() + QPointF(viewport.panX, viewport.panY) * viewport.zoom;
    return {origin + canvasRect.topLeft() * viewport.zoom, canvasRect.size() * viewport.zoom};
}

bool MindMapPanZoom::showsEveryIdea(const Viewport &viewport, const Canvas &canvas)
{
    if (canvas.content.isEmpty())
        return true;
    return canvas.rect.adjusted(2, 2, -2, -2)
        .contains(viewRect(canvas.content, viewport, canvas.rect));
}

void MindMapPanZoom::scheduleStore(double delaySeconds)
{
    // Each new step drops the previous timer, so the delay counts from the last one.
    m_pendingStore.cancel();
    m_pendingStore = m_scheduler.schedule(Clock::seconds(delaySeconds), &m_context,
                                          [this] { commit(); });
}
