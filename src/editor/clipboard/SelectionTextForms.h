#pragma once

#include "model/richtext/AttributedText.h"

#include <QtCore/QList>
#include <optional>

struct InlineRating;

// The forms copied note text takes before it leaves the note. Each works on the selected
// text alone, so edges are the selection's edges.
namespace SelectionTextForms {

// Redacted characters as U+2588 (line breaks kept) without links, attachments or inline-item
// ids; blanks at either end of a redacted stretch stay. Nothing when nothing is redacted.
std::optional<AttributedText> blackoutMasked(const AttributedText &selection);

// Ratings as their star text (the note's record first, then the marker's own JSON, then an
// empty five-star rating) and tallies removed. Nothing when the text holds neither.
std::optional<AttributedText> flattenRatingsAndTallies(const AttributedText &text,
                                                       const QList<InlineRating> &ratings);

// The code a copied card carries; nothing for any other attachment or an unreadable one.
std::optional<QString> codeBlockCode(const TextAttachment &attachment);

// What other programs get: code blocks as their code, every other attachment character gone.
AttributedText withoutAttachments(const AttributedText &text);

// The unmasked copy for our own paste: redacted runs keep their characters and show black.
AttributedText withRedactionShownBlack(const AttributedText &selection);

} // namespace SelectionTextForms
