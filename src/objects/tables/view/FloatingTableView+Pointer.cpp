#include "objects/tables/view/FloatingTableView.h"

#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingDragAutoScroll.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/tables/TableHosting.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <cmath>

namespace {

constexpr double badgeReach = 4;
// A move that ends within this distance of where it began stores nothing.
constexpr double tablePressMoveTolerance = 0.5;

} // namespace

void FloatingTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, false);
}

void FloatingTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(*event, true);
}

void FloatingTableView::press(QMouseEvent &event, bool doubleClick)
{
    FloatingDragAutoScroll::shared().stop();
    const QPointF point = viewPoint(event.position());
    // The press that brought the note forward selects nothing and arms no click.
    const bool clickThrough =
        FloatingObjectsProcessState::firstMouseEventNumber() == event.timestamp();
    if (!clickThrough) {
        for (const auto &[badge, rect] : {std::pair(PressedBadge::footnote, footnoteBadgeRect()),
                                          std::pair(PressedBadge::reminder, reminderBadgeRect())}) {
            if (rect &&
                rect->adjusted(-badgeReach, -badgeReach, badgeReach, badgeReach).contains(point)) {
                m_pressedBadge = badge;
                update();
                return;
            }
        }
        setSelected(true);
        selectExclusively();
        setFocus(Qt::MouseFocusReason);
    }
    Press armed{mapToParent(event.position()), frame(), std::nullopt, false, m_record};
    const TableHitTarget target = hitTarget(point);
    if (!clickThrough) {
        if (const auto *header = std::get_if<TableHit::HeaderCell>(&target)) {
            armed.clickedFocus = TableFocus::header(header->columnID);
        } else if (const auto *body = std::get_if<TableHit::BodyCell>(&target)) {
            armed.clickedFocus = TableFocus::body(body->rowID, body->columnID);
        } else if (std::holds_alternative<TableHit::Caption>(target) && doubleClick) {
            beginCaptionEditing();
            return;
        }
        armed.opensEditor = doubleClick;
    }
    m_press = armed;
}

void FloatingTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton) || !m_hosting)
        return;
    const QPointF offset = mapToParent(event->position()) - m_press->startInOwner;
    if (!isDragging()) {
        if (offset.isNull())
            return;
        setDragging(true);
        if (!std::exchange(m_didPushGestureCursor, true))
            CursorStack::push(QCursor(Qt::ClosedHandCursor));
        updateToolbarVisibility();
    }
    const Rect start = m_press->startFrame;
    const Point origin = m_hosting->clampedOrigin(
        {start.minX() + offset.x(), start.minY() + offset.y()}, start.size);
    setFrame({origin, frame().size});
    FloatingTable moved = m_record;
    moved.x = origin.x;
    moved.y = origin.y;
    setRecord(moved);
    m_hosting->host().updateFloatingExclusionPaths();
    const QPointer<FloatingTableView> self(this);
    FloatingDragAutoScroll::shared().begin(*this, event->position(), [self](double scrolled) {
        if (self && self->m_press)
            self->m_press->startInOwner.ry() -= scrolled;
    });
}

void FloatingTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<PressedBadge> badge = std::exchange(m_pressedBadge, std::nullopt)) {
        update();
        const QPointF point = viewPoint(event->position());
        const std::optional<QRectF> rect =
            *badge == PressedBadge::footnote ? footnoteBadgeRect() : reminderBadgeRect();
        if (!rect ||
            !rect->adjusted(-badgeReach, -badgeReach, badgeReach, badgeReach).contains(point))
            return;
        if (*badge == PressedBadge::reminder)
            setTableReminder();
        else if (m_footnoteID && m_hosting)
            m_hosting->host().openFootnoteBalloon(*m_footnoteID);
        return;
    }
    const std::optional<Press> released = std::exchange(m_press, std::nullopt);
    if (!released)
        return;
    if (isDragging()) {
        endMove();
        const FloatingTable moved = m_record;
        const bool changed =
            std::abs(moved.x - released->gestureStartRecord->x) > tablePressMoveTolerance ||
            std::abs(moved.y - released->gestureStartRecord->y) > tablePressMoveTolerance;
        // One step from where the press found the table to where it ends.
        m_record = *released->gestureStartRecord;
        if (changed)
            commitRecord(moved, QStringLiteral("Move Table"));
        else
            setRecord(moved);
        return;
    }
    if (!released->clickedFocus)
        return;
    const TableFocus clicked = *released->clickedFocus;
    setSelectedFocus(clicked);
    if (released->opensEditor) {
        if (const std::optional<QRectF> rect = cellRect(clicked))
            openCellEditor(clicked, clicked.isHeader, nullptr, *rect);
    }
}

void FloatingTableView::endMove()
{
    FloatingDragAutoScroll::shared().stop();
    if (std::exchange(m_didPushGestureCursor, false))
        CursorStack::pop();
    setDragging(false);
    positionToolbar();
    updateToolbarVisibility();
}
