/*
 * Turns mouse presses into table gestures and finishes clicks. A press finds its target and either
 * starts a gesture (column or corner resize, row drag, fill, range move) or arms a table move
 * together with a click whose meaning waits in m_gesture. The state and the record at the start
 * stay in m_gesture for the drag and release handling, and resolveClick later carries out the
 * waiting click. Badges are kept apart in m_pressedBadge and act on release.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"

#include <QtGui/QMouseEvent>

namespace {

// Widens the clickable area on each side: a badge from x 100 to 116 answers from 96 to 120.
constexpr double badgeReach = 4;

bool badgeHolds(const std::optional<QRectF> &badge, const QPointF &point)
{
    return badge && badge->adjusted(-badgeReach, -badgeReach, badgeReach, badgeReach).contains(point);
}

} // namespace

void FloatingTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 1);
}

// Qt sends this instead of a second press event, so it takes the same path with a count of 2.
void FloatingTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, 2);
}

void FloatingTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        drag(*event);
}

void FloatingTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release(*event);
}

// Measured in the parent's coordinates, since the table itself moves or changes its frame during a
// drag and its own coordinates would shift along. With the widget at (100, 50), a press at (10, 5)
// gives (110, 55).
QPointF FloatingTableView::documentPoint(const QMouseEvent &event) const
{
    return mapToParent(event.position());
}

// The first match wins and returns. What falls through to the end can become either a move of the
// table or a click, so both are armed.
void FloatingTableView::press(const QMouseEvent &event, int clickCount)
{
    FloatingDragAutoScroll::shared().stop();
    const QPointF point = viewPoint(event.position());
    // The press that brought the note forward may move or resize the table, nothing more.
    const bool clickThrough =
        FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp();
    if (!clickThrough) {
        // Badges are tested before the table is selected, so pressing one changes neither
        // selection nor focus.
        if (badgeHolds(footnoteBadgeRect(), point)) {
            pressBadge(PressedBadge::footnote);
            return;
        }
        if (badgeHolds(reminderBadgeRect(), point)) {
            pressBadge(PressedBadge::reminder);
            return;
        }
        setSelected(true);
        selectExclusively();
        setFocus(Qt::MouseFocusReason);
    }
    // Selected first, so a selected table's corners and dividers are found on this press.
    const TableHitTarget target = hitTarget(point);
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    // Set before any target is handled, as the resize measures from this frame; resizeFromCorner
    // reads it on every step.
    m_gesture.dragStart = documentPoint(event);
    m_gesture.dragOriginalFrame = frame();
    if (const auto *divider = std::get_if<TableHit::ColumnDivider>(&target)) {
        // A single press starts resizing the column left of the divider; the second press of a
        // double click fits it to its content instead.
        if (clickCount < 2)
            startColumnResize(divider->leftColumnIndex);
        else
            autoFitColumn(divider->leftColumnIndex);
        return;
    }
    if (const auto *corner = std::get_if<TableHit::ResizeCorner>(&target)) {
        startCornerResize(corner->corner);
        return;
    }
    if (const auto *gutter = std::get_if<TableHit::RowGutter>(&target); gutter && !clickThrough) {
        selectRow(gutter->rowID, shift);
        m_gesture.rowGutterDragCandidateRowID = gutter->rowID;
        // Gestures overwrite m_record step by step, so the record from before the first step is
        // kept here.
        m_gesture.gestureStartRecord = m_record;
        m_gesture.dragSessionActive = true;
        return;
    }
    if (std::holds_alternative<TableHit::FillHandle>(target)) {
        // Checked before the gesture is marked as running: without a range the press ends with no
        // gesture begun and no cursor pushed.
        m_gesture.fillSourceRange = formatTargetRange();
        if (!m_gesture.fillSourceRange)
            return;
        m_gesture.fillDragInProgress = true;
        m_gesture.gestureStartRecord = m_record;
        pushGestureCursor(Qt::CrossCursor);
        return;
    }
    if (std::holds_alternative<TableHit::SelectionBorder>(target)) {
        m_gesture.rangeMoveSource = formatTargetRange();
        if (!m_gesture.rangeMoveSource)
            return;
        m_gesture.rangeMoveInProgress = true;
        m_gesture.gestureStartRecord = m_record;
        pushGestureCursor(Qt::ClosedHandCursor);
        updateToolbarVisibility();
        return;
    }
    armTableMove();
    if (!clickThrough)
        armClick(target, event, clickCount);
}

// Just remembers and repaints; the action waits for releaseBadge, so sliding off the badge before
// letting go cancels it.
void FloatingTableView::pressBadge(PressedBadge badge)
{
    m_pressedBadge = badge;
    update();
}

void FloatingTableView::startColumnResize(qsizetype leftColumnIndex)
{
    m_gesture.isResizingColumn = true;
    m_gesture.dragColumnLeftIndex = leftColumnIndex;
    // The widths are taken once, at the press, because dragColumnDivider applies the whole
    // distance to them. A drag of 5 and then 12 thus ends at 12, not 17. A frame narrower than the
    // gutter counts as zero width.
    m_gesture.dragColumnStartWidths =
        columnWidths(m_record.columns, std::max(frame().width() - Layout::gutterWidth, 0.0));
    m_gesture.gestureStartRecord = m_record;
    pushGestureCursor(Qt::SizeHorCursor);
    updateToolbarVisibility();
}

void FloatingTableView::startCornerResize(Corner corner)
{
    setResizing(true);
    if (MirvoTextView *owner = ownerTextView())
        FloatingObjectsShared::raiseForGesture(*owner, *this);
    m_gesture.activeResizeCorner = corner;
    m_gesture.gestureStartRecord = m_record;
    // The cursor follows from the knob's place relative to the middle of the frame, so each corner
    // gets a matching shape.
    const QRectF knob = resizeHandleRect(corner);
    pushGestureCursor(FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
        true, Point::from(knob.center()), {frame().width() / 2, frame().height() / 2})));
    updateToolbarVisibility();
}

// Clears rangeSelectInProgress, so it has to run before armClick, which may set it again for a
// Shift click.
void FloatingTableView::armTableMove()
{
    m_gesture.dragSessionActive = true;
    m_gesture.gestureStartRecord = m_record;
    m_gesture.rangeSelectInProgress = false;
}

// Stores what the click would do instead of doing it, since the press may still turn into a drag.
// Two cases act at once: a Shift click that extends a selection and a double click on the caption.
void FloatingTableView::armClick(const TableHitTarget &target, const QMouseEvent &event,
                                 int clickCount)
{
    using namespace TableClick;
    if (const auto *header = std::get_if<TableHit::HeaderCell>(&target)) {
        const TableFocus focus = TableFocus::header(header->columnID);
        if (clickCount < 2)
            m_gesture.pendingClickIntent = SelectCell{focus};
        else
            m_gesture.pendingClickIntent = OpenEditor{focus, header->rect, true};
        // Remembered next to the click so that a drag from here can become a column reorder.
        m_gesture.headerDragCandidateColumnID = header->columnID;
        return;
    }
    if (const auto *body = std::get_if<TableHit::BodyCell>(&target)) {
        const TableFocus focus = TableFocus::body(body->rowID, body->columnID);
        // Without a selected range there is nothing to extend, and a Shift click on a cell is
        // treated as a plain one.
        const std::optional<TableFocus> anchor =
            event.modifiers() & Qt::ShiftModifier ? selectionAnchor() : std::nullopt;
        if (anchor) {
            setSelection(TableSelection::range({*anchor, focus}));
            m_gesture.rangeSelectInProgress = true;
            m_gesture.rangeSelectAnchor = anchor;
            return;
        }
        if (clickCount < 2)
            m_gesture.pendingClickIntent = SelectCell{focus};
        else
            m_gesture.pendingClickIntent = OpenEditor{focus, body->rect, false};
        return;
    }
    if (std::holds_alternative<TableHit::Caption>(target) && clickCount >= 2)
        beginCaptionEditing();
}

// Ends the armed move first, then carries out the waiting click. An empty intent, as after a press
// on the caption, changes nothing more.
void FloatingTableView::resolveClick(const QMouseEvent &event)
{
    m_gesture.dragSessionActive = false;
    m_gesture.gestureStartRecord.reset();
    m_gesture.headerDragCandidateColumnID.reset();
    // Taken out and emptied in one go, so the same click cannot run twice, even if opening the
    // editor leads back here.
    const TableClickIntent intent = std::exchange(m_gesture.pendingClickIntent, {});
    if (const auto *select = std::get_if<TableClick::SelectCell>(&intent)) {
        if (select->focus.isHeader)
            selectColumn(select->focus.columnID, event.modifiers() & Qt::ShiftModifier);
        else
            setSelectedFocus(select->focus);
    } else if (const auto *open = std::get_if<TableClick::OpenEditor>(&intent)) {
        setSelectedFocus(open->focus);
        openCellEditor(open->focus, open->isHeader, nullptr, open->rect);
    }
}

// Acts when the pointer is still on the badge that was pressed. The repaint comes first, so the
// pressed look goes away even when the click is cancelled.
void FloatingTableView::releaseBadge(PressedBadge badge, const QPointF &point)
{
    update();
    if (badge == PressedBadge::reminder) {
        if (badgeHolds(reminderBadgeRect(), point))
            setTableReminder();
        return;
    }
    if (badgeHolds(footnoteBadgeRect(), point) && m_footnoteID && objectHost())
        openFloatingFootnoteBalloon(*objectHost(), *m_footnoteID);
}
