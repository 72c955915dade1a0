#pragma once

#include "model/preferences/CapturedShortcut.h"
#include "model/preferences/JotDoubleTapModifier.h"

struct AppPreferences;

// What opens the jot bar: its recorded keys, and the double tap of its modifier unless that is
// off or the fan's, which keeps a modifier both ask for (one double tap, one action).
struct JotOpeners
{
    CapturedShortcut shortcut;
    JotDoubleTapModifier doubleTap = JotDoubleTapModifier::Off;

    static JotOpeners of(const AppPreferences &preferences);
};
