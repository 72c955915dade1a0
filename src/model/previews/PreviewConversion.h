#pragma once

#include "model/plaintext/PlainTextOfRichText.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Rgb.h"

struct NoteFontChoice;

// The note's rich text (already masked) made into the attributed preview: every run at the
// preview base size times its scale, only the styling a card shows (fonts of other families,
// bold, italic, links, underline, strikethrough, highlights, redaction blocks, gold stars), and
// the inline items as their chip texts.
namespace PreviewConversion {

struct Inputs
{
    // The note's inline items and the footnote placeholder, as its plain text takes them.
    const PlainTextSources &items;
    double noteFontSize = 0;
    const NoteFontChoice &fontChoice;
    // The family of the note's own font at the preview size; absent when it has none.
    std::optional<QString> baseFamily;
    Rgb redactionColour;
};

struct Result
{
    AttributedText text;
    // False when nothing but chips and the note's own font survived: cards then show the body.
    bool stylingKept = false;
};

Result previewAttributedText(const AttributedText &masked, const Inputs &inputs);

// The text without its inline checklists' characters: their items are not body text, and a
// bare character would otherwise take a code block's or a footnote's place.
AttributedText withoutInlineChecklists(const AttributedText &text);

// A run's size relative to the note's font size, kept within 0.75...1.9; 1 without a size.
double previewFontScale(const TextAttributes &attributes, double noteFontSize);

} // namespace PreviewConversion
