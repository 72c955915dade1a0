#pragma once

#include "model/values/Rgb.h"
#include "model/values/StringEnum.h"

#include <QtCore/QString>
#include <optional>

class JsonKey;
class JsonObjectReader;

// The colour choice of a floating object: follow the note, or one of seven named colours.
// A valid custom colour (customColorHex) wins over the theme. Enums::label gives the
// translated name shown in colour menus.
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

template<> struct EnumTable<FloatingObjectColorTheme>
{
    static constexpr const char *context = "FloatingObjectColorTheme";
    static constexpr EnumCase<FloatingObjectColorTheme> cases[] = {
        {FloatingObjectColorTheme::followNote, "followNote",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Match Note")},
        {FloatingObjectColorTheme::blue, "blue",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Blue")},
        {FloatingObjectColorTheme::teal, "teal",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Teal")},
        {FloatingObjectColorTheme::green, "green",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Green")},
        {FloatingObjectColorTheme::amber, "amber",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Amber")},
        {FloatingObjectColorTheme::rose, "rose",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Rose")},
        {FloatingObjectColorTheme::violet, "violet",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Violet")},
        {FloatingObjectColorTheme::graphite, "graphite",
         QT_TRANSLATE_NOOP("FloatingObjectColorTheme", "Graphite")},
    };
};

namespace FloatingObjectColors {

// The theme's own colour; none for followNote.
std::optional<Rgb> fixedColor(FloatingObjectColorTheme theme);
// The colour an object's own choice stands for, or none when it follows the note.
std::optional<Rgb> resolvedColor(const std::optional<QString> &customColorHex,
                                 FloatingObjectColorTheme theme);
Rgb resolvedColorOrFallback(const std::optional<QString> &customColorHex, const Rgb &fallback,
                            FloatingObjectColorTheme theme);

// "colorTheme": an exact stored value, else followNote.
FloatingObjectColorTheme readTheme(const JsonObjectReader &reader);
// "customColorHex" (or another colour key): normalised, else none.
std::optional<QString> readCustomHex(const JsonObjectReader &reader);
std::optional<QString> readCustomHex(const JsonObjectReader &reader, const JsonKey &key);

} // namespace FloatingObjectColors

// The canonical form of custom colour text: white space trimmed, "#" removed from both ends,
// upper-cased, and kept only when exactly six hexadecimal digits remain.
std::optional<QString> normalizedFloatingObjectHex(const std::optional<QString> &text);
