#pragma once

#include "model/codeblocks/CodeThemePreset.h"
#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

// The twelve colours of a fixed code theme, as "#RRGGBB" or "#RRGGBBAA" strings.
struct CodeThemePalette
{
    QString backgroundHex;
    QString foregroundHex;
    QString selectionHex;
    QString lineNumberHex;
    QString borderHex;
    QString keywordHex;
    QString typeHex;
    QString stringHex;
    QString numberHex;
    QString commentHex;
    QString functionHex;
    QString attributeHex;

    bool operator==(const CodeThemePalette &) const = default;

    // Every "#" dropped, then exactly six hex digits (opaque) or eight (alpha last), with no
    // blanks, sign or "0x"; anything else is 50 % grey.
    static Rgb colorFromHex(QStringView hex);
    // WCAG 2 relative luminance on the sRGB curve (threshold 0.04045).
    static double relativeLuminance(const Rgb &color);
};

namespace CodeThemes {

// None for mirvoDefault, which follows its note.
std::optional<CodeThemePalette> palette(CodeThemePreset preset);
// "Default" (translated) for mirvoDefault; the others' names stand as they are.
QString displayName(CodeThemePreset preset);
// The entry inside a family's submenu ("Light", "Mirage"); the display name outside one.
QString variantName(CodeThemePreset preset);
// The chrome colour of a card: `fallback` for mirvoDefault; else the palette's function
// colour when it stands out from the background by a ratio of at least 4, else the foreground.
Rgb accentColor(CodeThemePreset preset, const Rgb &fallback);

} // namespace CodeThemes
