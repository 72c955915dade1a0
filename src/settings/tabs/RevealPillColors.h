#pragma once

#include "model/appearance/StickyColor.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct AppPreferences;

// What the mouseover pill colour picker shows, from the stored preferences: the custom colour
// when it is six hex digits (a malformed one counts as none), the pill colour of each note
// colour, the paper colours and themes not hidden, and the paper colour the custom one is.
namespace RevealPillColors {

// The header colour when it is light, else the accent when it is, else the text colour.
QString pillHex(StickyColor color);
// Upper case, without "#"; none when no valid custom colour is stored.
std::optional<QString> currentHex(const AppPreferences &preferences);
QList<StickyColor> visiblePaperColors(const AppPreferences &preferences);
// The listed themes less the hidden ones, by display name.
QList<StickyColor> visibleThemes(const AppPreferences &preferences);
std::optional<StickyColor> matchedPaperColor(const AppPreferences &preferences);
// The chip's text: the matched paper colour's name, else "Custom" or "Default".
QString chipText(const AppPreferences &preferences);

} // namespace RevealPillColors
