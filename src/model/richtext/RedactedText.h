#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class AttributedText;
class TextAttributes;

// What may be shown of a note's body outside its editor: redacted runs ("mirvoBlackout", or
// a blackout background colour) never leave the note.
namespace RedactedText {

bool isRedacted(const TextAttributes &attributes);

// The redacted stretches in order: overlapping or touching redacted runs as one, whatever
// formatting splits them.
QList<TextRange> redactedStretches(const AttributedText &text);

// The plain text with every redacted stretch replaced by one space.
QString plainText(const AttributedText &text);

// The text with each character of the redacted stretches replaced by the mask, each piece
// keeping the attributes it had: with a one-unit mask ("█") lengths and runs stay aligned.
AttributedText maskedRedactedText(const AttributedText &text, QStringView mask);

// Stored rich-text bytes of either form, read as the record keeps them; nothing without bytes
// or for bytes that do not decode.
std::optional<AttributedText> storedText(const std::optional<QByteArray> &richText);

// The plain text with every unit of the redacted stretches replaced by a space, line breaks
// kept: offsets and lines stay those of the text.
QString plainTextMaskedInPlace(const AttributedText &text);

// The body text to show in place of the record's plain text, for stored rich-text bytes of
// either form: nothing without bytes or without any redacted run (the plain text may be
// shown); the empty string for bytes that do not decode (nothing may be shown).
std::optional<QString> bodyOverride(const std::optional<QByteArray> &richText);

} // namespace RedactedText
