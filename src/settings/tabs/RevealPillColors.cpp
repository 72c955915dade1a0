/*
 * Works out from the preferences which colours the pill control offers and how it names the
 * current one. The functions keep no state; chipText() builds on matchedPaperColor(), and both
 * depend on currentHex(), so a malformed stored colour is treated alike throughout.
 */
#include "settings/tabs/RevealPillColors.h"

#include "model/appearance/ColorMath.h"
#include "model/preferences/AppPreferences.h"

#include <QtCore/QCoreApplication>

QString RevealPillColors::pillHex(StickyColor color)
{
    const QString header = StickyPalette::headerHex(color);
    if (ColorMath::hexColorIsLight(header))
        return header;
    const QString accent = StickyPalette::accentHex(color);
    if (ColorMath::hexColorIsLight(accent))
        return accent;
    // The last resort is returned without a lightness test, so callers always get some palette
    // colour.
    return StickyPalette::textHex(color);
}

std::optional<QString> RevealPillColors::currentHex(const AppPreferences &preferences)
{
    return ColorMath::canonicalHex(preferences.revealPillColorHex);
}

QList<StickyColor> RevealPillColors::visiblePaperColors(const AppPreferences &preferences)
{
    // Keeps the palette's order, and is empty when every paper colour is hidden.
    QList<StickyColor> visible;
    for (StickyColor color : StickyPalette::paperColors()) {
        if (!preferences.hiddenThemes.contains(StickyPalette::id(color)))
            visible.append(color);
    }
    return visible;
}

QList<StickyColor> RevealPillColors::visibleThemes(const AppPreferences &preferences)
{
    return StickyPalette::pickerThemes(QStringList(preferences.hiddenThemes.cbegin(),
                                                   preferences.hiddenThemes.cend()));
}

std::optional<StickyColor> RevealPillColors::matchedPaperColor(const AppPreferences &preferences)
{
    const std::optional<QString> current = currentHex(preferences);
    if (!current)
        return std::nullopt;
    // Hidden colours are not searched, so a custom colour equal to a hidden paper colour finds no
    // match and the chip reads "Custom".
    for (StickyColor color : visiblePaperColors(preferences)) {
        if (StickyPalette::headerHex(color).compare(*current, Qt::CaseInsensitive) == 0)
            return color;
    }
    return std::nullopt;
}

QString RevealPillColors::chipText(const AppPreferences &preferences)
{
    if (const std::optional<StickyColor> matched = matchedPaperColor(preferences))
        return StickyPalette::displayName(*matched);
    return currentHex(preferences) ? QCoreApplication::translate("RevealPillColors", "Custom")
                                   : QCoreApplication::translate("RevealPillColors", "Default");
}
