/*
 * Chooses a note's paper and border hexes, with a valid custom colour taking precedence over the
 * palette.
 */
#include "model/appearance/NotePaperColors.h"

#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"

NotePaperColors NotePaperColors::of(const NoteRecord &note, bool darkMode)
{
    const StickyColor color = note.color;
    if (const auto custom = note.validCustomColorHex()) {
        // A custom theme has no dark variant, so the mode is ignored and both borders are the
        // same.
        const NoteTheme theme = NoteTheme::fromCustomHex(*custom);
        return {theme.topHex, theme.bottomHex, theme.headerHex, theme.borderHex, theme.borderHex};
    }
    // Empty in light mode and for colours without dark paper, so the fallbacks below serve both
    // cases.
    const std::optional<QString> darkPaper =
        darkMode ? StickyPalette::darkPaperHex(color) : std::nullopt;
    const QString accent = StickyPalette::accentHex(color);
    const QString border =
        darkPaper ? StickyPalette::darkHeaderHex(color).value_or(*darkPaper) : accent;
    return {darkPaper.value_or(StickyPalette::topHex(color)),
            darkPaper.value_or(StickyPalette::bottomHex(color)),
            darkPaper.value_or(StickyPalette::headerHex(color)), accent, border};
}
