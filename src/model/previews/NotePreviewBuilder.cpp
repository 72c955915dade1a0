/*
 * Builds the plain and the attributed body of a note's preview. Rich text is masked once, and both
 * bodies are then derived from that masked copy with the same plain-text sources and length limit.
 * A note without rich text goes through the plain path, which gives a body only.
 */
#include "model/previews/NotePreviewBuilder.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/record/NoteRecord.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/PreviewConversion.h"
#include "model/previews/PreviewFinishing.h"
#include "model/previews/PreviewGraphemes.h"
#include "model/richtext/RedactedText.h"

namespace NotePreviewBuilder {

Look lookOf(const NoteRecord &record)
{
    // The size only serves to obtain a font; just its family is kept, and an empty family name
    // counts as none.
    const QString family =
        NoteFontRegistry::shared().font(record.fontChoice, NotePreviewFormat::baseSize).family();
    return {PreviewColors::textColour(record, appIsInDarkMode()),
            family.isEmpty() ? std::nullopt : std::optional(family)};
}

std::optional<QString> footnotePlaceholder(const NoteRecord &record)
{
    if (record.codeBlocks.isEmpty() && !record.inlineFootnotes.isEmpty())
        return NotePreviewFormat::footnotePlaceholder.toString();
    return std::nullopt;
}

NotePreviewPair fromRichText(const AttributedText &richText, const NoteRecord &record,
                             const Look &look, qsizetype limit)
{
    // Masking must precede both conversions below, or redacted characters would reach the card
    // through one of them.
    const AttributedText masked = PreviewConversion::withoutInlineChecklists(
        RedactedText::maskedRedactedText(richText,
                                         QStringView(&NotePreviewFormat::redactionMask, 1)));
    PlainTextSources items = PlainTextSources::ofNote(record);
    items.codeBlockForm = CodeBlockPlainForm::label;
    items.placeholder = footnotePlaceholder(record);
    NotePreviewPair pair;
    // Trimming comes before the cut, so blank space at the start uses up none of the limit.
    pair.body = PreviewGraphemes::truncated(
        plainTextOfRichText(masked, items).trimmed(), limit);
    const PreviewConversion::Inputs inputs{items, record.fontSize, record.fontChoice,
                                           look.baseFamily, look.textColour};
    PreviewConversion::Result converted = PreviewConversion::previewAttributedText(masked, inputs);
    // Without styling worth keeping, the attributed body stays unset and the card falls back to
    // the plain one.
    if (converted.stylingKept)
        pair.attributed = PreviewFinishing::finished(converted.text, limit,
                                                     PreviewColors::lineTint(look.textColour));
    return pair;
}

QString plainBody(const NoteRecord &record, qsizetype limit)
{
    return PreviewGraphemes::truncated(
        replacingCodeBlockPlaceholders(record.text, record.codeBlocks, true).trimmed(),
        limit);
}

} // namespace NotePreviewBuilder
