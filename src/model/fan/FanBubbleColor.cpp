/*
 * Works out the fan bubble's colour: a valid pill colour wins, and otherwise a tint comes from the
 * random draw, the custom default colour or the default colour. The random draw lives in the
 * caller's optional, so the same optional must be passed on each call for the tint to stay put.
 */
#include "model/fan/FanBubbleColor.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/bubbles/StackBarTheme.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/HexColorText.h"

namespace {

// A light colour tints best: the header, else the accent, else the text colour.
QString lightestTintHex(StickyColor color)
{
    for (const QString &hex : {StickyPalette::headerHex(color), StickyPalette::accentHex(color)}) {
        if (ColorMath::hexColorIsLight(hex))
            return hex;
    }
    return StickyPalette::textHex(color);
}

} // namespace

bool fanBubbleTintIsRandom(const AppPreferences &preferences)
{
    return preferences.defaultColorRandom && !preferences.customDefaultColorHex;
}

QString fanBubbleTintColor(const AppPreferences &preferences,
                           std::optional<QString> &cachedRandomHex)
{
    if (fanBubbleTintIsRandom(preferences)) {
        if (!cachedRandomHex)
            cachedRandomHex = lightestTintHex(preferences.randomDefaultColor());
        return *cachedRandomHex;
    }
    // Leaving random mode drops the draw, so switching it on again draws a fresh colour.
    cachedRandomHex.reset();
    // A custom hex that is set but invalid already rules out random mode, so it falls through to
    // the default colour below.
    if (const auto custom = preferences.validCustomDefaultColorHex())
        return NoteTheme::fromCustomHex(*custom).borderHex;
    return lightestTintHex(preferences.defaultColor);
}

FanBubbleColor fanBubbleColor(const AppPreferences &preferences,
                              std::optional<QString> &cachedRandomHex)
{
    // Returns before the tint is asked for, so a cached draw is neither made nor cleared here.
    if (const auto custom = normalizedSixDigitHex(preferences.revealPillColorHex))
        return {ColorMath::colorFromHex(*custom), true};
    return {ColorMath::colorFromHex(fanBubbleTintColor(preferences, cachedRandomHex)), false};
}

Rgb fanRevealPillColor(const FanBubbleColor &bubble, bool isDarkMode)
{
    return bubble.isCustom ? bubble.color : StackBarTheme{isDarkMode}.accentColor(bubble.color);
}
