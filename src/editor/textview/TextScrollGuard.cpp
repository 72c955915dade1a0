#include "editor/textview/TextScrollGuard.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/EmbeddedTitleBand.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

TextScrollGuard::TextScrollGuard(MirvoTextView &view) : m_view(view) {}

TextScrollGuard &TextScrollGuard::of(const MirvoTextView &view)
{
    return view.scrollGuard();
}

bool TextScrollGuard::scrollGuardAllowsScrolling() const
{
    // An uptime equal to the stored one is already unguarded.
    return !(m_suppressScrollToVisibleUntil > m_view.systemUptime()) || m_inUserMouseEvent;
}

bool TextScrollGuard::scrollRectToVisible(const QRectF &rect)
{
    QScrollArea *area = m_view.enclosingScrollArea();
    if (!area || !area->widget() || !scrollGuardAllowsScrolling())
        return false;
    const QRect target = rect.toAlignedRect();
    const QPoint centre = m_view.mapTo(area->widget(), target.center());
    const QPoint before(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    area->ensureVisible(centre.x(), centre.y(), target.width() / 2, target.height() / 2);
    return before !=
           QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void TextScrollGuard::scrollRangeToVisible(const TextRange &range)
{
    if (!scrollGuardAllowsScrolling() || !m_view.enclosingScrollArea())
        return;
    QTextCursor cursor = m_view.textCursor();
    cursor.setPosition(int(std::clamp<qsizetype>(range.end(), 0, m_view.textLength())));
    const QRect end = m_view.cursorRect(cursor);
    cursor.setPosition(int(std::clamp<qsizetype>(range.location, 0, m_view.textLength())));
    const QRect target = m_view.cursorRect(cursor).united(end).translated(
        m_view.viewport()->mapTo(&m_view, QPoint(0, 0)));
    // Keep the bottom inset of the text free below the caret, and the title band above it.
    const int below = int(m_view.textContainerInset().height());
    const int above =
        int(std::ceil(m_view.embeddedTitleBand().rect() ? m_view.embeddedTitleBand().height() : 0));
    QRect shown = target.adjusted(0, -above, 0, below);
    // The first line brings the top inset with it, so the start of the note shows whole.
    const QTextLayout *firstLayout = cursor.block().layout();
    if (cursor.blockNumber() == 0 && firstLayout &&
        firstLayout->lineForTextPosition(cursor.positionInBlock()).lineNumber() == 0)
        shown.setTop(0);
    scrollRectToVisible(QRectF(shown));
}

void TextScrollGuard::scrollCaretToVisible()
{
    scrollRangeToVisible(TextRange{m_view.textCursor().position(), 0});
}

void TextScrollGuard::scrollViewportRectToVisible(const QRectF &rect)
{
    QScrollArea *area = m_view.enclosingScrollArea();
    if (!area)
        return;
    // The far corner first, then the near one: a rectangle taller than the view shows its top.
    for (const QPointF corner : {rect.bottomRight(), rect.topLeft()}) {
        const QPoint point = m_view.viewport()->mapTo(
            area->widget(), QPoint(int(std::ceil(corner.x())), int(std::ceil(corner.y()))));
        area->ensureVisible(point.x(), point.y(), 0, 0);
    }
}
