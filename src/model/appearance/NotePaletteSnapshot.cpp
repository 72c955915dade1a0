#include "model/appearance/NotePaletteSnapshot.h"

#include "model/note/NoteRecord.h"
#include "model/richtext/StoredRichText.h"

namespace {

std::optional<Rgb> textColor(const NoteRecord &record)
{
    QString hex = record.textColorHex();
    return Rgb::fromHex(hex.remove(u'#'));
}

// Runs that wore the note's old text colour wear the new one; chosen colours stay.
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
        if (colour && colour->hex() == from->hex()) {
            attributes.set(TextAttribute::ForegroundColor, to->withAlpha(colour->alpha));
            changed = true;
        }
    });
    if (!changed)
        return;
    record.richTextDataV2 = StoredRichText::richTextDataV2(*text);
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
