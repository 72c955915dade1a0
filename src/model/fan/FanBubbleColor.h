#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QString>
#include <optional>

struct AppPreferences;

// The fan bubble's colour and the reveal pills' colour, from the preferences.

// New notes get random colours and no custom default colour is set (absent, not merely
// invalid): the bubble's tint is drawn at random and kept until the owner drops it (on wake).
bool fanBubbleTintIsRandom(const AppPreferences &preferences);

// The bubble's default colour as a hex, from the new-note colour settings. In random mode the
// cached draw is answered, or a new one drawn and cached; otherwise the cache is cleared and the
// custom default colour's border, else the default colour's header, accent or text hex (the
// first that is light) is answered.
QString fanBubbleTintColor(const AppPreferences &preferences,
                           std::optional<QString> &cachedRandomHex);

struct FanBubbleColor
{
    Rgb color;
    // The mouseover pill colour chosen in the preferences gave it; used as it is.
    bool isCustom = false;

    bool operator==(const FanBubbleColor &) const = default;
};

// The pill colour chosen in the preferences when it is six hex digits, else the tint (drawn only
// then). A malformed hex gives the grey of level 0.5.
FanBubbleColor fanBubbleColor(const AppPreferences &preferences,
                              std::optional<QString> &cachedRandomHex);

// A custom colour unchanged in both appearances; otherwise the stack chrome's accent of it.
Rgb fanRevealPillColor(const FanBubbleColor &bubble, bool isDarkMode);
