#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class AttributedText;
class QFont;
class QTextDocument;
struct NoteRecord;
struct TextReminderAnchorPosition;

// The small text rules every note-preview builder shares: where the live text's paragraphs sit,
// the note's body font for preview text, cutting a text to an excerpt, and the words a text
// reminder covers.
namespace PreviewText {

// The top of each paragraph (text block) of the laid-out document, in document coordinates
// (the document margin included), in order. None for an empty document. Unless trusted, the
// list comes back only when `callerText` split at line feeds has as many paragraphs.
std::optional<QList<double>> previewParagraphOffsets(const QTextDocument *document,
                                                     const QString &callerText, bool trusted);

// The note's font size held to 8 to 50 points; 18 for one that is not finite.
double previewBodyFontSize(double fontSize);
// The note's body font at that size, regular and upright.
QFont previewBodyFont(const NoteRecord &record);
// The text with the note's body font over its whole length and nothing else.
AttributedText previewBodyAttributedText(const NoteRecord &record, const QString &text);

// The text trimmed; none when blank. Longer than `limit` user-perceived characters, its first
// `limit` characters and "...".
std::optional<QString> clippedPreviewText(const std::optional<QString> &text, qsizetype limit);

// The text the position covers, in UTF-16 units; none for a negative location, a length below
// 1, a range past the end or an empty cover.
std::optional<QString> anchoredSubstring(const TextReminderAnchorPosition &position,
                                         const QString &text);

} // namespace PreviewText
