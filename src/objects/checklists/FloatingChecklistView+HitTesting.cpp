/*
 * Maps a point to the part of the checklist under it and picks the cursor and the widget that goes
 * with that part. hitTest receives widget coordinates, lets open editors take the point first, and
 * otherwise converts it to panel coordinates for the corner, row and badge tests. Those tests run
 * in a fixed order in which the first match wins, so their sequence settles overlaps between
 * enlarged targets. cursorAt asks the same hitTargetAt once editors and the title band are ruled
 * out.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"

#include <QtWidgets/QLineEdit>

namespace {

// A handle 12 wide grown by 8 on each side gives a square of 28 around the corner. At the top left
// it runs from -14 to 14, or from 0 to 14 once cut to the frame.
constexpr double checklistHandleSide = 12;
constexpr double checklistHandleReach = 8;

Rect grownBy(const Rect &rect, double amount)
{
    return rect.insetBy(-amount, -amount);
}

// A part that is absent has no rectangle and so is never hit. The extra amount makes small targets
// easier to press.
bool holdsPoint(const std::optional<Rect> &rect, const QPointF &point, double grownAmount = 0)
{
    return rect && grownBy(*rect, grownAmount).contains(Point::from(point));
}

// Rectangles that only touch count as disjoint and give the empty rectangle, which resizeCornerAt
// tests for.
Rect intersectedChecklistRect(const Rect &a, const Rect &b)
{
    const double left = std::max(a.minX(), b.minX());
    const double top = std::max(a.minY(), b.minY());
    const double right = std::min(a.maxX(), b.maxX());
    const double bottom = std::min(a.maxY(), b.maxY());
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

// The value indexes an array of four, so the corners must keep the numbers 0 to 3.
constexpr size_t cornerIndex(Corner corner)
{
    return size_t(corner);
}

} // namespace

// The squares are centred on the corners of the body, not of the frame, so the badge column and
// caption lie outside them.
std::array<Rect, 4> FloatingChecklistView::cornerHandleRects() const
{
    const Rect body = bodyRectInPanel();
    const auto square = [](double x, double y) {
        return Rect{x - checklistHandleSide / 2, y - checklistHandleSide / 2, checklistHandleSide,
                    checklistHandleSide};
    };
    std::array<Rect, 4> rects;
    rects[cornerIndex(Corner::nw)] = square(body.minX(), body.minY());
    rects[cornerIndex(Corner::ne)] = square(body.maxX(), body.minY());
    rects[cornerIndex(Corner::sw)] = square(body.minX(), body.maxY());
    rects[cornerIndex(Corner::se)] = square(body.maxX(), body.maxY());
    return rects;
}

// On a very small panel the squares can overlap; the first match in the order of allCorners then
// wins.
std::optional<Corner> FloatingChecklistView::resizeCornerAt(const QPointF &point) const
{
    const std::array<Rect, 4> handles = cornerHandleRects();
    for (const Corner corner : allCorners) {
        Rect region = grownBy(handles[cornerIndex(corner)], checklistHandleReach);
        // An unselected panel answers only on the inner quarter of each handle.
        if (!isSelected())
            region = intersectedChecklistRect(region, bounds());
        if (!region.isEmpty() && region.contains(Point::from(point)))
            return corner;
    }
    return std::nullopt;
}

// Corners come first so that they stay reachable over the content beneath. The grown targets of
// neighbouring rows can overlap too, and there the earlier row wins.
FloatingChecklistView::HitTarget FloatingChecklistView::hitTargetAt(const QPointF &point) const
{
    using Kind = HitTarget::Kind;
    if (const std::optional<Corner> corner = resizeCornerAt(point))
        return {Kind::corner, {}, *corner};
    const ChecklistPanelLayout &current = layout();
    if (holdsPoint(current.menuButtonRect, point, 4))
        return {Kind::menuButton};
    if (holdsPoint(current.titleRect, point))
        return {Kind::title};
    for (const ChecklistPanelItemLayout &row : current.rows) {
        const QUuid &id = row.itemID;
        if (holdsPoint(row.disclosureRect, point))
            return {Kind::disclosure, id};
        // A completed row answers with its box before its buttons, an open one after them.
        if (row.isChecked && holdsPoint(row.boxRect, point, 4))
            return {Kind::box, id};
        if (holdsPoint(row.minusButtonRect, point, 3))
            return {Kind::minusButton, id};
        if (holdsPoint(row.plusButtonRect, point, 3))
            return {Kind::plusButton, id};
        if (holdsPoint(row.itemMenuButtonRect, point, 4))
            return {Kind::itemMenuButton, id};
        if (holdsPoint(row.reminderBadgeRect, point, 3))
            return {Kind::itemReminderBadge, id};
        if (holdsPoint(row.boxRect, point, 4))
            return {Kind::box, id};
        // The text target takes the full height of the row and ends 2 before the first control on
        // its right. With text from 30 and a minus button at 200 it is 168 wide; the lower bound
        // of 0 covers a row whose controls reach its text.
        const double right =
            (row.minusButtonRect ? row.minusButtonRect->minX() : row.itemMenuButtonRect.minX()) - 2;
        const Rect text{row.textRect.minX(), row.rowRect.minY(),
                        std::max(right - row.textRect.minX(), 0.0), row.rowRect.height()};
        if (text.contains(Point::from(point)))
            return {Kind::text, id};
    }
    if (holdsPoint(footnoteBadgeRect(), point, 4))
        return {Kind::footnoteBadge};
    if (holdsPoint(reminderBadgeRect(), point, 4))
        return {Kind::reminderBadge};
    if (holdsPoint(current.footerRect, point))
        return {Kind::footer};
    if (holdsPoint(captionRect(), point))
        return {Kind::caption};
    return {Kind::background};
}

Qt::CursorShape FloatingChecklistView::cursorForHitTarget(const HitTarget &target) const
{
    using Kind = HitTarget::Kind;
    switch (target.kind) {
    case Kind::corner: {
        // The direction comes from the handle's centre against the frame's centre rather than from
        // the corner's name.
        const Rect handle = cornerHandleRects()[cornerIndex(target.corner)];
        const Rect area = bounds();
        return FloatingResizeCursor::shape(FloatingResizeCursor::fromVector(
            true, {handle.midX(), handle.midY()}, {area.midX(), area.midY()}));
    }
    case Kind::text:
    case Kind::title:
    case Kind::caption:
    case Kind::background:
        // Item text at rest takes the arrow: a click arms editing, which starts on release.
        return Qt::ArrowCursor;
    default:
        return Qt::PointingHandCursor;
    }
}

// Takes a point in panel coordinates. No value means that it lies more than 8 outside the frame,
// for which hitTest falls back to the arrow.
std::optional<Qt::CursorShape> FloatingChecklistView::cursorAt(const QPointF &point) const
{
    if (!grownBy(bounds(), 8).contains(Point::from(point)))
        return std::nullopt;
    // Child widgets are placed in widget coordinates, so their geometry is shifted back before it
    // is compared with the point.
    const auto inPanel = [this](const QWidget &child) {
        return Rect::from(QRectF(child.geometry()).translated(-panelOrigin()));
    };
    for (const ChecklistRowTextView *view : m_itemTextViews)
        if (view->isCurrentlyEditing() && inPanel(*view).contains(Point::from(point)))
            return Qt::IBeamCursor;
    const bool editingTitle = m_titleTextView && m_titleTextView->isCurrentlyEditing();
    if (editingTitle && inPanel(*m_titleTextView).contains(Point::from(point)))
        return Qt::IBeamCursor;
    if (!editingTitle && holdsPoint(layout().titleRect, point)) {
        // The rest of the title band drags the panel.
        return holdsPoint(titleTextHitRect(), point, 4) ? Qt::IBeamCursor : Qt::OpenHandCursor;
    }
    if (m_isEditingCaption && m_captionEditor &&
        inPanel(*m_captionEditor).contains(Point::from(point)))
        return Qt::IBeamCursor;
    return cursorForHitTarget(hitTargetAt(point));
}

QRectF FloatingChecklistView::bodyRect() const
{
    return bodyRectInPanel().toQRectF().translated(panelOrigin());
}

// A text view that is not being edited does not receive the point; the panel takes it and decides
// what a press means. The cursor is set here as a side effect, only when the panel itself is the
// answer.
QWidget *FloatingChecklistView::hitTest(const QPointF &widgetPoint)
{
    const QPointF point = toPanel(widgetPoint);
    const QPoint at = widgetPoint.toPoint();
    for (ChecklistRowTextView *view : std::as_const(m_itemTextViews))
        if (view->isCurrentlyEditing() && view->geometry().contains(at))
            return view;
    if (m_titleTextView && m_titleTextView->isCurrentlyEditing() &&
        m_titleTextView->geometry().contains(at))
        return m_titleTextView;
    if (m_isEditingCaption && m_captionEditor && m_captionEditor->geometry().contains(at))
        return m_captionEditor;
    // A selected panel's handles reach out of its frame; elsewhere the margin lets presses
    // through.
    if (!resizeCornerAt(point) && !bounds().contains(Point::from(point)))
        return nullptr;
    setCursor(cursorAt(point).value_or(Qt::ArrowCursor));
    return this;
}
