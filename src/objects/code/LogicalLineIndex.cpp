/*
 * Keeps two parallel lists, the breaks inside each block and their running sum, so a block's line
 * number is its block number plus one lookup. rebuild() fills both; followEdit() then splices in
 * only the blocks an edit touched.
 */
#include "objects/code/LogicalLineIndex.h"

#include "model/codeblocks/CodeTextLineMetrics.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>

LogicalLineIndex::LogicalLineIndex(QTextDocument *document)
    : QObject(document)
    , m_document(document)
{
    // The lists must match the document before the first edit arrives, because followEdit()
    // compares its block count with theirs.
    rebuild();
    connect(document, &QTextDocument::contentsChange, this, &LogicalLineIndex::followEdit);
}

int LogicalLineIndex::breaksInside(const QTextBlock &block)
{
    return int(CodeTextLineMetrics::lineCount(block.text()) - 1);
}

qint64 LogicalLineIndex::lineCount() const
{
    if (m_breaks.isEmpty())
        return 1;
    // Two blocks with 1 and 2 inner breaks give 2 + 1 + 2 = 5 lines.
    return m_breaks.size() + m_breaksBefore.last() + m_breaks.last();
}

qint64 LogicalLineIndex::linesBefore(const QTextBlock &block) const
{
    const int number = block.blockNumber();
    // An invalid block has number -1 and gives 0.
    if (number < 0 || number >= m_breaksBefore.size())
        return 0;
    return number + m_breaksBefore[number];
}

void LogicalLineIndex::rebuild()
{
    m_breaks.clear();
    m_breaks.reserve(m_document->blockCount());
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        m_breaks.append(breaksInside(block));
    resum(0);
}

void LogicalLineIndex::followEdit(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const QTextBlock first = m_document->findBlock(position);
    // The block after an insertion is counted too: an inserted paragraph break starts it.
    const QTextBlock last = m_document->findBlock(position + added);
    const int firstNumber = first.isValid() ? first.blockNumber() : 0;
    const int lastNumber = last.isValid() ? last.blockNumber() : m_document->blockCount() - 1;
    // Maps the last touched block back to its number before the edit. Splitting block 2 of 5
    // leaves 6 blocks and touches 2 and 3, so oldLast is 3 - (6 - 5) = 2 and one old entry is
    // replaced by two.
    const int oldLast = lastNumber - (m_document->blockCount() - int(m_breaks.size()));
    // A range that doesn't fit the old list can't be spliced, so everything is counted again.
    if (!first.isValid() || oldLast < firstNumber - 1 || oldLast >= m_breaks.size()) {
        rebuild();
        return;
    }
    QList<int> changed;
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= lastNumber;
         block = block.next())
        changed.append(breaksInside(block));
    const qsizetype replaced = oldLast - firstNumber + 1;
    // A typed character keeps the blocks and their breaks: nothing after it moves.
    if (changed.size() == replaced
        && std::equal(changed.cbegin(), changed.cend(), m_breaks.cbegin() + firstNumber))
        return;
    m_breaks.remove(firstNumber, replaced);
    m_breaks.insert(firstNumber, changed.size(), 0);
    std::copy(changed.cbegin(), changed.cend(), m_breaks.begin() + firstNumber);
    resum(firstNumber);
}

void LogicalLineIndex::resum(qsizetype fromBlock)
{
    const qsizetype count = m_breaks.size();
    m_breaksBefore.resize(count);
    // Each sum builds on the one before it, so entries below fromBlock must already be right.
    for (qsizetype i = fromBlock; i < count; ++i)
        m_breaksBefore[i] = i == 0 ? 0 : m_breaksBefore[i - 1] + m_breaks[i - 1];
}
