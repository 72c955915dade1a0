/*
 * Picks a base set of colours, from the custom theme or the palette, and then lets the note's own
 * text colour replace one of them. Dark mode is passed to the palette branch alone.
 */
#include "model/library/LibraryItemColors.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

namespace {

// The record keeps a valid colour as typed, "#" and all.
QString itemColorsDigits(QString hex)
{
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    return hex;
}

LibraryItemColors itemColorsOfPalette(StickyColor color, bool isDarkMode)
{
    const std::optional<QString> darkPaper =
        isDarkMode ? StickyPalette::darkPaperHex(color) : std::nullopt;
    const std::optional<QString> darkAccent =
        isDarkMode ? StickyPalette::darkAccentHex(color) : std::nullopt;
    // A dark paper stands in for header, top and bottom alike, so these three become one colour.
    const QString header = darkPaper.value_or(StickyPalette::headerHex(color));
    // Filled by position: accentHex takes the header colour, and the palette's accent goes to
    // properBorderHex. All six are strings, so a changed field order would still compile.
    return {header,
            StickyPalette::accentHex(color),
            header,
            darkPaper.value_or(StickyPalette::topHex(color)),
            darkPaper.value_or(StickyPalette::bottomHex(color)),
            darkAccent.value_or(StickyPalette::textHex(color))};
}

} // namespace

LibraryItemColors LibraryItemColors::of(const NoteRecord &note, bool isDarkMode)
{
    LibraryItemColors colors;
    if (const std::optional<QString> custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(itemColorsDigits(*custom));
        colors = {theme.headerHex, theme.borderHex, theme.headerHex,
                  theme.topHex,    theme.bottomHex, theme.textHex};
    } else {
        colors = itemColorsOfPalette(note.color, isDarkMode);
    }
    // Comes last so that it overrides either branch.
    if (const std::optional<QString> customText = note.validCustomTextColorHex())
        colors.textHex = itemColorsDigits(*customText);
    return colors;
}
