/*
 * Turns formatted clipboard text into an edit of the view's document. insertPastedText is the
 * shared last stage, also reached from pasteOwnRichText: it asks the view whether the change is
 * allowed, settles the identities of checklists, keywords and reminder anchors, lays the text out
 * in a scratch QTextDocument and inserts that as one fragment. The steps after the insertion work
 * on the inserted range, so they depend on the start noted before it.
 */
#include "editor/paste/PasteChain.h"

#include "editor/clipboard/PastedRichText.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistClipboard.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/inline/InlineKeyword.h"
#include "model/richtext/TextDocumentBridge.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>

bool PasteChain::pasteFormattedText(const QMimeData &source)
{
    const std::optional<AttributedText> rich = PastedRichText::read(source);
    if (!rich)
        return false;
    // A refused change has already beeped and still counts as handled: returning false here would
    // let pasteOrdinarily go on to the same clipboard's plain text.
    insertPastedText(*rich, source);
    return true;
}

bool PasteChain::insertPastedText(const AttributedText &text, const QMimeData &source)
{
    if (!m_view.shouldChangeText(m_view.selectedRange(), text.length())) {
        QApplication::beep();
        return false;
    }
    // Pasted checklists are copies under ids of their own, known before their characters land.
    const InlineChecklistClipboard::Adoption checklists = InlineChecklistClipboard::adopt(
        text, InlineChecklistClipboard::read(source), m_view.scheduler().clock().now());
    m_view.inlineChecklistHost().checklistController().insertChecklists(checklists.checklists);
    // Pasted keywords are new keywords, apart from the ones they were copied from.
    AttributedText pasted = checklists.text;
    InlineKeyword::freshIDsForPaste(pasted);
    adoptPastedReminderAnchors(pasted);
    QTextDocument formatted;
    TextDocumentBridge::setContent(formatted, m_view.inlineItems().adoptPastedInlineItems(pasted));
    TextDocumentBridge::shareAttachments(formatted, *m_view.document());
    QTextCursor whole(&formatted);
    whole.select(QTextCursor::Document);

    // Taken before the insertion, so tagPastedFontChoices gets the style in force when the paste
    // began.
    const QTextCharFormat typingBefore = m_view.typingAttributes().format();
    QTextCursor cursor = m_view.textCursor();
    // The start of the selection, not the caret position, because the fragment replaces the
    // selection whichever way it was drawn.
    const qsizetype start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(whole));
    cursor.endEditBlock();
    m_view.setTextCursor(cursor);
    // The cursor now stands behind the inserted text, so the length is measured in the document
    // rather than taken from text.length(): start 10 and cursor 25 give 15.
    const qsizetype inserted = std::max<qsizetype>(0, cursor.position() - start);
    m_view.textClipboard().tagPastedFontChoices(start, inserted, typingBefore);
    m_view.textClipboard().restoreHeadingRuns(source, start, inserted);
    m_view.scrollGuard().scrollRangeToVisible(m_view.selectedRange());
    return true;
}
