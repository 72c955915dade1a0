/*
 * Chooses the colours a note is shown with and tells whether its paper counts as dark. A valid
 * custom text colour goes first, then the theme made from a valid custom paper colour, then the
 * palette entry for the note's own colour. The accent methods fall back on the chosen text colour,
 * so a change to that order shows in them as well.
 */
#include "model/note/record/NoteRecord.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteRailAccentStyle.h"
#include "model/appearance/NoteTheme.h"
#include "model/values/HexColorText.h"
#include "model/values/Rgb.h"

#include <cmath>

namespace {

enum class Surface { top, bottom };

QString withoutHashes(QString hex)
{
    return hex.remove(u'#');
}

// The paper of a palette colour: its dark paper in dark mode where it has one.
QString paperHex(StickyColor color, Surface surface)
{
    if (appIsInDarkMode())
        if (auto dark = StickyPalette::darkPaperHex(color))
            return *dark;
    return surface == Surface::top ? StickyPalette::topHex(color) : StickyPalette::bottomHex(color);
}

// An empty result sends the callers on to the palette colour.
std::optional<NoteTheme> customTheme(const NoteRecord &note)
{
    const auto hex = note.validCustomColorHex();
    if (!hex)
        return std::nullopt;
    return NoteTheme::fromCustomHex(withoutHashes(*hex));
}

} // namespace

QString NoteRecord::textColorHex() const
{
    return textColorHex(appIsInDarkMode());
}

QString NoteRecord::textColorHex(bool darkMode) const
{
    if (auto custom = validCustomTextColorHex())
        return *custom;
    if (auto theme = customTheme(*this))
        return theme->textHex;
    if (darkMode)
        if (auto accent = StickyPalette::darkAccentHex(color))
            return *accent;
    return StickyPalette::textHex(color);
}

std::optional<QString> NoteRecord::validCustomColorHex() const
{
    return normalizedSixDigitHex(customColorHex);
}

std::optional<QString> NoteRecord::validCustomTextColorHex() const
{
    return normalizedSixDigitHex(customTextColorHex);
}

bool NoteRecord::isPaperDark() const
{
    const auto theme = customTheme(*this);
    const QString top = withoutHashes(theme ? theme->topHex : paperHex(color, Surface::top));
    // A colour that cannot be read becomes mid grey. Its luminance is 0.5, so such paper counts as
    // light.
    const Rgb paper = Rgb::fromHex(top).value_or(Rgb{0.5, 0.5, 0.5, 1});
    // The weights favour green: pure green gives 0.587 and counts as light, while pure red gives
    // 0.299 and counts as dark.
    const double luminance = 0.299 * paper.red + 0.587 * paper.green + 0.114 * paper.blue;
    return luminance < 0.4;
}

QString NoteRecord::accentHex() const
{
    // A valid custom paper colour hides the theme, so the theme's accent no longer applies and the
    // text colour stands in.
    if (StickyPalette::isTheme(color) && !validCustomColorHex())
        return StickyPalette::accentHex(color);
    return textColorHex();
}

NoteChromeAccentPalette NoteRecord::chromeAccentPalette() const
{
    if (StickyPalette::isTheme(color) && !validCustomColorHex())
        return StickyPalette::chromeAccentPalette(color);
    const QString text = textColorHex();
    return NoteChromeAccentPalette{text, text, text, text};
}

std::optional<QStringList> NoteRecord::outlineColors() const
{
    if (validCustomTextColorHex() || validCustomColorHex())
        return std::nullopt;
    // Smaller text asks for more contrast: size 17 needs 4.5, size 18 needs 3.0. A non-finite size
    // fails the first test and takes 3.0.
    const double minimumContrast = std::isfinite(fontSize) && fontSize < 18 ? 4.5 : 3.0;
    // Both ends of the paper are passed on. In dark mode they are the same colour when the palette
    // has a dark paper for it.
    const QStringList papers{paperHex(color, Surface::top), paperHex(color, Surface::bottom)};
    return StickyPalette::contrastingRainbowTextHexes(color, papers, minimumContrast);
}

std::optional<NoteRailAccentStyle> NoteRecord::railAccentStyle() const
{
    if (validCustomColorHex() || color != StickyColor::Biolume)
        return std::nullopt;
    return NoteRailAccentStyle{QStringLiteral("07303A"), QStringLiteral("29F0D0")};
}

std::optional<QString> NoteRecord::titleDividerHex() const
{
    if (validCustomColorHex())
        return std::nullopt;
    return StickyPalette::titleDividerHex(color);
}
