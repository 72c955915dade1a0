/*
 * Turns mouse, wheel and pinch input into hover, selection, dragging, panning and zooming. press()
 * decides what a left press begins: on a node it sets m_dragID, on empty ground m_isPanning.
 * mouseMoveEvent() then carries on whichever is set, and the release clears both. Drags and pans
 * are computed from values stored at the press, not from the previous event, so rounding doesn't
 * build up.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "model/values/AssignIfChanged.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QNativeGestureEvent>
#include <QtGui/QWheelEvent>
#include <cmath>

namespace {

constexpr double keywordHitMargin = 7;
constexpr double noteHitMargin = 9;
constexpr double dragThreshold = 3;
constexpr double revealMargin = 48;
constexpr double wheelNotchPoints = 40;

Point pointOf(const QPointF &p)
{
    return Point::from(p);
}

} // namespace

// Returns a copy, so the caller's node stays valid if the model changes afterwards, for instance
// during a delegate call.
std::optional<KeywordGraphModel::Node> KeywordGraphCanvasView::node(const QString &id) const
{
    for (const KeywordGraphModel::Node &each : m_model.nodes)
        if (each.id == id)
            return each;
    return std::nullopt;
}

// Searches from the end because later nodes are painted on top, so the one the user sees is the
// one hit. The margins are in canvas units and scale with the zoom: a note's 9 covers 4.5 points
// at zoom 0.5.
std::optional<KeywordGraphModel::Node> KeywordGraphCanvasView::nodeAt(Point view) const
{
    const Point p = viewToCanvas(view);
    for (auto it = m_model.nodes.crbegin(); it != m_model.nodes.crend(); ++it) {
        const double margin =
            it->kind == KeywordGraphModel::Node::Kind::note ? noteHitMargin : keywordHitMargin;
        const Rect hit = nodeFrame(it->id).insetBy(-margin, -margin);
        if (p.x >= hit.minX() && p.x < hit.maxX() && p.y >= hit.minY() && p.y < hit.maxY())
            return *it;
    }
    return std::nullopt;
}

void KeywordGraphCanvasView::activateNode(const KeywordGraphModel::Node &node)
{
    if (!m_delegate)
        return;
    if (node.kind == KeywordGraphModel::Node::Kind::note) {
        if (node.noteID)
            m_delegate->canvasOpenNote(*node.noteID);
        return;
    }
    if (!node.keywordID)
        return;
    // The delegate may no longer know the keyword; then nothing opens.
    if (const std::optional<KeywordIndex::Keyword> keyword =
            m_delegate->canvasKeyword(*node.keywordID))
        m_delegate->canvasOpenKeywordDefinition(*keyword);
}

void KeywordGraphCanvasView::revealSelection()
{
    if (!m_selectedID)
        return;
    const Rect frame = nodeFrame(*m_selectedID);
    const Point centre = canvasToView({frame.midX(), frame.midY()});
    const Rect inner = viewport().insetBy(revealMargin, revealMargin);
    // Only the node's centre counts, and it has to be 48 points inside the viewport. A node that
    // already is there doesn't move the view.
    if (inner.contains(centre))
        return;
    // The test uses the place drawn now, but the pan goes to the layout target, so the node ends
    // up in the middle once easing is done.
    const Point position = m_positions.value(*m_selectedID);
    m_camera.pan = {-position.x, -position.y};
    update();
}

// Stores the new id before selectionDidChange() and tells the delegate last, so the delegate finds
// the selection already in place. Choosing the same id again is still reported.
void KeywordGraphCanvasView::selectByUser(const std::optional<QString> &id)
{
    const std::optional<QString> previous = std::exchange(m_selectedID, id);
    selectionDidChange(previous);
    if (m_delegate)
        m_delegate->canvasDidSelect(id);
}

void KeywordGraphCanvasView::hover(Point at)
{
    const std::optional<KeywordGraphModel::Node> under = nodeAt(at);
    const std::optional<QString> id = under ? std::optional(under->id) : std::nullopt;
    // Movement within one node stops here, so easing and the delegate see only real changes.
    if (!assignIfChanged(m_hoveredID, id))
        return;
    startEasing();
    setCursor(under ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_delegate)
        m_delegate->canvasDidHover(under);
    update();
}

void KeywordGraphCanvasView::mouseMoveEvent(QMouseEvent *event)
{
    const Point p = pointOf(event->position());
    // Hover is followed only while the left button is up; during a drag or pan the highlight stays
    // as it is.
    if (!(event->buttons() & Qt::LeftButton)) {
        hover(p);
        return;
    }
    if (!m_dragID) {
        if (m_isPanning) {
            // The pointer's travel is in screen points and pan in canvas units, hence the
            // division: 30 points at zoom 2 pan by 15.
            m_camera.pan = {(p.x - m_panStartMouse.x) / m_camera.zoom + m_panStartPan.x,
                            (p.y - m_panStartMouse.y) / m_camera.zoom + m_panStartPan.y};
            update();
        }
        return;
    }
    const Point c = viewToCanvas(p);
    const Point target{m_dragStartPosition.x + (c.x - m_dragStartCanvas.x),
                       m_dragStartPosition.y + (c.y - m_dragStartCanvas.y)};
    if (!m_didDrag) {
        // Multiplying by the zoom turns the travel back into screen points, so a click tolerates
        // the same 3 points of shake at any zoom. At zoom 0.5 that is 6 canvas units.
        const double travel = std::hypot(target.x - m_dragStartPosition.x,
                                         target.y - m_dragStartPosition.y) *
                              m_camera.zoom;
        if (travel <= dragThreshold)
            return;
        m_didDrag = true;
        // Forgets the click, so that a double click after the drag doesn't activate the dragged
        // node through the stored id.
        m_lastClickedID.reset();
        setCursor(Qt::ClosedHandCursor);
    }
    // Writes the target and the drawn place together; with the target alone, the node would lag
    // behind the pointer as it eased.
    m_positions.insert(*m_dragID, target);
    m_shown.insert(*m_dragID, target);
    update();
}

void KeywordGraphCanvasView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_hoveredID)
        return;
    m_hoveredID.reset();
    startEasing();
    if (m_delegate)
        m_delegate->canvasDidHover(std::nullopt);
    update();
}

void KeywordGraphCanvasView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    press(pointOf(event->position()), 1);
}

// Qt sends the second press of a double click here instead of to mousePressEvent(), so both lead
// to press() with their own count.
void KeywordGraphCanvasView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    press(pointOf(event->position()), 2);
}

void KeywordGraphCanvasView::press(Point at, int clickCount)
{
    setFocus(Qt::MouseFocusReason);
    m_didDrag = false;
    // The second click goes to the node hit by the first, even if the view or the node has moved
    // in between. If that node has left the model, the hit test below decides.
    if (clickCount == 2 && m_lastClickedID) {
        if (const std::optional<KeywordGraphModel::Node> clicked = node(*m_lastClickedID)) {
            activateNode(*clicked);
            return;
        }
    }
    m_lastClickedID.reset();
    const std::optional<KeywordGraphModel::Node> under = nodeAt(at);
    if (!under) {
        if (clickCount == 2) {
            fitToView();
            return;
        }
        m_isPanning = true;
        m_panStartMouse = at;
        m_panStartPan = m_camera.pan;
        // Tested first so that a click on empty ground doesn't report a change when nothing was
        // selected.
        if (m_selectedID)
            selectByUser(std::nullopt);
        return;
    }
    m_lastClickedID = under->id;
    if (clickCount == 2) {
        activateNode(*under);
        return;
    }
    selectByUser(under->id);
    m_dragID = under->id;
    m_dragStartCanvas = viewToCanvas(at);
    m_dragStartPosition = m_positions.value(under->id);
}

void KeywordGraphCanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Read before the flags are reset. Only a real drag changed a position, so a plain click
    // schedules no save.
    if (m_didDrag) {
        setCursor(Qt::PointingHandCursor);
        scheduleSave();
    }
    m_dragID.reset();
    m_isPanning = false;
    m_didDrag = false;
}

void KeywordGraphCanvasView::wheelEvent(QWheelEvent *event)
{
    QPointF delta = event->pixelDelta();
    // Touchpads report pixels. Otherwise the angle is used, where 120 is one notch of a usual
    // wheel and moves the view by 40 points, or 20 canvas units at zoom 2.
    if (delta.isNull())
        delta = QPointF(event->angleDelta()) / 120.0 * wheelNotchPoints;
    m_camera.pan = {m_camera.pan.x + delta.x() / m_camera.zoom,
                    m_camera.pan.y + delta.y() / m_camera.zoom};
    update();
    event->accept();
}

bool KeywordGraphCanvasView::eventFromPointer(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture reports the change since its last event, so 0.05 means a factor of 1.05.
            // The pointer's place is passed as the anchor for the zoom.
            zoomBy(1 + gesture->value(), pointOf(gesture->position()));
            return true;
        }
    }
    return QWidget::event(event);
}
