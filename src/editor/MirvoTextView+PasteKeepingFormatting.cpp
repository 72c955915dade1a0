/*
 * Pastes rich text by building it in a scratch document and inserting that as a fragment in one
 * edit block. The inserted range is then measured, so that font choices and heading runs can be
 * applied to just those characters.
 */
#include "editor/MirvoTextView.h"

#include "editor/clipboard/PastedRichText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QMimeData>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>

bool MirvoTextView::pasteFormattedText(const QMimeData &source)
{
    const std::optional<AttributedText> rich = PastedRichText::read(source);
    if (!rich)
        return false;
    // The result is not passed on: true means rich text was found, even if the change was refused
    // with a beep.
    insertPastedText(*rich, source);
    return true;
}

bool MirvoTextView::insertPastedText(const AttributedText &pasted, const QMimeData &source)
{
    if (!shouldChangeText(selectedRange(), pasted.length())) {
        QApplication::beep();
        return false;
    }
    QTextDocument formatted;
    TextDocumentBridge::setContent(formatted, adoptPastedInlineItems(pasted));
    QTextCursor whole(&formatted);
    whole.select(QTextCursor::Document);

    // Read before the insert, which can change the attributes at the cursor.
    const QTextCharFormat typingBefore = typingAttributes();
    QTextCursor cursor = textCursor();
    // The fragment replaces the selection, so the range starts at the selection's lower end: with
    // 10 to 14 selected and six characters pasted, the cursor ends at 16 and inserted is 6.
    const qsizetype start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(whole));
    cursor.endEditBlock();
    setTextCursor(cursor);
    const qsizetype inserted = std::max<qsizetype>(0, cursor.position() - start);
    tagPastedFontChoices(start, inserted, typingBefore);
    restoreHeadingRuns(source, start, inserted);
    scrollRangeToVisible(selectedRange());
    return true;
}
