/*
 * Finds the blacked-out stretches of a text and covers them before the text becomes Markdown. The
 * ranges refer to the original text, and the other functions count on their order and positions.
 * Masking also overwrites the object characters inside a stretch, so the ordinals must be taken
 * from the unmasked text.
 */
#include "model/export/markdown/MarkdownBlackout.h"

#include "model/export/markdown/MarkdownInline.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactedText.h"
#include "model/values/text/TextCharacters.h"

using namespace Qt::StringLiterals;

QList<TextRange> markdownBlackoutRanges(const AttributedText &text)
{
    QList<TextRange> ranges;
    const QString &characters = text.text();
    for (const TextRange &stretch : RedactedText::redactedStretches(text)) {
        if (stretch.length <= 0 ||
            !AttributedText::isValidRange(stretch.location, stretch.length, characters.size()))
            continue;
        qsizetype start = stretch.location;
        qsizetype end = stretch.end();
        // A stretch {4, 6} with one blank at each end becomes {5, 4}. In a stretch of blanks,
        // start runs up to end and nothing is added.
        while (start < end && TextCharacters::isWhitespaceOrNewline(characters[start].unicode()))
            ++start;
        while (end > start && TextCharacters::isWhitespaceOrNewline(characters[end - 1].unicode()))
            --end;
        if (start < end)
            ranges.append({start, end - start});
    }
    return ranges;
}

QSet<qsizetype> blackedOutAttachmentOrdinals(const AttributedText &text,
                                             const QList<TextRange> &ranges)
{
    QSet<qsizetype> ordinals;
    if (ranges.isEmpty())
        return ordinals;
    const QString &characters = text.text();
    qsizetype ordinal = 0;
    qsizetype range = 0;
    for (qsizetype at = characters.indexOf(AttributedText::attachmentCharacter); at >= 0;
         at = characters.indexOf(AttributedText::attachmentCharacter, at + 1), ++ordinal) {
        // Moves forward only, as object positions and ranges both ascend; with unsorted ranges,
        // objects would be missed.
        while (range < ranges.size() && ranges[range].end() <= at)
            ++range;
        // The end is exclusive: the stretch {5, 4} ends at 9, so an object at 8 is inside and one
        // at 9 is not.
        if (range < ranges.size() && ranges[range].location <= at)
            ordinals.insert(ordinal);
    }
    return ordinals;
}

AttributedText markdownBlackoutMasked(const AttributedText &text, const QList<TextRange> &ranges)
{
    AttributedText masked = text;
    // From the last, though each mask keeps its stretch's length.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it) {
        QString mask = text.text().mid(it->location, it->length);
        for (QChar &unit : mask) {
            if (unit != u'\r' && unit != u'\n')
                unit = u'\u2588';
        }
        masked.replace(it->location, it->length, AttributedText(mask));
    }
    return masked;
}

QString markdownInlineText(const AttributedText &text, const QList<TextRange> &blackout,
                           std::optional<double> baseFontSize)
{
    return markdownFromAttributedText(markdownBlackoutMasked(text, blackout), baseFontSize);
}
