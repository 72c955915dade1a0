/*
 * Keeps one height and width per text block, and the running sum of the heights as each block's
 * top, in step with the document. An edit reaches documentChanged, which lays out the touched
 * blocks again, splices their metrics into m_blocks and lets restack renew the tops from there.
 * Painting and hit-testing then search m_tops to get from a y to a block, and use the block's own
 * QTextLayout for the lines within it. m_blocks and m_tops must have one entry per block, in block
 * order, whenever they are read.
 */
#include "objects/code/editor/CodeDocumentLayout.h"

#include "model/values/AssignIfChanged.h"

#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <algorithm>

namespace {

// The width an unwrapped line is laid out in: far wider than any text, short of the layout's
// fixed-point limit.
constexpr double unwrappedLineWidth = 4e6;

// Turns selections in document positions into ranges relative to the block, cut to its length,
// which counts the closing separator. For a block at 10 with length 6, a selection from 8 to 13
// becomes -2 to 3 and is cut to start 0, length 3.
QList<QTextLayout::FormatRange> selectionsIn(const QTextBlock &block,
                                             const QList<QAbstractTextDocumentLayout::Selection> &selections)
{
    QList<QTextLayout::FormatRange> ranges;
    const int start = block.position();
    const int length = block.length();
    for (const QAbstractTextDocumentLayout::Selection &selection : selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = selection.cursor.selectionEnd() - start;
        if (from < length && to > 0 && to > from) {
            const int clampedFrom = std::max(0, from);
            ranges.append({clampedFrom, std::min(to, length) - clampedFrom, selection.format});
        } else if (!selection.cursor.hasSelection()
                   && selection.format.hasProperty(QTextFormat::FullWidthSelection)
                   && block.contains(selection.cursor.position())) {
            // A full-width selection needs only a position to name its line.
            const QTextLine line = block.layout()->lineForTextPosition(selection.cursor.position() - start);
            int lineLength = line.textLength();
            if (line.textStart() + lineLength == length - 1)
                ++lineLength; // with the line break
            ranges.append({line.textStart(), lineLength, selection.format});
        }
    }
    return ranges;
}

} // namespace

CodeDocumentLayout::CodeDocumentLayout(QTextDocument *document)
    : QAbstractTextDocumentLayout(document)
{
    // Read by the text edit: the caret's width, and that unwrapped text needs no page width.
    setProperty("cursorWidth", 1);
    setProperty("contentHasAlignment", false);
    layoutAll();
}

double CodeDocumentLayout::margin() const
{
    return document()->documentMargin();
}

// 0 means no wrapping, and callers test for it. A page of 300 with a margin of 4 gives 292; a page
// with no width, or none left between the margins, gives 0.
double CodeDocumentLayout::lineWidth() const
{
    const double page = document()->pageSize().width();
    return page > 0 ? std::max(0.0, page - 2 * margin()) : 0;
}

// Lays the block's lines out from 0 downwards, relative to the block's own top, so a block that
// only moves needs no new layout. The method is const, yet it rewrites the layout held by the
// document.
CodeDocumentLayout::BlockMetrics CodeDocumentLayout::layoutBlock(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    const double width = lineWidth();
    QTextOption option = document()->defaultTextOption();
    if (width <= 0)
        option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    BlockMetrics metrics;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width > 0 ? width : unwrappedLineWidth);
        line.setPosition(QPointF(0, metrics.height));
        metrics.height += line.height();
        metrics.width = std::max(metrics.width, line.naturalTextWidth());
    }
    layout->endLayout();
    // QTextBlock is a handle to shared data, so the temporary copy sets the line count of the
    // block itself, which the const reference can't do.
    QTextBlock(block).setLineCount(layout->lineCount());
    return metrics;
}

void CodeDocumentLayout::layoutAll()
{
    m_blocks.clear();
    m_blocks.reserve(document()->blockCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        m_blocks.append(layoutBlock(block));
    restack(0);
}

// The entries before fromBlock must still be right, as each top builds on the one above. Heights
// 18, 36 and 18 give the tops 0, 18 and 54 and a total of 72. The widest line is sought over all
// blocks again, because the block that held it may have shrunk or gone.
void CodeDocumentLayout::restack(int fromBlock)
{
    const qsizetype count = m_blocks.size();
    m_tops.resize(count);
    for (qsizetype i = fromBlock; i < count; ++i)
        m_tops[i] = i == 0 ? 0 : m_tops[i - 1] + m_blocks[i - 1].height;
    m_height = count == 0 ? 0 : m_tops.last() + m_blocks.last().height;
    m_widest = 0;
    for (const BlockMetrics &block : std::as_const(m_blocks))
        m_widest = std::max(m_widest, block.width);
}

void CodeDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved);
    QTextDocument *doc = document();
    const QTextBlock first = doc->findBlock(from);
    // The block after an insertion is laid out too: an inserted line break starts it.
    const QTextBlock last = doc->findBlock(from + charsAdded);
    const int firstNumber = first.isValid() ? first.blockNumber() : 0;
    const int lastNumber = last.isValid() ? last.blockNumber() : doc->blockCount() - 1;
    // Positive when blocks were added, negative when some went. A line break typed in block 2 of 5
    // gives last 3, added 1 and oldLast 2: one old entry is replaced by two. Joining blocks 2 and
    // 3 of 5 gives last 2, added -1 and oldLast 3: two entries become one.
    const int added = doc->blockCount() - int(m_blocks.size());
    const int oldLast = lastNumber - added;
    const double oldHeight = m_height;
    // oldLast may be firstNumber - 1, which removes nothing and only inserts. Beyond these bounds
    // the old entries can't be matched to the change, so everything is laid out anew.
    if (!first.isValid() || oldLast < firstNumber - 1 || oldLast >= m_blocks.size()) {
        layoutAll();
    } else {
        QList<BlockMetrics> changed;
        for (QTextBlock block = first; block.isValid() && block.blockNumber() <= lastNumber;
             block = block.next())
            changed.append(layoutBlock(block));
        m_blocks.remove(firstNumber, oldLast - firstNumber + 1);
        m_blocks.insert(firstNumber, changed.size(), BlockMetrics{});
        std::copy(changed.cbegin(), changed.cend(), m_blocks.begin() + firstNumber);
        restack(firstNumber);
    }
    const double top = margin() + (firstNumber < m_tops.size() ? m_tops[firstNumber] : 0);
    // With the total height unchanged only the changed blocks are repainted. Otherwise everything
    // below has moved, and the taller of the old and new heights also covers the space a shorter
    // text leaves behind.
    const double bottom = m_height == oldHeight && lastNumber < m_tops.size()
                              ? margin() + m_tops[lastNumber] + m_blocks[lastNumber].height
                              : margin() + std::max(m_height, oldHeight);
    Q_EMIT update(QRectF(0, top, unwrappedLineWidth, bottom - top));
    const QSizeF size = documentSize();
    if (assignIfChanged(m_reportedSize, size))
        Q_EMIT documentSizeChanged(size);
}

QSizeF CodeDocumentLayout::documentSize() const
{
    const double width = lineWidth() > 0 ? document()->pageSize().width() : m_widest + 2 * margin();
    return {width, m_height + 2 * margin()};
}

QRectF CodeDocumentLayout::frameBoundingRect(QTextFrame *frame) const
{
    if (frame != document()->rootFrame())
        return {};
    return {QPointF(0, 0), documentSize()};
}

QRectF CodeDocumentLayout::blockRect(int number) const
{
    if (number < 0 || number >= m_blocks.size())
        return {};
    const double width = lineWidth() > 0 ? lineWidth() : m_blocks[number].width;
    return {margin(), margin() + m_tops[number], width, m_blocks[number].height};
}

QRectF CodeDocumentLayout::blockBoundingRect(const QTextBlock &block) const
{
    return block.isValid() && block.document() == document() ? blockRect(block.blockNumber()) : QRectF();
}

// Finds the first top greater than y and steps back one. With tops 0, 18 and 54, y = 20 gives
// block 1, y = -5 gives block 0 and y = 500 gives block 2.
int CodeDocumentLayout::blockAt(double y) const
{
    const auto after = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
    return int(std::max<qsizetype>(0, after - m_tops.cbegin() - 1));
}

int CodeDocumentLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    if (m_blocks.isEmpty())
        return -1;
    const int number = blockAt(point.y() - margin());
    const QTextBlock block = document()->findBlockByNumber(number);
    const QTextLayout *layout = block.layout();
    if (!block.isValid() || layout->lineCount() == 0)
        return -1;
    const QPointF local = point - blockRect(number).topLeft();
    QTextLine line = layout->lineAt(0);
    // Picks the last line that starts at or above the point, so a point below the text falls to
    // the final line.
    for (int i = 1; i < layout->lineCount() && layout->lineAt(i).y() <= local.y(); ++i)
        line = layout->lineAt(i);
    // An exact hit must lie on the text itself; a fuzzy one takes the nearest place in the line.
    if (accuracy == Qt::ExactHit) {
        const QRectF text(line.x(), line.y(), line.naturalTextWidth(), line.height());
        if (!text.contains(local))
            return -1;
    }
    return block.position() + line.xToCursor(local.x());
}

void CodeDocumentLayout::drawBlock(QPainter *painter, const PaintContext &context, const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    const QPointF offset = blockRect(block.blockNumber()).topLeft();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->draw(painter, offset, selectionsIn(block, context.selections), context.clip);
    const int caret = context.cursorPosition;
    const bool caretHere = block.contains(caret)
                           || (caret < -1 && !layout->preeditAreaText().isEmpty());
    if (!caretHere)
        return;
    // Below -1 the caret is inside the input method's composition.
    const int relative = caret < -1 ? layout->preeditAreaPosition() - (caret + 2) : caret - block.position();
    painter->setPen(context.palette.color(QPalette::Text));
    layout->drawCursor(painter, offset, relative, property("cursorWidth").toInt());
}

void CodeDocumentLayout::draw(QPainter *painter, const PaintContext &context)
{
    if (m_blocks.isEmpty())
        return;
    // Without a clip the whole document is drawn.
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    const int last = blockAt(clip.bottom() - margin());
    for (QTextBlock block = document()->findBlockByNumber(blockAt(clip.top() - margin()));
         block.isValid() && block.blockNumber() <= last; block = block.next())
        drawBlock(painter, context, block);
}
