#include "editor/MirvoTextView.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QScrollArea>
#include <cmath>

bool MirvoTextView::scrollGuardAllowsScrolling() const
{
    return !(m_suppressScrollToVisibleUntil > systemUptime()) || m_inUserMouseEvent;
}

void MirvoTextView::scrollRangeToVisible(const TextRange &range)
{
    QScrollArea *area = enclosingScrollArea();
    if (!area || !scrollGuardAllowsScrolling())
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(std::clamp<qsizetype>(range.end(), 0, textLength())));
    const QRect end = cursorRect(cursor);
    cursor.setPosition(int(std::clamp<qsizetype>(range.location, 0, textLength())));
    const QRect target = cursorRect(cursor).united(end);
    // Keep the bottom inset of the text free below the caret, and the title band above it.
    const int below = int(m_textContainerInset.height());
    const int above = int(std::ceil(titleBand() ? m_embeddedTitleHeight : 0));
    const QRect padded = target.adjusted(0, -above, 0, below);
    area->ensureVisible(padded.center().x(), padded.center().y(), 0, padded.height() / 2);
}

void MirvoTextView::scrollViewportRectToVisible(const QRectF &rect)
{
    QScrollArea *area = enclosingScrollArea();
    if (!area)
        return;
    // The far corner first, then the near one: a rectangle taller than the view shows its top.
    for (const QPointF corner : {rect.bottomRight(), rect.topLeft()}) {
        const QPoint point = viewport()->mapTo(
            area->widget(), QPoint(int(std::ceil(corner.x())), int(std::ceil(corner.y()))));
        area->ensureVisible(point.x(), point.y(), 0, 0);
    }
}
