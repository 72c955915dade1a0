/*
 * Supplies measurements, fonts and excerpts for note previews through functions that share no
 * state. The font functions build on each other: previewBodyFontSize settles the size for both the
 * font and the attributed text, so the two agree. Where there may be no answer, the result is an
 * empty optional, not an empty list or string.
 */
#include "model/previews/PreviewText.h"

#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/richtext/AttributedText.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFont>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <cmath>

namespace PreviewText {

std::optional<QList<double>> previewParagraphOffsets(const QTextDocument *document,
                                                     const QString &callerText, bool trusted)
{
    if (!document || document->isEmpty() || !document->documentLayout())
        return std::nullopt;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QList<double> tops;
    tops.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Asking for the rectangle lays the block out when a lazy layout has not reached it.
        const double blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        // The line's y is relative to its block. A block at 40 whose first line sits at 6 gives
        // 46, and one without lines gives its own top.
        const double lineTop = lines && lines->lineCount() > 0 ? lines->lineAt(0).y() : 0;
        tops.append(blockTop + lineTop);
    }
    // A trusted caller skips the count check, so it must know that the document and its own text
    // have the same paragraphs.
    if (trusted)
        return tops;
    // "a\nb\n" has two line feeds and so needs three blocks. With another count, the offsets would
    // be matched to the wrong paragraphs.
    if (callerText.count(u'\n') + 1 != tops.size())
        return std::nullopt;
    return tops;
}

double previewBodyFontSize(double fontSize)
{
    // The finite test comes first because clamp would let a NaN through. Infinity also gives 18,
    // not 50.
    return std::isfinite(fontSize) ? std::clamp(fontSize, 8.0, 50.0) : 18.0;
}

QFont previewBodyFont(const NoteRecord &record)
{
    return NoteFontRegistry::shared().font(record.fontChoice, previewBodyFontSize(record.fontSize));
}

AttributedText previewBodyAttributedText(const NoteRecord &record, const QString &text)
{
    const QFont font = previewBodyFont(record);
    TextAttributes attributes;
    attributes.set(TextAttribute::FontFamily, font.family());
    // Takes the clamped size, not the record's raw one, to match the font above.
    attributes.set(TextAttribute::FontSize, previewBodyFontSize(record.fontSize));
    return AttributedText(text, attributes);
}

std::optional<QString> clippedPreviewText(const std::optional<QString> &text, qsizetype limit)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Counted after trimming, so outer blanks use up none of the limit. With a limit of 5, "abcde"
    // stays whole and "abcdef" becomes "abcde...", the dots coming on top of the limit.
    if (TextCharacters::graphemeCount(trimmed) <= limit)
        return trimmed;
    return TextCharacters::leadingGraphemes(trimmed, limit) + u"...";
}

std::optional<QString> anchoredSubstring(const TextReminderAnchorPosition &position,
                                         const QString &text)
{
    const qint64 size = text.size();
    // A location equal to the size passes here but leaves no room, so the next check turns it down
    // for any length.
    if (position.location < 0 || position.length <= 0 || position.location > size)
        return std::nullopt;
    // Checked as a length against the room left: location + length could overflow.
    if (position.length > size - position.location)
        return std::nullopt;
    const QString covered = text.sliced(position.location, position.length);
    if (covered.isEmpty())
        return std::nullopt;
    return covered;
}

} // namespace PreviewText
