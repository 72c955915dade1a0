#pragma once

#include "model/Rgb.h"
#include "model/StoredEnum.h"

#include <QtCore/QString>
#include <optional>

// The colour choice of a floating object: follow the note, or one of seven named colours.
// A valid custom colour (customColorHex) wins over the theme.
enum class FloatingObjectColorTheme {
    followNote,
    blue,
    teal,
    green,
    amber,
    rose,
    violet,
    graphite,
};

template<>
struct StoredEnumValues<FloatingObjectColorTheme>
{
    using enum FloatingObjectColorTheme;
    static constexpr std::array values{
        std::pair{followNote, "followNote"},
        std::pair{blue, "blue"},
        std::pair{teal, "teal"},
        std::pair{green, "green"},
        std::pair{amber, "amber"},
        std::pair{rose, "rose"},
        std::pair{violet, "violet"},
        std::pair{graphite, "graphite"},
    };
};

namespace FloatingObjectColors {

// The translated name shown in colour menus ("Match Note", "Blue", ...).
QString displayName(FloatingObjectColorTheme theme);
// The theme's own colour; none for followNote.
std::optional<Rgb> fixedColor(FloatingObjectColorTheme theme);
// The colour an object's own choice stands for, or none when it follows the note.
std::optional<Rgb> resolvedColor(const std::optional<QString> &customColorHex,
                                 FloatingObjectColorTheme theme);
Rgb resolvedColorOrFallback(const std::optional<QString> &customColorHex, const Rgb &fallback,
                            FloatingObjectColorTheme theme);

} // namespace FloatingObjectColors

// The canonical form of custom colour text: white space trimmed, "#" removed from both ends,
// upper-cased, and kept only when exactly six hexadecimal digits remain.
std::optional<QString> normalizedFloatingObjectHex(const std::optional<QString> &text);
