/*
 * Finds the viewport rectangles that a text range covers, one for each laid-out line, without the
 * whitespace at the ends of each piece. Positions are document offsets, which serve both as
 * indexes into string() and, less the block's start, as positions in its layout.
 */
#include "editor/textview/MirvoTextView.h"

#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>

namespace {

// Half of a surrogate pair is no character by itself, so it is not tested as whitespace.
bool isLineEndTrimmable(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

} // namespace

QList<QRectF> MirvoTextView::trimmedLineRects(const TextRange &range) const
{
    // Subtracting, rather than adding location and length, keeps a huge length from overflowing.
    if (range.length < 1 || range.location < 0 || range.length > textLength() - range.location)
        return {};
    const QString text = string();
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QAbstractTextDocumentLayout *documentLayout = document()->documentLayout();
    QList<QRectF> rects;
    for (QTextBlock block = document()->findBlock(int(range.location));
         block.isValid() && block.position() < range.end(); block = block.next()) {
        // Asking for the block's rect lays a waiting block out.
        documentLayout->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const qsizetype blockStart = block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = blockStart + line.textStart();
            qsizetype from = std::max(range.location, lineStart);
            qsizetype to = std::min(range.end(), lineStart + line.textLength());
            // For "ab cd " and the range 2 to 6, the end moves back to 5 and the start on to 3,
            // leaving "cd". A piece of whitespace alone shrinks to nothing and is skipped.
            while (to > from && isLineEndTrimmable(text[to - 1]))
                --to;
            while (from < to && isLineEndTrimmable(text[from]))
                ++from;
            if (from >= to)
                continue;
            // In right-to-left text the later position lies further left, so the edges are sorted
            // below.
            const double left = line.cursorToX(int(from - blockStart));
            const double right = line.cursorToX(int(to - blockStart));
            const QRectF rect(std::min(left, right), line.y(), std::abs(right - left),
                              line.height());
            if (rect.width() > 0)
                rects.append(rect.translated(layout->position() + offset));
        }
    }
    return rects;
}
