/*
 * Applies colour and opacity changes to a note record and keeps its stored rich text in step. Each
 * function that changes a colour reads the note's text colour first, edits the fields, then reads
 * it again and passes both to recolorTextRuns. Reading the old colour after the edit would make
 * the two equal, and the runs would keep their former colour.
 */
#include "model/appearance/NotePaletteSnapshot.h"

#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

#include <cmath>

namespace {

// The most a channel may be off for a run to count as drawn in the note's text colour.
constexpr double sameChannel = 3.0 / 255.0 + 1e-9;

bool isDrawnIn(const Rgb &run, const Rgb &noteColour)
{
    return std::abs(run.red - noteColour.red) <= sameChannel &&
           std::abs(run.green - noteColour.green) <= sameChannel &&
           std::abs(run.blue - noteColour.blue) <= sameChannel;
}

// A missing style counts as 0, meaning no line.
bool carriesLine(const TextAttributes &attributes, TextAttribute style)
{
    return attributes.get<qint64>(style).value_or(0) != 0;
}

} // namespace

NotePaletteSnapshot NotePaletteSnapshot::of(const NoteRecord &record)
{
    // Filled by position, so this order must follow the declaration; the two hexes or the two
    // opacities could be swapped without a compile error.
    return {
        record.id,      record.color,       record.customColorHex,     record.customTextColorHex,
        record.opacity, record.textOpacity, record.isTextOpacityLinked};
}

double themeTextOpacity(StickyColor color)
{
    return color == StickyColor::Matrix ? 0.85 : 1.0;
}

void recolorTextRuns(NoteRecord &record, const QString &oldHex, const QString &newHex)
{
    // A text that does not parse stands for mid grey. Two texts of one colour ("#abcdef" and
    // "ABCDEF") leave the stored text alone.
    const Rgb from = ColorMath::colorFromHex(oldHex);
    const Rgb to = ColorMath::colorFromHex(newHex);
    if (from.hex() == to.hex())
        return;
    if (!record.richTextDataV2 && !record.richTextData)
        return;
    std::optional<AttributedText> text = StoredRichText::attributedTextFromStoredRichText(
        record.richTextDataV2, record.richTextData);
    if (!text)
        return;
    bool changed = false;
    text->editAttributes(0, text->length(), [&](TextAttributes &attributes) {
        const std::optional<Rgb> colour = attributes.get<Rgb>(TextAttribute::ForegroundColor);
        // A run with no colour of its own has nothing to replace and is skipped.
        if (!colour || !isDrawnIn(*colour, from))
            return;
        const Rgb recoloured = to.withAlpha(colour->alpha);
        attributes.set(TextAttribute::ForegroundColor, recoloured);
        // Underline and strikethrough have colours of their own and would otherwise stay in the
        // old one. They are set only where a line is drawn.
        if (carriesLine(attributes, TextAttribute::UnderlineStyle))
            attributes.set(TextAttribute::UnderlineColor, recoloured);
        if (carriesLine(attributes, TextAttribute::StrikethroughStyle))
            attributes.set(TextAttribute::StrikethroughColor, recoloured);
        changed = true;
    });
    // Without a match the stored bytes are not rewritten.
    if (!changed)
        return;
    // A text the writer cannot store keeps the rich text it had.
    std::optional<QByteArray> data = StoredRichText::richTextDataV2(*text);
    if (!data)
        return;
    // Both fields change only once the new data exists. The older form still holds the old
    // colours, so it is dropped.
    record.richTextDataV2 = std::move(data);
    record.richTextData.reset();
}

void applyColorToRecord(StickyColor color, NoteRecord &record)
{
    const QString oldTextColor = record.textColorHex();
    const bool isTheme = StickyPalette::isTheme(color);
    // This must be tested before customColorHex is reset below. Going from one paper colour to
    // another keeps a custom text colour; leaving a valid custom paper or choosing a theme drops
    // it.
    if (record.validCustomColorHex() || isTheme)
        record.customTextColorHex.reset();
    record.color = color;
    record.customColorHex.reset();
    // Paper colours have no default, so the note keeps its opacity.
    if (const std::optional<double> opacity = StickyPalette::defaultOpacity(color))
        record.opacity = *opacity;
    // The link is cut because applyOpacity would otherwise overwrite the theme's text opacity,
    // such as the 0.85 of Matrix, at the next change.
    if (isTheme) {
        record.textOpacity = themeTextOpacity(color);
        record.isTextOpacityLinked = false;
    }
    recolorTextRuns(record, oldTextColor, record.textColorHex());
}

// The snapshot's id is not compared with the record's, so the caller must pair them.
void applyPaletteSnapshotToRecord(const NotePaletteSnapshot &snapshot, NoteRecord &record)
{
    const QString oldTextColor = record.textColorHex();
    record.color = snapshot.color;
    record.customColorHex = snapshot.customColorHex;
    record.customTextColorHex = snapshot.customTextColorHex;
    record.opacity = snapshot.opacity;
    record.textOpacity = snapshot.textOpacity;
    record.isTextOpacityLinked = snapshot.isTextOpacityLinked;
    recolorTextRuns(record, oldTextColor, record.textColorHex());
}

void clearCustomTextColor(NoteRecord &record)
{
    const QString oldTextColor = record.textColorHex();
    record.customTextColorHex.reset();
    recolorTextRuns(record, oldTextColor, record.textColorHex());
}

void applyOpacity(NoteRecord &record, double opacity)
{
    record.opacity = opacity;
    if (record.isTextOpacityLinked)
        record.textOpacity = opacity;
}

void applyTextOpacity(NoteRecord &record, double textOpacity)
{
    // The link is left as it is; while it is on, the next applyOpacity replaces this value.
    record.textOpacity = textOpacity;
}

void setTextOpacityLinked(NoteRecord &record, bool linked)
{
    record.isTextOpacityLinked = linked;
    record.textOpacity = record.opacity;
}
