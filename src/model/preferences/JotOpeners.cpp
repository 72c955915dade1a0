/*
 * Builds the jot bar's openers from a preferences record; a double-tap modifier equal to the fan's
 * leaves the default, Off.
 */
#include "model/preferences/JotOpeners.h"

#include "model/preferences/AppPreferences.h"

JotOpeners JotOpeners::of(const AppPreferences &preferences)
{
    JotOpeners openers;
    openers.shortcut = preferences.jotShortcut;
    if (preferences.jotDoubleTapModifier != preferences.fanDoubleTapModifier)
        openers.doubleTap = preferences.jotDoubleTapModifier;
    return openers;
}
