/*
 * Turns mouse events into one of three gestures: dragging an idea with its branch, resizing by a
 * corner, or a map gesture that ends as a move or as a click on a control. press() picks the
 * gesture and records where it began, mouseMoveEvent() feeds the one that is running, and
 * mouseReleaseEvent() or finishInteractions() ends it. A dragged idea is shown through
 * m_liveCenters and reaches the map only at the end, while the map's own frame changes during the
 * drag. A QPointer taken before a call that may delete the view tells whether members can still be
 * used after it.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "editor/textview/EnclosingTextView.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"
#include "platform/input/CursorStack.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>

namespace {

using Zone = FloatingMindMapView::Zone;

// Distances from the press, in the parent's points, that make a press a drag.
constexpr double mapMoveThreshold = 8;
// Pressing the title, the band or the canvas runs nothing worth a longer wait.
constexpr double lightMapMoveThreshold = 4;
// Measured as |dx| + |dy|.
constexpr double ideaDragThreshold = 4;
// In canvas points: less is no move.
constexpr double smallestIdeaMove = 0.01;

// The buttons of the map and of its ideas; they act on release.
bool isControl(const std::optional<Zone> &zone)
{
    // No zone counts as no control, so a press outside every zone is free to clear the selected
    // idea.
    if (!zone)
        return false;
    switch (zone->kind) {
    case Zone::Kind::addChild:
    case Zone::Kind::more:
    case Zone::Kind::collapse:
    case Zone::Kind::gear:
    case Zone::Kind::title:
    case Zone::Kind::fit:
        return true;
    case Zone::Kind::handle:
    case Zone::Kind::node:
    case Zone::Kind::band:
    case Zone::Kind::canvas:
        break;
    }
    return false;
}

// Picks the shorter drag threshold for zones where a slightly shaky click costs little. An empty
// zone, as after a command press, gets the longer one.
bool movesSooner(const std::optional<Zone> &pending)
{
    return pending && (pending->kind == Zone::Kind::title || pending->kind == Zone::Kind::band ||
                       pending->kind == Zone::Kind::canvas);
}

} // namespace

// Gestures measure travel in the parent's coordinates. The view moves under the pointer while it
// is dragged, so a distance taken in its own coordinates would shrink with each step.
QPointF FloatingMindMapView::superviewPoint(const QPointF &widgetPoint) const
{
    return mapToParent(widgetPoint);
}

void FloatingMindMapView::mousePressEvent(QMouseEvent *event)
{
    press(*event, 1);
}

// Qt sends this event in place of the second press, so it has to run the whole press logic and not
// only the double-click part.
void FloatingMindMapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    press(*event, 2);
}

// Chooses the gesture for a left press. Handles and ideas react only to a plain press; a press
// with the command modifier, or one that matches the recorded first mouse event, falls through to
// the map gesture wherever it lands, so it can still move the map.
void FloatingMindMapView::press(QMouseEvent &event, int clickCount)
{
    event.accept();
    if (event.button() != Qt::LeftButton)
        return;
    const QPointF p = viewPoint(event.position());
    const bool focusClick =
        FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp();
    const bool command = event.modifiers().testFlag(Qt::ControlModifier);
    // The zone as the user saw it, before the open edit ends.
    const std::optional<Zone> zone = zoneAt(p);
    // Ending the edit stores text through the delegate, and the view may be gone when that
    // returns.
    const QPointer<FloatingMindMapView> self(this);
    endOpenNodeEdit();
    if (!self)
        return;
    m_didDragPastThreshold = false;
    const bool plain = !focusClick && !command;
    if (plain && zone && zone->kind == Zone::Kind::handle) {
        beginResize(event, zone->corner);
        return;
    }
    // Ending the edit may have dropped the idea that was being added.
    if (plain && zone && zone->kind == Zone::Kind::node &&
        canvasNodeRects().contains(zone->nodeID)) {
        // The ID is copied and the idea selected before the click count is looked at, so a double
        // click edits an idea that is already selected. It returns before any drag is set up.
        const QUuid id = zone->nodeID;
        selectNode(id, true);
        if (clickCount == 2) {
            beginNodeEditing(id);
            return;
        }
        requestSelection();
        if (!self)
            return;
        m_nodeDragID = id;
        // The grab point is kept in canvas units. With zoom 2, canvas origin (100, 50) and a press
        // at (300, 150) it is (100, 50).
        m_nodeDragStartCanvasMouse = (p - canvasOrigin()) / zoom();
        // The start centers of the idea and its descendants are taken once, so the whole branch
        // shifts by the same distance and rounding does not build up over many moves.
        m_nodeDragStartCenters.clear();
        m_nodeDragStartCenters.insert(id, canvasCenter(id));
        for (const QUuid &descendant : m_map.descendantIDs(id))
            m_nodeDragStartCenters.insert(descendant, canvasCenter(descendant));
        m_dragStartMouse = superviewPoint(event.position());
        return;
    }
    beginMapGesture(event, zone, focusClick, command);
}

void FloatingMindMapView::beginMapGesture(const QMouseEvent &event,
                                          const std::optional<Zone> &zone, bool focusClick,
                                          bool command)
{
    // The note's text takes the keyboard, which also ends a title being typed.
    if (MirvoTextView *text = enclosingTextView(*this))
        focusTextView(*text, Qt::MouseFocusReason);
    // Pressing anything but a control drops the selected idea. Controls keep it, since they act on
    // release and may concern that idea, and so does a focus click.
    if (m_selectedNodeID && !focusClick && !isControl(zone))
        setSelectedNodeID(std::nullopt);
    m_dragStartFrame = frame();
    m_dragStartMouse = superviewPoint(event.position());
    m_dragSessionActive = true;
    m_didDragPastThreshold = false;
    // Without a pending zone the release runs no control, and the map needs the longer threshold
    // to start moving.
    m_pendingZone = command || focusClick ? std::nullopt : zone;
    if (!focusClick) {
        if (!command) {
            m_pressedZone = zone;
            update();
        }
        // A command press asks for selection even if the map is selected already. A plain press
        // asks only when it is not selected and no control was hit.
        if (command || (!isSelected() && !isControl(zone)))
            requestSelection();
    }
    // The host hears of the gesture at the press, before it is known whether it becomes a drag.
    // Even a simple click therefore has to reach finishMapGesture().
    if (FloatingMindMapViewDelegate *host = delegate())
        host->beginFloatingMindMapGesture(*this);
}

void FloatingMindMapView::mouseMoveEvent(QMouseEvent *event)
{
    // Hover is tracked only while no button is down, so a drag does not change it.
    if (!event->buttons())
        hoverAt(viewPoint(event->position()));
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // An idea drag never sets m_dragSessionActive, and neither does a resize, so each press leads
    // to one branch here.
    if (m_nodeDragID)
        dragIdea(*event);
    else if (isResizing())
        continueResize(*event);
    else if (m_dragSessionActive)
        dragMap(*event);
}

// Shows the branch at its new place without changing m_map. commitNodeDrag() later reads the
// distance back from m_liveCenters.
void FloatingMindMapView::dragIdea(const QMouseEvent &event)
{
    if (!m_didDragPastThreshold) {
        const QPointF q = superviewPoint(event.position());
        // Travel of exactly 4 is still a click: 2 right and 2 down stays put, 3 right and 2 down
        // starts the drag.
        if (std::abs(q.x() - m_dragStartMouse.x()) + std::abs(q.y() - m_dragStartMouse.y()) <=
            ideaDragThreshold)
            return;
        m_didDragPastThreshold = true;
        pushGestureCursor(QCursor(Qt::ClosedHandCursor));
    }
    // Pointer travel is divided by the zoom. At zoom 2, moving 20 points right in the view shifts
    // the ideas by 10 in the canvas.
    const QPointF d =
        (viewPoint(event.position()) - canvasOrigin()) / zoom() - m_nodeDragStartCanvasMouse;
    // Stored coordinates are limited when the move is stored, not while it is shown.
    for (auto it = m_nodeDragStartCenters.cbegin(); it != m_nodeDragStartCenters.cend(); ++it)
        m_liveCenters.insert(it.key(), it.value() + d);
    update();
}

// Until the threshold is passed this only updates the pressed look; after that it moves the map,
// even if the pointer comes back to where it started.
void FloatingMindMapView::dragMap(const QMouseEvent &event)
{
    const QPointF d = superviewPoint(event.position()) - m_dragStartMouse;
    const double threshold = movesSooner(m_pendingZone) ? lightMapMoveThreshold : mapMoveThreshold;
    // Squares are compared to avoid a root. Over a button, a move of (6, 5) gives 61 against 64
    // and waits, while (6, 6) gives 72 and starts the drag. On the title a move of (4, 0) is
    // enough, 16 against 16.
    if (!m_didDragPastThreshold && d.x() * d.x() + d.y() * d.y() >= threshold * threshold) {
        m_didDragPastThreshold = true;
        setDragging(true);
        // Once the press is a drag its control must not run on release or look pressed.
        m_pendingZone.reset();
        m_pressedZone.reset();
        pushGestureCursor(QCursor(Qt::ClosedHandCursor));
        update();
    }
    if (m_didDragPastThreshold) {
        // The position is the frame at the press plus the whole travel, not a step added to the
        // last one. A position the host changed on the way does not shift the later ones.
        if (FloatingMindMapViewDelegate *host = delegate())
            host->moveFloatingMindMapView(
                *this, {m_dragStartFrame.minX() + d.x(), m_dragStartFrame.minY() + d.y()});
        const QPointer<FloatingMindMapView> self(this);
        // Called again on each move so the scroller has the latest pointer position. The callback
        // holds a QPointer, so a call after the view is deleted does nothing.
        FloatingDragAutoScroll::shared().begin(*this, event.position(), [self](double scrolled) {
            if (self)
                self->followAutoScroll(scrolled);
        });
        return;
    }
    // Below the threshold the pressed look follows the pointer in and out of its control.
    const std::optional<Zone> now = zoneAt(viewPoint(event.position()));
    if (now == m_pressedZone)
        return;
    // Only the zone that was pressed can light up again. Sliding from one button onto another
    // shows neither as pressed.
    m_pressedZone = now == m_pendingZone ? now : std::nullopt;
    update();
}

// Adds the scrolled distance to the current frame, unlike dragMap(), because no mouse event
// reports this movement. Only the vertical position changes.
void FloatingMindMapView::followAutoScroll(double scrolled)
{
    if (FloatingMindMapViewDelegate *host = delegate())
        host->moveFloatingMindMapView(*this, {frame().minX(), frame().minY() + scrolled});
}

void FloatingMindMapView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Stopped before the gesture is finished, so no further scroll step moves the map while its
    // end is handled.
    FloatingDragAutoScroll::shared().stop();
    if (m_nodeDragID) {
        commitNodeDrag();
        return;
    }
    if (isResizing()) {
        // With the corner cleared, continueResize() ignores moves that arrive while the host
        // stores the frame.
        m_activeResizeCorner.reset();
        popGestureCursor();
        const QPointer<FloatingMindMapView> self(this);
        if (FloatingMindMapViewDelegate *host = delegate())
            host->finishFloatingMindMapGesture(*this, true);
        if (!self)
            return;
        // Cleared only after the host returns, so isResizing() stays true while the new frame is
        // stored.
        setResizing(false);
        update();
        return;
    }
    if (!m_dragSessionActive)
        return;
    popGestureCursor();
    const QPointF p = viewPoint(event->position());
    const QPointer<FloatingMindMapView> self(this);
    // A control runs only if the pointer never passed the threshold and is released over the zone
    // it pressed. Sliding off a button before letting go cancels the click.
    if (!m_didDragPastThreshold && m_pendingZone && zoneAt(p) == m_pendingZone)
        runControl(*m_pendingZone, p);
    // Runs whether or not a control did, since the host was told of a gesture at the press. A
    // control may have removed the view.
    if (self)
        finishMapGesture();
}

void FloatingMindMapView::runControl(const Zone &zone, const QPointF &viewPoint)
{
    switch (zone.kind) {
    case Zone::Kind::addChild:
        addChild(zone.nodeID);
        return;
    case Zone::Kind::more:
        // The idea is selected first, so the menu opens with its own idea selected and not an
        // earlier one.
        selectNode(zone.nodeID, true);
        showIdeaMenu(zone.nodeID, viewPoint);
        return;
    case Zone::Kind::collapse:
        toggleCollapse(zone.nodeID);
        return;
    case Zone::Kind::gear:
        showSettingsMenu(true);
        return;
    case Zone::Kind::title:
        beginTitleEditing();
        return;
    case Zone::Kind::fit:
        fitToView();
        return;
    // Listed without a default, so the compiler can warn when a new kind is added and not handled
    // here.
    case Zone::Kind::handle:
    case Zone::Kind::node:
    case Zone::Kind::band:
    case Zone::Kind::canvas:
        return;
    }
}

void FloatingMindMapView::finishMapGesture()
{
    // The session ends before the host is called, so a second finish during that call does not
    // find it still running.
    m_dragSessionActive = false;
    m_pendingZone.reset();
    if (m_pressedZone) {
        m_pressedZone.reset();
        update();
    }
    // Still dragging while the host stores the frame, so the lists it applies meanwhile (the
    // followers of a multi-selection) leave this frame alone. Storing may remove the view.
    const QPointer<FloatingMindMapView> self(this);
    if (FloatingMindMapViewDelegate *host = delegate())
        host->finishFloatingMindMapGesture(*this, false);
    if (self)
        setDragging(false);
}

// Ends an idea drag and stores the move as one undo step. finishInteractions() calls it without
// knowing whether a drag runs, so it does nothing without one.
void FloatingMindMapView::commitNodeDrag()
{
    if (!m_nodeDragID)
        return;
    // Taking the ID out at once makes a nested call return early while the move is being stored.
    const QUuid id = *std::exchange(m_nodeDragID, std::nullopt);
    popGestureCursor();
    const auto start = m_nodeDragStartCenters.constFind(id);
    const auto live = m_liveCenters.constFind(id);
    // The distance is copied here because the iterators it comes from do not survive the clearing
    // below. It stays empty after a mere click, which puts nothing in m_liveCenters.
    std::optional<QPointF> d;
    if (start != m_nodeDragStartCenters.cend() && live != m_liveCenters.cend())
        d = *live - *start;
    const bool moved = std::exchange(m_didDragPastThreshold, false);
    m_liveCenters.clear();
    m_nodeDragStartCenters.clear();
    if (d && moved && (std::abs(d->x()) > smallestIdeaMove || std::abs(d->y()) > smallestIdeaMove)) {
        // An idea removed meanwhile moves nothing, and the equal copy stores nothing.
        FloatingMindMap changed = m_map;
        changed.moveSubtree(id, d->x(), d->y());
        commitMap(changed, tr("Move Idea"));
    }
    update();
}

// Starts a resize from the press. There is no threshold: the first move already changes the frame.
void FloatingMindMapView::beginResize(const QMouseEvent &event, Corner corner)
{
    setResizing(true);
    m_activeResizeCorner = corner;
    m_dragStartFrame = frame();
    m_dragStartMouse = superviewPoint(event.position());
    // The cursor shape follows the direction from the handle to the center of the body.
    const QPointF handle = handleRect(corner).center();
    const QPointF centre = viewBody().center();
    pushGestureCursor(QCursor(FloatingResizeCursor::shape(
        FloatingResizeCursor::fromVector(true, Point::from(handle), Point::from(centre)))));
    if (FloatingMindMapViewDelegate *host = delegate())
        host->beginFloatingMindMapGesture(*this);
}

// Works out the new body from the press and the total travel. It needs the host, which has the
// last word on the frame.
void FloatingMindMapView::continueResize(const QMouseEvent &event)
{
    FloatingMindMapViewDelegate *host = delegate();
    if (!m_activeResizeCorner || !host)
        return;
    const QPointF d = superviewPoint(event.position()) - m_dragStartMouse;
    const Rect &start = m_dragStartFrame;
    // The frame is the body plus a margin on each side, so the margin is taken off for the minimum
    // size to apply to the body. For a body from 100 to 400, pulling a west corner 50 to the right
    // gives a left edge of 150, or 400 minus minimumWidth if that is smaller.
    const double l = start.minX() + margin, t = start.minY() + margin;
    const double r = start.maxX() - margin, b = start.maxY() - margin;
    double left = l, top = t, right = r, bottom = b;
    // The opposite edges stay; the moving ones stop at the smallest body.
    if (isWestCorner(*m_activeResizeCorner))
        left = std::min(l + d.x(), r - FloatingMindMap::minimumWidth);
    else
        right = std::max(r + d.x(), l + FloatingMindMap::minimumWidth);
    // The height is handled apart from the width, so one can stop at its minimum while the other
    // still follows the pointer.
    if (isNorthCorner(*m_activeResizeCorner))
        top = std::min(t + d.y(), b - FloatingMindMap::minimumHeight);
    else
        bottom = std::max(b + d.y(), t + FloatingMindMap::minimumHeight);
    // The margin is added back, since setFrame() takes the outer frame.
    setFrame(host->constrainFloatingMindMapFrame(
        {left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin}));
    update();
}

// The flag allows one cursor per gesture on the shared stack, so a single pop always restores it.
void FloatingMindMapView::pushGestureCursor(const QCursor &cursor)
{
    if (std::exchange(m_didPushGestureCursor, true))
        return;
    CursorStack::push(cursor);
}

// May be called when nothing was pushed, as after a click that never became a drag. Popping then
// would remove a cursor that someone else pushed.
void FloatingMindMapView::popGestureCursor()
{
    if (!std::exchange(m_didPushGestureCursor, false))
        return;
    CursorStack::pop();
}

// Brings open edits and gestures to an end from outside the mouse events. With commit the editors
// are closed; without it their drafts are stored. Either way a running drag or resize is finished
// and keeps the place it has reached.
void FloatingMindMapView::finishInteractions(bool commit)
{
    const QPointer<FloatingMindMapView> self(this);
    if (commit)
        endOpenNodeEdit();
    else
        persistNodeEditorDraft();
    if (self && m_titleEditor) {
        if (commit)
            m_titleEditor->endOnFocusLoss();
        else
            m_titleEditor->persistDraft();
    }
    if (!self)
        return;
    // An idea drag has its own state and is not covered by the test below, so it is ended here.
    commitNodeDrag();
    if (m_dragSessionActive || isResizing()) {
        FloatingDragAutoScroll::shared().stop();
        popGestureCursor();
        // A press that quit or a closing note cut short is a move unless a resize ran, so the
        // host ends the multi-selection drag it began at the press.
        const bool resized = isResizing();
        m_dragSessionActive = false;
        m_didDragPastThreshold = false;
        m_activeResizeCorner.reset();
        m_pendingZone.reset();
        m_pressedZone.reset();
        if (FloatingMindMapViewDelegate *host = delegate())
            host->finishFloatingMindMapGesture(*this, resized);
        if (!self)
            return;
        setDragging(false);
        setResizing(false);
        update();
    }
    // Comes last, after any change to the frame has been handed to the host.
    m_panZoom.commit();
}

// Cleans up what reaches beyond this view, the shared scroller and the cursor stack, without
// reporting to the host. The scroller is stopped only if a map gesture of this view could have
// started it.
void FloatingMindMapView::aboutToBeRemoved()
{
    if (m_dragSessionActive)
        FloatingDragAutoScroll::shared().stop();
    popGestureCursor();
    FloatingObjectView::aboutToBeRemoved();
}
