#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

class QTextBlock;
class QTextDocument;

// Where each block of a code document starts in its logical lines. A block is one line plus
// the line breaks QTextDocument keeps inside it (U+2028, U+0085); those are counted per block
// when an edit touches the block, and the running sum of them is redone from the first
// changed block on, so numbering a line or counting them all never reads the whole text.
// It follows the document's edits from its own construction on: whoever reads it in a
// contentsChange handler must connect after it.
class LogicalLineIndex : public QObject
{
public:
    explicit LogicalLineIndex(QTextDocument *document);

    // Lines of the whole text: 1 when it is empty.
    qint64 lineCount() const;
    // Lines that start before the block.
    qint64 linesBefore(const QTextBlock &block) const;
    // Line breaks inside the block's text.
    static int breaksInside(const QTextBlock &block);

private:
    void rebuild();
    void followEdit(int position, int removed, int added);
    void resum(qsizetype fromBlock);

    QTextDocument *m_document;
    QList<int> m_breaks;       // of each block
    QList<qint64> m_breaksBefore; // sum of the breaks in the blocks before each
};
