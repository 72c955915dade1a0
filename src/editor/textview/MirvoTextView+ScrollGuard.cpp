#include "editor/textview/MirvoTextView.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

bool MirvoTextView::scrollGuardAllowsScrolling() const
{
    // An uptime equal to the stored one is already unguarded.
    return !(m_suppressScrollToVisibleUntil > systemUptime()) || m_inUserMouseEvent;
}

bool MirvoTextView::scrollRectToVisible(const QRectF &rect)
{
    QScrollArea *area = enclosingScrollArea();
    if (!area || !area->widget() || !scrollGuardAllowsScrolling())
        return false;
    const QRect target = rect.toAlignedRect();
    const QPoint centre = mapTo(area->widget(), target.center());
    const QPoint before(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    area->ensureVisible(centre.x(), centre.y(), target.width() / 2, target.height() / 2);
    return before !=
           QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void MirvoTextView::scrollRangeToVisible(const TextRange &range)
{
    if (!scrollGuardAllowsScrolling() || !enclosingScrollArea())
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(std::clamp<qsizetype>(range.end(), 0, textLength())));
    const QRect end = cursorRect(cursor);
    cursor.setPosition(int(std::clamp<qsizetype>(range.location, 0, textLength())));
    const QRect target =
        cursorRect(cursor).united(end).translated(viewport()->mapTo(this, QPoint(0, 0)));
    // Keep the bottom inset of the text free below the caret, and the title band above it.
    const int below = int(m_textContainerInset.height());
    const int above = int(std::ceil(titleBand() ? m_embeddedTitleHeight : 0));
    QRect shown = target.adjusted(0, -above, 0, below);
    // The first line brings the top inset with it, so the start of the note shows whole.
    const QTextLayout *firstLayout = cursor.block().layout();
    if (cursor.blockNumber() == 0 && firstLayout &&
        firstLayout->lineForTextPosition(cursor.positionInBlock()).lineNumber() == 0)
        shown.setTop(0);
    scrollRectToVisible(QRectF(shown));
}

void MirvoTextView::scrollCaretToVisible()
{
    scrollRangeToVisible(TextRange{textCursor().position(), 0});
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
