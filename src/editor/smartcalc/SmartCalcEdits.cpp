/*
 * Makes programmatic edits pass the same checks and notices as typed ones, and can bundle several
 * into one document change. replaceAsEdit does the single replacement and reports the touched
 * range to noteEditedBlocks. Inside editAsOne those reports gather in m_oneEdit and become a hint
 * to the layout, which has to arrive before the outer edit block closes.
 */
#include "editor/smartcalc/SmartCalcEdits.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/layout/NoteDocumentLayout.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <algorithm>

namespace {

// Each boundary past the start closes one cluster, and the finder returns -1 at the end. A
// two-unit emoji has its only boundary at 2 and counts as 1; empty text counts as 0.
qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

SmartCalcEdits::SmartCalcEdits(MirvoTextView &view) : m_view(view) {}

bool SmartCalcEdits::smartCalcFitsLengthLimit(const QString &text, const TextRange &range) const
{
    const qsizetype length = m_view.textLength();
    if (range.location < 0 || range.length < 0 || range.end() > length)
        return false;
    // A text never has more clusters than UTF-16 units, so fitting by units settles it without
    // walking the note. Replacing 5 units by 8 in a note of 100 tests 103.
    if (length - range.length + text.size() <= MirvoTextView::characterLimit)
        return true;
    const QString whole = m_view.string();
    const qsizetype characters =
        characterCount(whole) -
        characterCount(QStringView(whole).mid(range.location, range.length)) + characterCount(text);
    return characters <= MirvoTextView::characterLimit;
}

bool SmartCalcEdits::replaceAsEdit(const TextRange &range,
                                   const QList<std::pair<QString, QTextCharFormat>> &pieces,
                                   bool report)
{
    if (range.location < 0 || range.length < 0 || range.end() > m_view.textLength())
        return false;
    qsizetype inserted = 0;
    for (const auto &[text, format] : pieces)
        inserted += text.size();
    // Asked before the document is touched, so a refusal leaves the text as it was.
    if (!m_view.shouldChangeText(range, inserted))
        return false;
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        if (pieces.isEmpty())
            cursor.removeSelectedText();
        // The first insertion replaces the selection and the later ones follow at the cursor.
        // Pieces "= " and "12" over a range at 4 insert 4 units, noted below as location 4, length
        // 4.
        for (const auto &[text, format] : pieces)
            cursor.insertText(text, format);
        cursor.endEditBlock();
    }
    noteEditedBlocks({range.location, inserted});
    if (report)
        m_view.didChangeText();
    return true;
}

void SmartCalcEdits::editAsOne(const std::function<void()> &edits)
{
    QTextDocument *document = m_view.document();
    const MirvoTextView::CommandChange change(m_view);
    QTextCursor cursor(document);
    // Edit blocks nest, so those opened by replaceAsEdit close into this one and the document
    // reports its change at the last endEditBlock.
    cursor.beginEditBlock();
    m_oneEdit = OneEdit{document->blockCount(), {}};
    edits();
    QList<int> blocks = std::move(m_oneEdit->blocks);
    const bool sameCount = m_oneEdit->blockCount == document->blockCount();
    m_oneEdit.reset();
    NoteDocumentLayout *layout = m_view.noteLayout();
    if (layout && sameCount && !blocks.isEmpty()) {
        std::sort(blocks.begin(), blocks.end());
        blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
        layout->expectChangeOnlyIn(std::move(blocks));
    }
    cursor.endEditBlock();
    // Edits that changed nothing report no change: a later one is not taken for theirs.
    if (layout)
        layout->expectChangeOnlyIn({});
}

void SmartCalcEdits::noteEditedBlocks(const TextRange &range)
{
    if (!m_oneEdit)
        return;
    QTextDocument *document = m_view.document();
    // A line break made or taken away moves the numbers: no blocks are named then.
    if (m_oneEdit->blockCount != document->blockCount()) {
        // No document has -1 blocks, so the mismatch sticks: going from 10 blocks to 11 and back
        // to 10 still gives the layout no hint.
        m_oneEdit->blockCount = -1;
        return;
    }
    const int last = document->findBlock(int(range.end())).blockNumber();
    for (int block = document->findBlock(int(range.location)).blockNumber(); block <= last; ++block)
        m_oneEdit->blocks.append(block);
}
