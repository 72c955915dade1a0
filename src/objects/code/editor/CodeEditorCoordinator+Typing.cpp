/*
 * Handles what the user does in the view. Text changes go to the bridge, as formatted data for a
 * text block or as plain code followed by a recolour, while selection changes update the toolbar;
 * both then record the reading place. Return, Tab and Backtab arrive through doCommand, whose
 * result says whether the command was taken here. Changes made while m_loadingText is up are
 * passed over, since they come from the program.
 */
#include "objects/code/editor/CodeEditorCoordinator.h"

#include "model/codeblocks/CodeBlockLanguages.h"
#include "model/codeblocks/CodeEditorTextTransform.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeGutterTextView.h"
#include "objects/code/CodeTextBridgeCoordinator.h"

#include <QtGui/QTextCursor>

void EditableCodeTextBridge::Coordinator::textChanged()
{
    if (!m_textView || m_loadingText)
        return;
    if (m_richTextMode) {
        // Stores the words and the formatting together, so setCode isn't called separately here.
        persistRichText();
        if (m_parent.matchCoordinator)
            m_parent.matchCoordinator->refreshActiveFormatting();
    } else {
        if (m_parent.setCode)
            m_parent.setCode(TextDocumentBridge::plainText(*m_textView->document()));
        scheduleRecolor();
    }
    captureScrollAnchor();
}

void EditableCodeTextBridge::Coordinator::selectionChanged()
{
    if (!m_textView || m_loadingText)
        return;
    if (m_richTextMode && m_parent.matchCoordinator)
        m_parent.matchCoordinator->refreshActiveFormatting();
    captureScrollAnchor();
}

bool EditableCodeTextBridge::Coordinator::doCommand(CodeEditorCommand command)
{
    if (!m_textView || m_textView->hasMarkedText() || m_textView->isReadOnly())
        return false;
    // In a text block only Return is handled, and only when it continues a list.
    if (m_parent.isTextLanguage())
        return command == CodeEditorCommand::insertNewline && m_commands->continueListOnReturn();
    switch (command) {
    case CodeEditorCommand::insertNewline:
        return insertNewlineWithIndent();
    case CodeEditorCommand::insertTab: {
        QTextCursor cursor = m_textView->textCursor();
        const QString selected = cursor.selectedText();
        // selectedText gives line breaks as paragraph separators rather than newlines, so both
        // kinds are looked for.
        const bool spansLines = std::any_of(selected.cbegin(), selected.cend(), [](QChar c) {
            return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n'
                   || c == u'\r';
        });
        if (spansLines)
            return shiftSelectedLines(true);
        // Spaces are inserted, not a tab character, and they replace a selection within one line:
        // a tab size of 4 gives four spaces.
        cursor.insertText(QString(m_parent.effectiveTabSize(), u' '));
        m_textView->setTextCursor(cursor);
        return true;
    }
    case CodeEditorCommand::insertBacktab:
        return shiftSelectedLines(false);
    }
    return false;
}

// The transform sees the plain text and the selection in the same positions as the document.
// Inserting replaces the selection, and the edit block makes the whole a single undo step.
bool EditableCodeTextBridge::Coordinator::insertNewlineWithIndent()
{
    const QString text = TextDocumentBridge::plainText(*m_textView->document());
    QTextCursor cursor = m_textView->textCursor();
    const qsizetype start = cursor.selectionStart();
    const auto insertion = CodeEditorTextTransform::newlineInsertion(
        text, {start, cursor.selectionEnd() - start}, m_parent.effectiveTabSize(),
        CodeBlockLanguages::resolvedLanguage(m_parent.language, text));
    cursor.beginEditBlock();
    cursor.insertText(insertion.text);
    cursor.endEditBlock();
    // The caret offset counts from where the insertion starts, so the caret can end up inside the
    // inserted text: start 10 with offset 5 gives 15.
    cursor.setPosition(int(start + insertion.caretOffset));
    m_textView->setTextCursor(cursor);
    m_textView->ensureCursorVisible();
    return true;
}

bool EditableCodeTextBridge::Coordinator::shiftSelectedLines(bool indent)
{
    m_commands->shiftIndentation(indent);
    // The line numbers and the gutter width follow at once.
    refreshGutter();
    return true;
}
