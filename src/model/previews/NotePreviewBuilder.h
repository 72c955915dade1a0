#pragma once

#include "model/previews/NotePreviewPair.h"
#include "model/values/Rgb.h"

#include <optional>

struct NoteRecord;

// Makes a note's preview pair, from its rich text or, without one, from its plain text.
namespace NotePreviewBuilder {

// What the conversion needs beyond the record.
struct Look
{
    Rgb textColour;
    // The family of the note's own font; runs in another family keep theirs.
    std::optional<QString> baseFamily;
};

// The note's text colour and font family as the app shows them now.
Look lookOf(const NoteRecord &record);

// "ⓘ" stands for footnotes only in a note without code blocks.
std::optional<QString> footnotePlaceholder(const NoteRecord &record);

// From rich text with its redacted runs still in it: they are masked first.
NotePreviewPair fromRichText(const AttributedText &richText, const NoteRecord &record,
                             const Look &look, qsizetype limit);
// The record's text with its code blocks as labels, trimmed and cut; never attributed.
QString plainBody(const NoteRecord &record, qsizetype limit);

} // namespace NotePreviewBuilder
