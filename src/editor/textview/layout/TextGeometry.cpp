/*
 * Maps text ranges to viewport rects and viewport points to characters, reading the blocks and
 * lines of the document layout. Both range queries go through lineRects(), which trims white space
 * or keeps it; the selection test builds on the kept form. Scroll bar values link the two
 * coordinate systems: subtracted for rects, added for points.
 */
#include "editor/textview/layout/TextGeometry.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/SelectionMenuStates.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>
#include <algorithm>

namespace {

// Looks at one UTF-16 unit at a time, so half of a surrogate pair is never taken for white space.
bool isLineEndTrimmable(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

} // namespace

TextGeometry::TextGeometry(MirvoTextView &view) : m_view(view) {}

TextGeometry &TextGeometry::of(const MirvoTextView &view)
{
    return view.textGeometry();
}

QList<QRectF> TextGeometry::trimmedLineRects(const TextRange &range) const
{
    // Compares the length with what remains after the location, so no sum can overflow: with 10
    // characters, location 8 and length 3, 3 exceeds 2 and the list is empty.
    if (range.length < 1 || range.location < 0 ||
        range.length > m_view.textLength() - range.location)
        return {};
    return lineRects(range, LineEnds::trimmed);
}

QList<QRectF> TextGeometry::rangeRects(const TextRange &range) const
{
    return lineRects(range, LineEnds::kept);
}

QList<QRectF> TextGeometry::lineRects(const TextRange &range, LineEnds ends) const
{
    const bool trimmed = ends == LineEnds::trimmed;
    // Only trimming reads the characters.
    const QString text = trimmed ? m_view.string() : QString();
    const QPointF offset(-m_view.horizontalScrollBar()->value(),
                         -m_view.verticalScrollBar()->value());
    QAbstractTextDocumentLayout *documentLayout = m_view.document()->documentLayout();
    QList<QRectF> rects;
    for (QTextBlock block = m_view.document()->findBlock(int(range.location));
         block.isValid() && block.position() < range.end(); block = block.next()) {
        // Asking for the block's rect lays a waiting block out.
        if (trimmed)
            documentLayout->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const qsizetype blockStart = block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = blockStart + line.textStart();
            // Cuts the range to this line in document positions: a line covering 120 to 150 and a
            // range from 110 to 130 leave 120 to 130.
            qsizetype from = std::max(range.location, lineStart);
            qsizetype to = std::min(range.end(), lineStart + line.textLength());
            // The text is indexed by document position, so string() has to hold one UTF-16 unit
            // per position. A line of white space alone shrinks to nothing and is skipped below.
            while (trimmed && to > from && isLineEndTrimmable(text[to - 1]))
                --to;
            while (trimmed && from < to && isLineEndTrimmable(text[from]))
                ++from;
            if (from >= to)
                continue;
            // cursorToX() takes positions within the block. In right-to-left text the range's
            // start lies to the right of its end, hence the minimum and the absolute width below.
            const double left = line.cursorToX(int(from - blockStart));
            const double right = line.cursorToX(int(to - blockStart));
            const QRectF rect(std::min(left, right), line.y(), std::abs(right - left),
                              line.height());
            if (!trimmed || rect.width() > 0)
                rects.append(rect.translated(layout->position() + offset));
        }
    }
    return rects;
}

std::optional<qsizetype> TextGeometry::characterIndexAt(const QPointF &point) const
{
    const QPointF documentPoint =
        point + QPointF(m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value());
    // The layout finds the block under the point without walking the document: this runs on
    // every pointer move.
    const int nearest = m_view.document()->documentLayout()->hitTest(documentPoint, Qt::FuzzyHit);
    // The hit test gives -1 when it finds nothing; the maximum keeps the lookup in range until the
    // check below returns.
    const QTextBlock block = m_view.document()->findBlock(std::max(nearest, 0));
    const QTextLayout *layout = block.layout();
    if (nearest < 0 || !layout)
        return std::nullopt;
    const QPointF local = documentPoint - layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The lower edge belongs to the next line: with lines of height 20 starting at 0, a point
        // at 20 falls on the second.
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        // Only the width the text really fills counts, so the blank space beside a short line
        // gives no character.
        const QRectF glyphs = line.naturalTextRect();
        if (local.x() < glyphs.left() || local.x() >= glyphs.right())
            return std::nullopt;
        // CursorOnCharacter picks the character under the point, where the default would pick the
        // nearest gap between characters.
        const int position = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        const qsizetype index = block.position() + position;
        if (position >= line.textStart() + line.textLength() || index >= m_view.textLength())
            return std::nullopt;
        return index;
    }
    return std::nullopt;
}

bool TextGeometry::eventHitsSelection(const QPointF &viewportPoint) const
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length <= 0)
        return false;
    // White space is kept here, so a point on selected spaces can hit the selection too.
    const QList<QRectF> rects = rangeRects(selection);
    return std::any_of(rects.cbegin(), rects.cend(), [&viewportPoint](const QRectF &rect) {
        return SelectionMenuStates::selectionRectHit(rect, viewportPoint);
    });
}
