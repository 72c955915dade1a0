/*
 * Tells whether a viewport point falls on selected text by testing the selection's rectangles one
 * by one; an empty selection is never hit.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/SelectionMenuStates.h"

bool MirvoTextView::eventHitsSelection(const QPointF &viewportPoint) const
{
    const TextRange selection = selectedRange();
    if (selection.length <= 0)
        return false;
    const QList<QRectF> rects = rangeRects(selection);
    return std::any_of(rects.cbegin(), rects.cend(), [&viewportPoint](const QRectF &rect) {
        return SelectionMenuStates::selectionRectHit(rect, viewportPoint);
    });
}
