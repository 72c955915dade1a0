#include "editor/MirvoTextView.h"

#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/clipboard/PastedRichText.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QApplication>

void MirvoTextView::pasteKeepingFormatting()
{
    const QMimeData *source = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!source || !(textInteractionFlags() & Qt::TextEditable))
        return;
    // Objects and files keep their own paste; so does text that carries no formatting.
    const std::optional<AttributedText> rich = ClipboardPasteOffer::instance().hasPastableObjects()
                                                   ? std::nullopt
                                                   : PastedRichText::read(*source);
    if (!rich) {
        pasteFromClipboard();
        return;
    }
    if (!shouldChangeText(selectedRange(), rich->length())) {
        QApplication::beep();
        return;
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
    restoreHeadingRuns(*source, start, inserted);
    scrollRangeToVisible(selectedRange());
}
