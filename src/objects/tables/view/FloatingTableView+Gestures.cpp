/*
 * Carries a mouse gesture on the table from its first movement to its end. drag() sends a move to
 * the mode that the flags in m_gesture name; a press without a mode becomes a column reorder, a
 * row reorder or a table move once the pointer has gone far enough. release() reads the same flags
 * to commit the result, or treats the press as a click. Resizes and table moves end in
 * commitGesture(), which turns everything since the press into one change of the record.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>

namespace {

// A move or a reorder starts once the pointer has left this radius around the press.
constexpr double tableDragThreshold = 4;

// Compares squared lengths, which spares a square root. Travel of (3, 2) gives 13 against 16 and
// may still be a click; (3, 3) gives 18 and counts as a drag.
bool isPastDragThreshold(QPointF travel)
{
    return travel.x() * travel.x() + travel.y() * travel.y() >
           tableDragThreshold * tableDragThreshold;
}

} // namespace

void FloatingTableView::drag(const QMouseEvent &event)
{
    const QPointF travel = documentPoint(event) - m_gesture.dragStart;
    const QPointF point = viewPoint(event.position());
    if (m_gesture.isResizingColumn) {
        dragColumnDivider(travel.x());
        return;
    }
    if (isResizing()) {
        resizeFromCorner(travel.x(), travel.y());
        return;
    }
    if (m_gesture.fillDragInProgress) {
        updateFillTarget(point);
        return;
    }
    if (m_gesture.rangeSelectInProgress && m_gesture.rangeSelectAnchor) {
        extendRangeSelection(*m_gesture.rangeSelectAnchor, point);
        // The note scrolls near its edges; the range follows on the next drag event.
        FloatingDragAutoScroll::shared().begin(*this, event.position(), [](double) {});
        return;
    }
    if (m_gesture.rangeMoveInProgress) {
        updateRangeMoveTarget(point);
        return;
    }
    // The modes above run without this flag; only a reorder or a table move needs it.
    if (!m_gesture.dragSessionActive)
        return;
    // Comes before the two reorder tests, so the very event that crosses the threshold already
    // updates the reorder target.
    startReorderIfDragged(travel);
    if (m_gesture.isReorderingColumn) {
        updateColumnReorderTarget(point.x());
        return;
    }
    if (m_gesture.isReorderingRow) {
        updateRowReorderTarget(point.y());
        return;
    }
    dragTable(event, travel);
}

// Decides once per press. Both candidates are emptied on the first event past the threshold, so a
// table move cannot turn into a reorder later on. From a header, travel of (5, 2) starts a column
// reorder, while (2, 5) or an exact diagonal moves the table.
void FloatingTableView::startReorderIfDragged(QPointF travel)
{
    if (!isPastDragThreshold(travel))
        return;
    const double across = std::abs(travel.x());
    const double along = std::abs(travel.y());
    // A candidate dragged the other way is dropped: the table moves instead.
    const std::optional<QUuid> column =
        std::exchange(m_gesture.headerDragCandidateColumnID, std::nullopt);
    const std::optional<QUuid> row =
        std::exchange(m_gesture.rowGutterDragCandidateRowID, std::nullopt);
    if (column && across > along) {
        m_gesture.isReorderingColumn = true;
        m_gesture.reorderSourceColumnID = column;
    } else if (row && along > across) {
        m_gesture.isReorderingRow = true;
        m_gesture.reorderSourceRowID = row;
    } else {
        return;
    }
    m_gesture.pendingClickIntent = {};
    pushGestureCursor(Qt::ClosedHandCursor);
    updateToolbarVisibility();
}

void FloatingTableView::dragTable(const QMouseEvent &event, QPointF travel)
{
    // The threshold counts only until the drag has begun; after that the table follows even when
    // the pointer comes back close to the press.
    if (!isDragging()) {
        if (!isPastDragThreshold(travel))
            return;
        setDragging(true);
        if (MirvoTextView *owner = ownerTextView())
            FloatingObjectsShared::raiseForGesture(*owner, *this);
        m_gesture.pendingClickIntent = {};
        // The flag keeps this to one push per drag, which release() or popGestureCursors() matches
        // with one pop.
        if (!std::exchange(m_gesture.didPushClosedHandCursor, true))
            CursorStack::push(QCursor(Qt::ClosedHandCursor));
        updateToolbarVisibility();
    }
    // The whole travel is added to the frame at the press, not to the current frame. From x = 100,
    // travels of 5 and then 8 give 105 and 108; adding to the current frame would give 113.
    const Rect start = m_gesture.dragOriginalFrame;
    moveTable(start.minX() + travel.x(), start.minY() + travel.y());
    // The scroller calls back after this function has returned. The guarded pointer turns null if
    // the view is destroyed meanwhile, and the call then does nothing.
    const QPointer<FloatingTableView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, event.position(), [self](double offset) {
        if (self)
            self->shiftForAutoScroll(offset);
    });
}

// The first branch that applies ends the gesture. Both resizes and the table move return early, as
// commitGesture() has already taken the start record; the other modes go on to the shared clean-up
// at the end.
void FloatingTableView::release(const QMouseEvent &event)
{
    // Stopped first, so that no further scroll step shifts the table once its position is being
    // committed.
    FloatingDragAutoScroll::shared().stop();
    if (const std::optional<PressedBadge> badge = std::exchange(m_pressedBadge, std::nullopt)) {
        releaseBadge(*badge, viewPoint(event.position()));
        return;
    }
    if (std::exchange(m_gesture.didPushGestureCursor, false))
        CursorStack::pop();
    if (m_gesture.isReorderingColumn) {
        commitColumnReorder();
    } else if (m_gesture.isReorderingRow) {
        commitRowReorder();
    } else if (m_gesture.rangeMoveInProgress) {
        // Alt counts as it is held at the release, not at the press.
        commitRangeMove(event.modifiers() & Qt::AltModifier);
    } else if (m_gesture.rowGutterDragCandidateRowID) {
        // The row was selected at the press; nothing more.
    } else if (m_gesture.fillDragInProgress) {
        commitFill();
    } else if (m_gesture.rangeSelectInProgress) {
        m_gesture.rangeSelectInProgress = false;
        m_gesture.rangeSelectAnchor.reset();
    } else if (isResizing()) {
        setResizing(false);
        m_gesture.activeResizeCorner.reset();
        commitGesture(QStringLiteral("Resize Table"));
        updateToolbarVisibility();
        return;
    } else if (m_gesture.isResizingColumn) {
        m_gesture.isResizingColumn = false;
        commitGesture(QStringLiteral("Resize Table Column"));
        updateToolbarVisibility();
        return;
    } else if (isDragging()) {
        setDragging(false);
        m_gesture.dragSessionActive = false;
        if (std::exchange(m_gesture.didPushClosedHandCursor, false))
            CursorStack::pop();
        commitGesture(QStringLiteral("Move Table"));
        updateToolbarVisibility();
        return;
    } else {
        resolveClick(event);
        return;
    }
    m_gesture.dragSessionActive = false;
    m_gesture.pendingClickIntent = {};
    m_gesture.rowGutterDragCandidateRowID.reset();
    m_gesture.headerDragCandidateColumnID.reset();
    m_gesture.gestureStartRecord.reset();
}

// Takes the start record out, so a second call for the same gesture only publishes. With a real
// change, m_record is set back to the start before commitRecord() runs, which therefore sees the
// full difference.
void FloatingTableView::commitGesture(const QString &actionName)
{
    const std::optional<FloatingTable> start =
        std::exchange(m_gesture.gestureStartRecord, std::nullopt);
    if (!start || *start == m_record) {
        publishRecord();
        return;
    }
    // One step from the press's record to where the gesture left it.
    FloatingTable ended = std::exchange(m_record, *start);
    commitRecord(std::move(ended), actionName);
}

void FloatingTableView::publishRecord()
{
    FloatingTable stamped = m_record;
    stamped.modifiedAt = Date::now();
    setRecord(stamped);
    if (onChange)
        onChange(m_record);
}

void FloatingTableView::pushGestureCursor(Qt::CursorShape shape)
{
    // A second push is ignored while the flag is set, even for another shape, so a single pop is
    // enough.
    if (!std::exchange(m_gesture.didPushGestureCursor, true))
        CursorStack::push(QCursor(shape));
}

// Pops only what the flags say was pushed. pop() names no cursor, so one call too many could take
// away a cursor that belongs to something else.
void FloatingTableView::popGestureCursors()
{
    if (std::exchange(m_gesture.didPushGestureCursor, false))
        CursorStack::pop();
    if (std::exchange(m_gesture.didPushClosedHandCursor, false))
        CursorStack::pop();
}
