#include "model/previews/PreviewColors.h"

#include "model/footnotes/FootnotePopoverPalette.h"

namespace PreviewColors {

Rgb fromHex(QStringView hex)
{
    QString digits = hex.toString();
    digits.remove(QLatin1Char('#'));
    return Rgb::fromHex(digits).value_or(fallbackText);
}

Rgb textColour(const NoteRecord &record, bool darkMode)
{
    // The same text colour the note's footnote balloon takes.
    return fromHex(FootnotePopoverPalette::textHex(record, darkMode));
}

} // namespace PreviewColors
