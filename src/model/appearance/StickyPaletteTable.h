#pragma once

#include "model/appearance/StickyColor.h"
#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QCoreApplication>
#include <optional>

// The rows of the palette, read only through StickyPalette.
namespace StickyPaletteTable {

enum class PaletteGroup { Paper, ListedTheme, UnlistedTheme };

using Hex = const char16_t *; // six digits; nullptr where the column is empty

struct PaletteEntry
{
    StickyColor color;
    const char16_t *id;
    const char *displayName; // English text and translation key
    PaletteGroup group;
    Hex top, bottom, header, accent, text;
    Hex darkPaper, darkAccent, darkHeader;
    std::optional<double> defaultOpacity;
};

// Themes whose title controls do not follow the accent and text colours.
struct ChromeEntry
{
    StickyColor color;
    Hex resize, close, settings, radio;
};

struct RainbowEntry
{
    StickyColor color;
    int count;
    Hex colors[6];
};

struct OutlineEntry
{
    StickyColor color;
    int count;
    Hex colors[3];
    double lineWidth, glowRadius, glowOpacity;
    bool lightFromTop;
    double glowLineWidth, glowInset;
};

struct CloseStyleEntry
{
    StickyColor color;
    CloseButtonXStyle style;
};

extern const PaletteEntry entries[54];
extern const ChromeEntry chromeEntries[29];
extern const RainbowEntry rainbowEntries[14];
extern const OutlineEntry outlineEntries[9];
extern const CloseStyleEntry closeStyleEntries[9];

} // namespace StickyPaletteTable
