/*
 * Finds the redacted parts of a note's text and produces versions with those parts replaced.
 * redactedStretches merges the redacted runs into ranges, and the replacing functions work from
 * these ranges, each on its own copy of the text. bodyOverride starts from stored bytes instead:
 * it decodes them through storedText and then decides whether the plain text needs replacing at
 * all.
 */
#include "model/richtext/RedactedText.h"

#include "model/richtext/AttributedText.h"
#include "model/richtext/RedactionStoredForm.h"
#include "model/richtext/RichTextBytes.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace RedactedText {

QList<TextRange> redactedStretches(const AttributedText &text)
{
    QList<TextRange> stretches;
    for (const AttributeRun &run : text.runs()) {
        if (run.length == 0 || !isRedacted(run.attributes))
            continue;
        // Relies on the runs coming in order of location. Runs at 2 with length 3 and at 5 with
        // length 4 touch at 5, so they become one stretch at 2 with length 9 - 2 = 7.
        if (!stretches.isEmpty() && run.location <= stretches.last().end())
            stretches.last().length =
                std::max(stretches.last().end(), run.end()) - stretches.last().location;
        else
            stretches.append({run.location, run.length});
    }
    return stretches;
}

bool isRedacted(const TextAttributes &attributes)
{
    if (attributes.contains(TextAttribute::Blackout))
        return true;
    const auto background = attributes.get<Rgb>(TextAttribute::BackgroundColor);
    return background && RedactionStoredForm::isBlackoutColor(*background);
}

QString plainText(const AttributedText &text)
{
    QString plain = text.text();
    const QList<TextRange> stretches = redactedStretches(text);
    // From the last stretch to the first, because each replacement changes the length and would
    // shift the offsets of the stretches after it.
    for (auto it = stretches.crbegin(); it != stretches.crend(); ++it) {
        if (!AttributedText::isValidRange(it->location, it->length, plain.size()))
            continue;
        plain.replace(it->location, it->length, QStringLiteral(" "));
    }
    return plain;
}

AttributedText maskedRedactedText(const AttributedText &text, QStringView mask)
{
    AttributedText masked = text;
    const QList<TextRange> stretches = redactedStretches(text);
    for (auto it = stretches.crbegin(); it != stretches.crend(); ++it) {
        if (!AttributedText::isValidRange(it->location, it->length, masked.length()))
            continue;
        // Piece by piece from the end, so the pieces still to do keep their places.
        QList<AttributeRun> pieces;
        // The pieces are collected before the replacing starts, since that changes the runs being
        // read here. Each is the part of a run inside the stretch, so differently formatted parts
        // keep their own attributes.
        for (const AttributeRun &run : masked.runs()) {
            const qsizetype start = std::max(run.location, it->location);
            const qsizetype end = std::min(run.end(), it->end());
            if (start < end)
                pieces.append(AttributeRun{start, end - start, run.attributes});
        }
        // The mask is repeated once per UTF-16 unit: a piece of 3 units with a mask of two units
        // grows to 6.
        for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece)
            masked.replace(
                piece->location, piece->length,
                AttributedText(mask.toString().repeated(piece->length), piece->attributes));
    }
    return masked;
}

std::optional<AttributedText> storedText(const std::optional<QByteArray> &richText)
{
    if (!richText)
        return std::nullopt;
    const bool isRtf = RichTextBytes::isRtf(*richText);
    // One of the two arguments is always empty: RTF goes in as the legacy form, anything else as
    // the package.
    return StoredRichText::attributedTextFromStoredRichText(isRtf ? std::nullopt : richText,
                                                            isRtf ? richText : std::nullopt);
}

QString plainTextMaskedInPlace(const AttributedText &text)
{
    QString plain = text.text();
    for (const TextRange &stretch : redactedStretches(text)) {
        if (!AttributedText::isValidRange(stretch.location, stretch.length, plain.size()))
            continue;
        // Replaces unit by unit, so a surrogate pair becomes two spaces and later offsets still
        // hold.
        for (qsizetype i = stretch.location; i < stretch.end(); ++i) {
            if (!TextCharacters::isNewline(plain[i].unicode()))
                plain[i] = u' ';
        }
    }
    return plain;
}

std::optional<QString> bodyOverride(const std::optional<QByteArray> &richText)
{
    if (!richText)
        return std::nullopt;
    const std::optional<AttributedText> text = storedText(richText);
    if (!text)
        return QString();
    // A text that decodes to nothing has nothing to hide and is treated like one without
    // redaction.
    if (text->isEmpty() || redactedStretches(*text).isEmpty())
        return std::nullopt;
    return plainText(*text);
}

} // namespace RedactedText
