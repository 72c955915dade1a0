/*
 * Finds U+FFFC marks that have no real attachment behind them, and rebuilds marks that rich text
 * lost. The repair compares the rich text with the plain text in one parallel walk that only notes
 * positions. A copy is edited after the whole walk has matched, so a mismatch anywhere yields
 * nothing and the text passed in stays as it was.
 */
#include "model/note/AttachmentPlaceholders.h"

#include "model/richtext/AttributedText.h"

namespace AttachmentPlaceholders {

namespace {

constexpr QChar objectCharacter = AttributedText::attachmentCharacter;

qsizetype runOfObjectCharacters(QStringView text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text[end] == objectCharacter)
        ++end;
    return end - from;
}

// What a re-inserted placeholder inherits from its neighbour.
TextAttributes inheritedAttributes(const TextAttributes &neighbour)
{
    // Only paragraph attributes and the five keys below carry over; any other attribute of the
    // neighbour stays off the placeholder.
    TextAttributes inherited = neighbour.filtered(AttributeScope::Paragraph);
    for (TextAttribute key :
         {TextAttribute::FontFamily, TextAttribute::FontSize, TextAttribute::FontWeight,
          TextAttribute::Italic, TextAttribute::ForegroundColor}) {
        if (const AttributeValue *value = neighbour.value(key))
            inherited.set(key, *value);
    }
    return inherited;
}

} // namespace

QList<TextRange> placeholderAttachmentRanges(const AttributedText &text)
{
    QList<TextRange> ranges;
    const QString &characters = text.text();
    for (qsizetype i = characters.indexOf(objectCharacter); i >= 0;
         i = characters.indexOf(objectCharacter, i + 1)) {
        const TextAttachment *attachment = text.attachmentAt(i);
        if (!attachment || attachment->isPlaceholder())
            ranges.append(TextRange{i, 1});
    }
    return ranges;
}

std::optional<AttributedText> restoreMissingAttachmentCharacters(const AttributedText &text,
                                                                 QStringView plain)
{
    const QString &restored = text.text();
    if (restored.size() >= plain.size())
        return std::nullopt;
    // Positions count in the plain text, while `p` walks plain and `a` walks the rich text. For
    // plain "A", two marks, "B" against rich "AB", p = 1 finds two wanted and none present, so 1
    // and 2 are noted; then "B" matches at a = 1.
    QList<qsizetype> missing;
    qsizetype a = 0;
    for (qsizetype p = 0; p < plain.size();) {
        if (plain[p] == objectCharacter) {
            const qsizetype wanted = runOfObjectCharacters(plain, p);
            const qsizetype present = runOfObjectCharacters(restored, a);
            if (present == 0) {
                for (qsizetype k = p; k < p + wanted; ++k)
                    missing.append(k);
            } else if (present != wanted) {
                return std::nullopt; // no partial repair
            }
            p += wanted;
            a += present;
        } else {
            if (a >= restored.size() || restored[a] != plain[p])
                return std::nullopt;
            ++a;
            ++p;
        }
    }
    // Characters left over in the rich text mean that it is not the plain text minus some marks.
    if (a < restored.size() || missing.isEmpty())
        return std::nullopt;

    AttributedText repaired = text;
    // Positions ascend, so by the time one is used all earlier marks are back and it is already an
    // index into the repaired text.
    for (qsizetype position : missing) {
        TextAttributes attributes;
        if (!repaired.isEmpty()) {
            // Position 0 has no character before it, so it borrows from the first one of the text.
            // In a longer run, the second mark inherits from the first one just inserted.
            const qsizetype neighbour =
                std::max<qsizetype>(std::min(position, repaired.length()) - 1, 0);
            attributes = inheritedAttributes(repaired.attributesAt(neighbour));
        }
        AttributedText placeholder;
        placeholder.appendAttachment(TextAttachment{}, attributes);
        repaired.insert(position, placeholder);
    }
    return repaired;
}

} // namespace AttachmentPlaceholders
