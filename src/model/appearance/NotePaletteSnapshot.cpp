#include "model/appearance/NotePaletteSnapshot.h"

#include "model/note/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

#include <cmath>

namespace {

std::optional<Rgb> textColor(const NoteRecord &record)
{
    QString hex = record.textColorHex();
    return Rgb::fromHex(hex.remove(u'#'));
}

// The most a channel may be off for a run to count as drawn in the note's text colour.
constexpr double sameChannel = 3.0 / 255.0 + 1e-9;

bool isDrawnIn(const Rgb &run, const Rgb &noteColour)
{
    return std::abs(run.red - noteColour.red) <= sameChannel &&
           std::abs(run.green - noteColour.green) <= sameChannel &&
           std::abs(run.blue - noteColour.blue) <= sameChannel;
}

bool carriesLine(const TextAttributes &attributes, TextAttribute style)
{
    return attributes.get<qint64>(style).value_or(0) != 0;
}

// Runs that wore the note's old text colour wear the new one, their lines too; chosen colours
// stay.
void retintText(NoteRecord &record, const std::optional<Rgb> &from)
{
    const std::optional<Rgb> to = textColor(record);
    if (!from || !to || from->hex() == to->hex())
        return;
    std::optional<AttributedText> text = StoredRichText::attributedTextFromStoredRichText(
        record.richTextDataV2, record.richTextData);
    if (!text)
        return;
    bool changed = false;
    text->editAttributes(0, text->length(), [&](TextAttributes &attributes) {
        const std::optional<Rgb> colour = attributes.get<Rgb>(TextAttribute::ForegroundColor);
        if (!colour || !isDrawnIn(*colour, *from))
            return;
        const Rgb retinted = to->withAlpha(colour->alpha);
        attributes.set(TextAttribute::ForegroundColor, retinted);
        if (carriesLine(attributes, TextAttribute::UnderlineStyle))
            attributes.set(TextAttribute::UnderlineColor, retinted);
        if (carriesLine(attributes, TextAttribute::StrikethroughStyle))
            attributes.set(TextAttribute::StrikethroughColor, retinted);
        changed = true;
    });
    if (!changed)
        return;
    // A text the writer cannot store keeps the rich text it had.
    std::optional<QByteArray> data = StoredRichText::richTextDataV2(*text);
    if (!data)
        return;
    record.richTextDataV2 = std::move(data);
    record.richTextData.reset();
}

} // namespace

NotePaletteSnapshot NotePaletteSnapshot::of(const NoteRecord &record)
{
    return {
        record.id,      record.color,       record.customColorHex,     record.customTextColorHex,
        record.opacity, record.textOpacity, record.isTextOpacityLinked};
}

double themeTextOpacity(StickyColor color)
{
    return color == StickyColor::Matrix ? 0.85 : 1.0;
}

void applyColorToRecord(StickyColor color, NoteRecord &record)
{
    const std::optional<Rgb> oldTextColor = textColor(record);
    const bool isTheme = StickyPalette::isTheme(color);
    if (record.validCustomColorHex() || isTheme)
        record.customTextColorHex.reset();
    record.color = color;
    record.customColorHex.reset();
    if (const std::optional<double> opacity = StickyPalette::defaultOpacity(color))
        record.opacity = *opacity;
    if (isTheme) {
        record.textOpacity = themeTextOpacity(color);
        record.isTextOpacityLinked = false;
    }
    retintText(record, oldTextColor);
}

void applyPaletteSnapshotToRecord(const NotePaletteSnapshot &snapshot, NoteRecord &record)
{
    const std::optional<Rgb> oldTextColor = textColor(record);
    record.color = snapshot.color;
    record.customColorHex = snapshot.customColorHex;
    record.customTextColorHex = snapshot.customTextColorHex;
    record.opacity = snapshot.opacity;
    record.textOpacity = snapshot.textOpacity;
    record.isTextOpacityLinked = snapshot.isTextOpacityLinked;
    retintText(record, oldTextColor);
}

void clearCustomTextColor(NoteRecord &record)
{
    const std::optional<Rgb> oldTextColor = textColor(record);
    record.customTextColorHex.reset();
    retintText(record, oldTextColor);
}
