/*
 * Picks the edge colour, blend amounts and field text by the paper's luminance, then derives the
 * find bar's colours from them.
 */
#include "editor/FindBarTheme.h"

#include "model/appearance/ColorMath.h"

FindBarTheme FindBarTheme::make(const Rgb &text, const Rgb &paper, const Rgb &systemText)
{
    const Rgb white{1, 1, 1};
    FindBarTheme theme;
    theme.dark = paper.relativeLuminance() < 0.5;
    // The bar and buttons are blended with white on dark paper and black on light, which sets them
    // off from the paper.
    const Rgb edge = theme.dark ? white : Rgb{0, 0, 0};
    theme.accent = ColorMath::contrastAdjustedColor(text, paper);
    theme.barFill = ColorMath::blend(paper, edge, theme.dark ? 0.18 : 0.08).withAlpha(0.96);
    theme.fieldFill = ColorMath::blend(paper, white, theme.dark ? 0.84 : 0.88).withAlpha(0.98);
    theme.buttonFill = ColorMath::blend(paper, edge, theme.dark ? 0.10 : 0.06).withAlpha(0.92);
    theme.fieldBorder = theme.accent.withAlpha(0.2);
    theme.fieldText = theme.dark ? Rgb{0, 0, 0} : systemText;
    theme.labelText = theme.accent.withAlpha(0.86);
    return theme;
}
