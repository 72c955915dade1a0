/*
 * Settles which colour a floating object shows: its custom hex colour when valid, else the theme's
 * fixed colour, else none, where resolvedColorOrFallback puts the caller's fallback. Custom text
 * is normalised both when read from JSON and again when resolved, so an invalid value set in
 * memory also gives way to the theme.
 */
#include "model/objects/FloatingObjectColorTheme.h"

#include "model/values/Json.h"

namespace FloatingObjectColors {

FloatingObjectColorTheme readTheme(const JsonObjectReader &reader)
{
    return reader.lenient("colorTheme", FloatingObjectColorTheme::followNote);
}

std::optional<QString> readCustomHex(const JsonObjectReader &reader)
{
    return readCustomHex(reader, "customColorHex");
}

std::optional<QString> readCustomHex(const JsonObjectReader &reader, const JsonKey &key)
{
    return normalizedFloatingObjectHex(reader.lenientOptional<QString>(key));
}

std::optional<Rgb> fixedColor(FloatingObjectColorTheme theme)
{
    switch (theme) {
    case FloatingObjectColorTheme::followNote:
        return std::nullopt;
    case FloatingObjectColorTheme::blue:
        return Rgb{0.22, 0.52, 0.94};
    case FloatingObjectColorTheme::teal:
        return Rgb{0.12, 0.66, 0.66};
    case FloatingObjectColorTheme::green:
        return Rgb{0.26, 0.67, 0.38};
    case FloatingObjectColorTheme::amber:
        return Rgb{0.88, 0.61, 0.15};
    case FloatingObjectColorTheme::rose:
        return Rgb{0.89, 0.35, 0.48};
    case FloatingObjectColorTheme::violet:
        return Rgb{0.57, 0.39, 0.88};
    case FloatingObjectColorTheme::graphite:
        return Rgb{0.43, 0.46, 0.51};
    }
    return std::nullopt;
}

std::optional<Rgb> resolvedColor(const std::optional<QString> &customColorHex,
                                 FloatingObjectColorTheme theme)
{
    if (const auto hex = normalizedFloatingObjectHex(customColorHex)) {
        // Normalising has left exactly six hexadecimal digits, so the conversion cannot fail or
        // overflow and needs no success flag.
        const uint value = hex->toUInt(nullptr, 16);
        // Red is the top byte: "FF8000" gives 255, 128 and 0, so 1.0, about 0.502 and 0.
        return Rgb{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0,
                   (value & 0xFF) / 255.0};
    }
    return fixedColor(theme);
}

Rgb resolvedColorOrFallback(const std::optional<QString> &customColorHex, const Rgb &fallback,
                            FloatingObjectColorTheme theme)
{
    return resolvedColor(customColorHex, theme).value_or(fallback);
}

} // namespace FloatingObjectColors

std::optional<QString> normalizedFloatingObjectHex(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QStringView view = QStringView(*text).trimmed();
    // Any number of marks is dropped from either end, so "##1a2b3c#" becomes "1A2B3C".
    while (view.startsWith(u'#'))
        view = view.mid(1);
    while (view.endsWith(u'#'))
        view.chop(1);
    // Three-digit short forms and eight-digit forms with alpha are refused, not expanded or cut.
    if (view.size() != 6)
        return std::nullopt;
    // Compares against ASCII ranges because QChar's own digit test also accepts digits of other
    // scripts.
    const auto isHexDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    if (!std::all_of(view.begin(), view.end(), isHexDigit))
        return std::nullopt;
    return view.toString().toUpper();
}
