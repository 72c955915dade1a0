/*
 * Picks the editor's colours for a theme. A theme with a palette fills every field from it; one
 * without derives all from the text colour and leaves both selection colours unset, which the
 * caller must take as a sign to use its own.
 */
#include "objects/code/editor/CodeEditorColors.h"

#include "model/codeblocks/CodeThemePalette.h"

namespace {

QColor hexColor(const QString &hex)
{
    return CodeThemePalette::colorFromHex(hex).toQColor();
}

} // namespace

CodeEditorColors CodeEditorColors::of(CodeThemePreset preset, const QColor &textColor)
{
    CodeEditorColors colors;
    if (const auto palette = CodeThemes::palette(preset)) {
        colors.base = hexColor(palette->foregroundHex);
        colors.tokens = SyntaxTheme::fromPalette(*palette);
        colors.lineNumbers = hexColor(palette->lineNumberHex);
        colors.selectionBackground = hexColor(palette->selectionHex);
        colors.selectionForeground = colors.base;
        return colors;
    }
    colors.base = textColor;
    colors.tokens = SyntaxTheme::forTextColor(Rgb::fromQColor(textColor));
    colors.lineNumbers = textColor;
    // Scales the text's own opacity rather than replacing it: an alpha of 0.8 becomes 0.4.
    colors.lineNumbers.setAlphaF(0.5f * textColor.alphaF());
    return colors;
}
