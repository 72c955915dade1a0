/*
 * Fills a document from an AttributedText in slices, so that a long text can be loaded in several
 * steps. The constructor empties the document, then appendSlice() is called until it returns true.
 * m_position and m_run carry the place in the text and its run from one slice to the next, and the
 * cursor keeps the place in the document. Undo recording is off while either of them changes the
 * document.
 */
#include "model/richtext/TextDocumentLoad.h"

#include "model/richtext/TextDocumentBridge.h"
#include "model/richtext/TextFormatMapping.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QTextDocument>

namespace {

// How far past its budget a slice goes looking for the end of a paragraph.
constexpr qsizetype paragraphReach = 4'096;

} // namespace

TextDocumentLoad::TextDocumentLoad(QTextDocument &document, AttributedText text)
    : m_text(std::move(text)), m_cursor(&document)
{
    const bool recordsUndo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    document.setUndoRedoEnabled(recordsUndo);
    // Taken again after clear(), so that loading starts in the emptied document's first block.
    m_cursor = QTextCursor(&document);
}

bool TextDocumentLoad::isFinished() const
{
    // A cursor becomes null when its document is destroyed; counting that as finished stops
    // appendSlice() before it uses the document.
    return m_cursor.isNull() || m_position >= m_text.length();
}

bool TextDocumentLoad::appendSlice(qsizetype budget)
{
    if (isFinished())
        return true;
    QTextDocument &document = *m_cursor.document();
    // Recording each paragraph of the load as an undo item would only cost time and memory:
    // the history of the replaced text ends anyway.
    const bool recordsUndo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // Runs on leaving the function, after endEditBlock(), so the edit block closes before
    // recording is switched back on.
    const auto restore =
        qScopeGuard([&document, recordsUndo] { document.setUndoRedoEnabled(recordsUndo); });
    m_cursor.beginEditBlock();
    const auto paragraphAt = [this](qsizetype index) {
        return m_text.attributesAt(index).filtered(AttributeScope::Paragraph);
    };
    // An emptied document still has one block, so the first paragraph formats that block instead
    // of inserting another.
    if (m_position == 0) {
        m_cursor.setBlockFormat(TextFormatMapping::blockFormat(paragraphAt(0)));
        m_cursor.setBlockCharFormat(TextFormatMapping::charFormat(m_text.attributesAt(0)));
    }
    const QString &characters = m_text.text();
    // A budget of 0 still moves on by one character. At position 0 of a long text, a budget of
    // 1,000 gives wanted 1,000 and hardEnd 5,096: the slice ends after a separator at 999 or
    // later, at the end of a run that reaches 1,000, or near 5,096.
    const qsizetype wanted = std::min(m_text.length(), m_position + std::max<qsizetype>(budget, 1));
    const qsizetype hardEnd = std::min(m_text.length(), wanted + paragraphReach);
    const QList<AttributeRun> &runs = m_text.runs();
    while (m_run < runs.size() && m_position < wanted) {
        const AttributeRun &run = runs.at(m_run);
        const QTextCharFormat format = TextFormatMapping::charFormat(run.attributes);
        qsizetype from = m_position;
        qsizetype i = m_position;
        bool cut = false;
        for (; i < run.end(); ++i) {
            const QChar c = characters.at(i);
            const TextAttachment *attached =
                c == AttributedText::attachmentCharacter ? m_text.attachmentAt(i) : nullptr;
            if (c != AttributedText::paragraphSeparator && !attached) {
                // No paragraph end near: the slice ends between two characters, never inside
                // a surrogate pair.
                if (i >= hardEnd && !c.isLowSurrogate()) {
                    cut = true;
                    break;
                }
                continue;
            }
            // Text waiting before the separator or attachment goes in first, to keep the order.
            m_cursor.insertText(characters.mid(from, i - from), format);
            if (attached) {
                m_cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                    TextDocumentBridge::attachmentFormat(document, *attached,
                                                                         run.attributes)
                                        .toCharFormat());
            } else {
                // The next block takes its paragraph from its first character, if it has one.
                const TextAttributes next =
                    i + 1 < m_text.length() ? paragraphAt(i + 1) : paragraphAt(i);
                // The separator's character format is given to the new block, where content()
                // reads it back.
                m_cursor.insertBlock(TextFormatMapping::blockFormat(next), format);
            }
            from = i + 1;
            if (from >= wanted && c == AttributedText::paragraphSeparator) {
                // Steps past the separator just inserted, or the next slice would insert it again;
                // the text left to insert below is then empty.
                ++i;
                cut = true;
                break;
            }
        }
        m_cursor.insertText(characters.mid(from, i - from), format);
        m_position = i;
        if (cut)
            break;
        ++m_run;
    }
    // A cut on a run's last character skips the step inside the loop, so m_run moves on here to
    // the run that holds m_position.
    if (m_run < runs.size() && m_position >= runs.at(m_run).end())
        ++m_run;
    m_cursor.endEditBlock();
    return isFinished();
}
