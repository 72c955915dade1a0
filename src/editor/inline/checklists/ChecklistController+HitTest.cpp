/*
 * Finds which checklist character lies under a viewport point and which part of it was hit.
 * markerAt goes from the point to a character and its box, and hitTest then works in coordinates
 * local to that box. The rows come from the last layout computed, so nothing is laid out here and
 * a checklist without one is plain background.
 */
#include "editor/inline/checklists/ChecklistController.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/HalfOpenRect.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextGeometry.h"

std::optional<ChecklistController::Marker> ChecklistController::markerAt(const QPointF &point) const
{
    const std::optional<qsizetype> index = m_view.textGeometry().characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const std::optional<QUuid> id = checklistID(TextFormats::formatAt(*m_view.document(), *index));
    const std::optional<QRectF> box =
        id ? m_view.inlineItems().inlineItemBox(*index) : std::nullopt;
    // The index alone is not a hit: the point must also lie inside the character's own box.
    if (!box || !halfOpenContains(*box, point))
        return std::nullopt;
    return Marker{*id, *index, *box};
}

std::optional<ChecklistController::Marker>
ChecklistController::marker(const QUuid &checklistID) const
{
    const QList<qsizetype> positions = characterPositions(checklistID);
    const std::optional<QRectF> box =
        positions.isEmpty() ? std::nullopt : m_view.inlineItems().inlineItemBox(positions.first());
    if (!box)
        return std::nullopt;
    return Marker{checklistID, positions.first(), *box};
}

ChecklistController::HitTarget ChecklistController::hitTest(const QPointF &point,
                                                            const Marker &marker) const
{
    const QPointF local = point - marker.rect.topLeft();
    // A square in the bottom right corner: in a 300 by 100 marker it starts at (278, 78). It is
    // tested before the rows, so on a selected checklist the grip wins where they overlap.
    const QRectF handle(marker.rect.width() - resizeHandleSide,
                        marker.rect.height() - resizeHandleSide, resizeHandleSide,
                        resizeHandleSide);
    if (m_selectedID == marker.checklistID && halfOpenContains(handle, local))
        return {HitKind::ResizeHandle, {}, {}};
    const ChecklistLayout *layout = cachedLayout(marker.checklistID);
    if (!layout)
        return {};
    for (const ChecklistItemLayout &row : layout->rows) {
        const QRectF circle = row.circleRect.adjusted(-circleHitOutset, -circleHitOutset,
                                                      circleHitOutset, circleHitOutset);
        if (halfOpenContains(circle, local))
            return {HitKind::Circle, row.itemID, {}};
        // The full height of the row counts as text, not just the height of the text itself.
        const QRectF text(row.textRect.left(), row.rowTopY, row.textRect.width(), row.rowHeight);
        if (halfOpenContains(text, local))
            return {HitKind::Text, row.itemID, text};
    }
    return {};
}
