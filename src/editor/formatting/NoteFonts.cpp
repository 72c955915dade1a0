/*
 * Turns a font choice into a QFont at a given point size. fontForChoice tries the installed face
 * through the registry first, unless the choice is a system preset, and otherwise builds a system
 * font, so callers get a font even when the chosen one is not installed.
 */
#include "editor/formatting/NoteFonts.h"

#include "model/appearance/fonts/NoteFontRegistry.h"
#include "platform/desktop/fonts/Fonts.h"

namespace NoteFonts {

QFont systemFont(NoteFontStyle style, double points, QFont::Weight weight)
{
    QFont font;
    switch (style) {
    case NoteFontStyle::Serif:
        font = Fonts::serif(points, weight);
        break;
    case NoteFontStyle::Monospaced:
        font = Fonts::monospaced(points, weight);
        break;
    case NoteFontStyle::System:
    case NoteFontStyle::Rounded:
        font = Fonts::system(points, weight);
        break;
    }
    // Setting the size last makes the result carry exactly this point size, whatever the helper
    // left in it.
    font.setPointSizeF(points);
    return font;
}

std::optional<QFont> resolveInstalledFont(const NoteFontChoice &choice, double points)
{
    std::optional<QFont> font = NoteFontRegistry::shared().resolveInstalledFont(choice, points);
    if (font)
        font->setPointSizeF(points);
    return font;
}

QFont fontForChoice(const NoteFontChoice &choice, double points, QFont::Weight weight, bool italic)
{
    // A choice marked as a preset but without one still gets a try at an installed face.
    if (choice.source != NoteFontSource::SystemPreset || !choice.preset) {
        if (const auto installed = resolveInstalledFont(choice, points)) {
            // The face keeps its own weight unless bold is asked for.
            QFont font = NoteFontRegistry::shared().applyingTraits(*installed, italic, weight);
            font.setPointSizeF(points);
            return font;
        }
    }
    // A preset stored with the choice wins over its fallback, even when the choice named an
    // installed font that was not found.
    QFont font = systemFont(choice.preset.value_or(choice.fallback), points, weight);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

} // namespace NoteFonts
