#pragma once

#include "model/richtext/AttributedText.h"
#include "model/values/text/TextRange.h"

class QTextDocument;
class QTextFormat;
class QUrl;

// AttributedText in a QTextDocument and back, losing nothing of the registry's attributes or
// of attachments. Paragraphs are blocks; an attachment is an object character whose format
// carries its kind's object type and an id, with the attachment itself held as a document
// resource under that id. Qt splits blocks at "\r" and U+2029 too, so those come back as "\n".
namespace TextDocumentBridge {

// Replaces the whole content of the document.
void setContent(QTextDocument &document, const AttributedText &text);
AttributedText content(const QTextDocument &document);
// content().mid() of the range, clamped to the text, reading only that range.
AttributedText content(const QTextDocument &document, const TextRange &range);

// The document's text: toRawText() with U+2029 read as "\n" (never toPlainText(), which
// rewrites no-break spaces), without the final paragraph separator.
QString plainText(const QTextDocument &document);
// The same for one range of it, clamped to the text: reads only that range.
QString plainText(const QTextDocument &document, const TextRange &range);
// characterCount() - 1: the length of plainText().
qsizetype length(const QTextDocument &document);

// The attachment behind an object character's format, when it is one of ours.
std::optional<TextAttachment> attachment(const QTextDocument &document, const QTextFormat &format);
// Puts an attachment into the document and gives the format for its character.
QTextFormat attachmentFormat(QTextDocument &document, const TextAttachment &attachment,
                             const TextAttributes &characters);
// A fragment carries its characters' formats but not the attachments they name: this makes
// every attachment of `source` known to `target` before a fragment of it is inserted there.
void shareAttachments(const QTextDocument &source, QTextDocument &target);

} // namespace TextDocumentBridge
