/*
 * Supplies the fixed folder palette and turns stored hex and glyph text into a drawable colour or
 * a single emoji.
 */
#include "library/sidebar/SidebarColors.h"

#include "model/values/TextCharacters.h"

namespace SidebarColors {

const QList<PaletteEntry> &folderColorPalette()
{
    // Built on the first call and kept for the whole run, so callers can hold the returned
    // reference.
    static const QList<PaletteEntry> palette{
        {QStringLiteral("Yellow"), QStringLiteral("E8DC7A")},
        {QStringLiteral("Blue"), QStringLiteral("9FC6E8")},
        {QStringLiteral("Pink"), QStringLiteral("E8B2C8")},
        {QStringLiteral("Green"), QStringLiteral("B1D7AA")},
        {QStringLiteral("Gray"), QStringLiteral("BCC0C9")},
        {QStringLiteral("Lavender"), QStringLiteral("C2B2EB")},
        {QStringLiteral("Cream"), QStringLiteral("E7D9B9")}};
    return palette;
}

QColor libraryColorFromHex(QStringView hex)
{
    // Takes the hex with or without '#': both "#E8DC7A" and "E8DC7A" end up as "#E8DC7A". Text
    // that gives no colour becomes mid grey.
    const QColor color(u'#' + hex.toString().remove(u'#'));
    return color.isValid() ? color : QColor::fromRgbF(0.5, 0.5, 0.5);
}

std::optional<QString> folderEmoji(const std::optional<QString> &glyphEmoji)
{
    const std::optional<QString> trimmed = TextCharacters::trimmedOrNone(glyphEmoji);
    if (!trimmed)
        return std::nullopt;
    return TextCharacters::leadingGraphemes(*trimmed, 1);
}

} // namespace SidebarColors
