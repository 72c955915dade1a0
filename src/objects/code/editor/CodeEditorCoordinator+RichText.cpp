/*
 * Moves a text block's formatted content between the bridge's RTF data and the view's document.
 * Loading fills the document from the data; persisting writes the plain words and the RTF back
 * through the bridge's setters. m_lastRichData remembers the bytes last loaded or written, so that
 * configure can tell data it already shows from new data. m_loadingText is raised while code
 * changes the document, which keeps textChanged from storing those changes as edits.
 */
#include "objects/code/editor/CodeEditorCoordinator.h"

#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeColors.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/editor/CodeEditorLineBreaks.h"
#include "objects/code/editor/TextBlockRuns.h"

#include <QtGui/QTextBlockFormat>

void EditableCodeTextBridge::Coordinator::loadRichText(const QString &code)
{
    if (!m_textView)
        return;
    CodeGutterTextView &view = *m_textView;
    QTextDocument &document = *view.document();
    const std::optional<QByteArray> &data = m_parent.richData;
    // Unreadable rich text counts as none: the plain text shows, and the next write replaces it.
    // So does rich text whose words are not the block's, which an edit would otherwise lose.
    const auto read = data ? std::optional(RtfReader::read(*data)) : std::nullopt;
    const bool readable = read && *read
                          && CodeEditorLineBreaks::normalized((*read)->text.text())
                                 == CodeEditorLineBreaks::normalized(code);
    m_loadingText = true;
    if (readable) {
        TextDocumentBridge::setContent(document, (*read)->text);
        TextBlockRuns::followEditorDefaults(document, m_parent.font,
                                            TextBlockRuns::baseColor(m_parent.richBaseColorHex));
    } else {
        view.setPlainText(CodeEditorLineBreaks::normalized(code));
    }
    // Kept even when the data couldn't be used; otherwise configure would see a difference each
    // time and load the same bytes again.
    m_lastRichData = data;
    CodeEditorLineBreaks::spaceLines(document);
    CodeTextBridgeCoordinator::applyListIndents(&document, m_parent.font, QTextBlockFormat());
    // Undo must not reach back past the load into the earlier content.
    document.clearUndoRedoStacks();
    view.setCurrentCharFormat(QTextCharFormat());
    m_loadingText = false;
    // The selection slot skips its work during a load, so the toolbar's state is brought up to
    // date here.
    if (m_parent.matchCoordinator)
        m_parent.matchCoordinator->refreshActiveFormatting();
}

void EditableCodeTextBridge::Coordinator::retintHighlights(const QColor &fittedText,
                                                           const QColor &fittedPaper)
{
    CodeTextBridgeCoordinator *toolbar = m_parent.matchCoordinator;
    if (!m_textView || !toolbar)
        return;
    // The highlights were fitted to these very colours already.
    if (codeColorsEqual(fittedText, m_parent.textColor) &&
        codeColorsEqual(fittedPaper, m_parent.surfaceColor))
        return;
    // Not an edit of the user's: stored once, below.
    m_loadingText = true;
    const bool retinted = toolbar->retintHighlightsForPaper();
    m_loadingText = false;
    if (retinted)
        persistRichText();
}

void EditableCodeTextBridge::Coordinator::persistRichText()
{
    if (!m_textView || !m_richTextMode)
        return;
    const QTextDocument &document = *m_textView->document();
    const QString text = TextDocumentBridge::plainText(document);
    if (m_parent.setCode)
        m_parent.setCode(text);
    std::optional<QByteArray> data;
    // Empty text, or text without formatting of its own, is stored with no rich data, and so is a
    // failed write that returns no bytes.
    if (!text.isEmpty() && TextBlockRuns::hasOwnFormatting(document, m_parent.font, m_parent.textColor)) {
        QByteArray rtf = RtfWriter::write(TextDocumentBridge::content(document));
        if (!rtf.isEmpty())
            data = std::move(rtf);
    }
    m_lastRichData = data;
    // The local bridge copy follows as well, so a later loadRichText reads what was just written
    // and not the data from before the edit.
    m_parent.richData = data;
    if (m_parent.setRichData)
        m_parent.setRichData(data);
}
