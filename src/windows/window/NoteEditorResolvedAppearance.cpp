/*
 * Works out the colours a note's editor shows from its record and the app's dark mode. A valid
 * custom colour supplies paper and text through a theme; otherwise the palette does, with dark
 * variants where they exist. A valid custom text colour then replaces the text either way.
 */
#include "windows/window/NoteEditorResolvedAppearance.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/HexColorText.h"

namespace {

// Validated record colours keep the "#" the user typed; resolved colours carry six digits.
QString sixDigits(QString hex)
{
    // "#FFAA00" becomes "FFAA00"; text without the sign passes unchanged.
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    return hex;
}

} // namespace

NoteEditorResolvedAppearance NoteEditorResolvedAppearance::resolve(const NoteRecord &note,
                                                                   bool noteThemeIsDark)
{
    NoteEditorResolvedAppearance result;
    result.noteThemeIsDark = noteThemeIsDark;
    // The app's mode picks the palette colours; the flag passed in is only stored in the result.
    const bool dark = appIsInDarkMode();
    const StickyColor color = note.color;
    // Empty in light mode or when the colour has no dark paper. When set, it replaces top, bottom
    // and header alike, leaving one flat colour.
    const std::optional<QString> darkPaper =
        dark ? StickyPalette::darkPaperHex(color) : std::nullopt;

    if (const auto custom = note.validCustomColorHex()) {
        const NoteTheme theme = NoteTheme::fromCustomHex(sixDigits(*custom));
        result.topHex = theme.topHex;
        result.bottomHex = theme.bottomHex;
        result.headerHex = theme.headerHex;
        result.textHex = theme.textHex;
    } else {
        result.topHex = darkPaper.value_or(StickyPalette::topHex(color));
        result.bottomHex = darkPaper.value_or(StickyPalette::bottomHex(color));
        result.headerHex = darkPaper.value_or(StickyPalette::headerHex(color));
        const std::optional<QString> darkAccent =
            dark ? StickyPalette::darkAccentHex(color) : std::nullopt;
        result.textHex = darkAccent.value_or(StickyPalette::textHex(color));
    }
    // Must follow the branches above, which both write the text colour.
    if (const auto customText = note.validCustomTextColorHex())
        result.textHex = sixDigits(*customText);

    // Filled only for a note with a custom paper colour and no custom text colour; otherwise it
    // keeps its default.
    if (!normalizedSixDigitHex(note.customTextColorHex)) {
        if (const auto custom = normalizedSixDigitHex(note.customColorHex))
            result.legacyAutomaticTextHex =
                NoteTheme::fromCustomHex(sixDigits(*custom)).legacyTextHex;
    }
    result.chromeAccents = note.chromeAccentPalette();
    result.rainbowTextHexes = note.outlineColors();
    result.titleDividerHex = note.titleDividerHex();
    return result;
}
