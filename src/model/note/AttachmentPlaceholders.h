#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QStringView>
#include <optional>

class AttributedText;

// U+FFFC characters of note text with nothing real behind them, and putting back those
// that stored rich text lost against the record's plain text.
namespace AttachmentPlaceholders {

// The ranges (length 1, in text order) of U+FFFC characters without an attachment or with an
// empty base attachment. The program's own kinds, files and images are never listed.
QList<TextRange> placeholderAttachmentRanges(const AttributedText &text);

// When text is shorter than plain only by whole runs of U+FFFC that it lacks entirely,
// a copy with those characters inserted as empty placeholders, each taking the font,
// colour and paragraph attributes of the character before it. Nothing otherwise.
std::optional<AttributedText> restoreMissingAttachmentCharacters(const AttributedText &text,
                                                                 QStringView plain);

} // namespace AttachmentPlaceholders
