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
    if (!shouldChangeText(selectedRange(), rich->length())) {
        QApplication::beep();
        return true;
    }
    QTextDocument formatted;
    TextDocumentBridge::setContent(formatted, *rich);
    QTextCursor whole(&formatted);
    whole.select(QTextCursor::Document);

    const QTextCharFormat typingBefore = typingAttributes();
    QTextCursor cursor = textCursor();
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
