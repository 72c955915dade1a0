/*
 * Turns attribute values into RTF value text and back, and pairs underline and strikethrough
 * styles with their control words. formatValue and parseValue are two halves of one format: both
 * switch on the attribute's type and share the number helpers and name tables, so a change to one
 * needs the matching change in the other. Colours travel as table indices, which the caller's
 * callbacks resolve. Text that can't be read gives an empty optional, and real values and tab
 * locations are clamped on the way in. No state is kept between calls.
 */
#include "model/richtext/rtf/RtfSyntax.h"

#include <array>
#include <charconv>
#include <cmath>

namespace RtfSyntax {

namespace {

// Indexed by the enumerator's number when writing and cast back from the index when reading, so
// the order must follow TextAlignment.
constexpr std::array<const char *, 5> alignmentNames{"natural", "left", "right", "center",
                                                     "justified"};
// Indexed by TabStop::Kind under the same rule.
constexpr std::array<const char *, 4> tabKindNames{"left", "right", "center", "decimal"};

// Numbers are ASCII; anything else makes the text unreadable as a number.
std::optional<QByteArray> asciiOf(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        // Narrowing to char keeps just the low byte, so without this test U+0131 would become 0x31
        // and read as the digit 1.
        if (c.unicode() > 0x7F)
            return std::nullopt;
        bytes.append(char(c.unicode()));
    }
    return bytes;
}

// Runs of blanks yield no empty parts, and no other character separates. The parts are views into
// text, which must outlive them.
QList<QStringView> tokens(QStringView text)
{
    QList<QStringView> parts;
    for (QStringView part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        parts.append(part);
    return parts;
}

double clampMagnitude(double value)
{
    return std::clamp(value, -maxMagnitude, maxMagnitude);
}

} // namespace

QByteArray formatReal(double value)
{
    // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so
    // the buffer can't run out.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

std::optional<double> parseReal(QStringView text)
{
    const auto bytes = asciiOf(text);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    double value = 0;
    const char *end = bytes->constData() + bytes->size();
    const auto result = std::from_chars(bytes->constData(), end, value);
    // from_chars stops at the first character it can't use: "12pt" gives 12 with ptr short of end
    // and is refused. It also accepts "inf" and "nan", hence the isfinite test.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(QStringView text)
{
    const auto bytes = asciiOf(text);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    qint64 value = 0;
    const char *end = bytes->constData() + bytes->size();
    const auto result = std::from_chars(bytes->constData(), end, value);
    // A number beyond the range of qint64 sets ec and is refused, not wrapped.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<QList<double>> parseReals(QStringView text)
{
    // Empty or blank text is no failure: it gives an empty list.
    QList<double> values;
    for (QStringView part : tokens(text)) {
        const auto value = parseReal(part);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

void appendNumber(QByteArray &out, qint64 value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr - buffer.data());
}

void appendUnicodeWord(QByteArray &out, char16_t unit)
{
    out.append("\\u", 2);
    appendNumber(out, signedUnit(unit));
    out.append(' ');
}

int signedUnit(char16_t unit)
{
    // 0xFFFC is 65532, and 65532 - 65536 gives -4; 0x7FFF stays 32767.
    return unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
}

void appendEscapedValue(QByteArray &out, QStringView text)
{
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out.append('\\');
            out.append(char(unit));
        } else if (unit >= 0x20 && unit < 0x7F) {
            out.append(char(unit));
        } else {
            // Line breaks come here too, as a raw one in RTF is not text and would be lost.
            appendUnicodeWord(out, unit);
        }
    }
}

QLatin1StringView alignmentName(TextAlignment alignment)
{
    return QLatin1StringView(alignmentNames[static_cast<std::size_t>(alignment)]);
}

std::optional<TextAlignment> alignmentFromName(QStringView name)
{
    for (std::size_t i = 0; i < alignmentNames.size(); ++i) {
        if (name == QLatin1StringView(alignmentNames[i]))
            return static_cast<TextAlignment>(i);
    }
    return std::nullopt;
}

QByteArray formatValue(const AttributeValue &value,
                       const std::function<int(const Rgb &)> &colourIndex)
{
    QByteArray out;
    switch (typeOf(value)) {
    case AttributeType::Boolean:
        out = std::get<bool>(value) ? "1" : "0";
        break;
    case AttributeType::Integer:
        out = QByteArray::number(std::get<qint64>(value));
        break;
    case AttributeType::Real:
        out = formatReal(std::get<double>(value));
        break;
    case AttributeType::Text:
        appendEscapedValue(out, std::get<QString>(value));
        break;
    case AttributeType::Colour:
        out = QByteArray::number(colourIndex(std::get<Rgb>(value)));
        break;
    case AttributeType::Alignment:
        out = QByteArray(alignmentName(std::get<TextAlignment>(value)).data());
        break;
    case AttributeType::TabStops:
        for (const TabStop &tab : std::get<QList<TabStop>>(value)) {
            // Location and kind alternate, as in "36 left 72.5 decimal". An empty list gives empty
            // text, which parseValue turns back into an empty list.
            if (!out.isEmpty())
                out.append(' ');
            out.append(formatReal(tab.location));
            out.append(' ');
            out.append(tabKindNames[static_cast<std::size_t>(tab.kind)]);
        }
        break;
    }
    return out;
}

std::optional<AttributeValue> parseValue(AttributeType type, QStringView text,
                                         const std::function<std::optional<Rgb>(int)> &colourAt)
{
    switch (type) {
    case AttributeType::Boolean:
        if (text == u"1" || text == u"0")
            return AttributeValue(text == u"1");
        return std::nullopt;
    case AttributeType::Integer:
        if (const auto value = parseInteger(text))
            return AttributeValue(*value);
        return std::nullopt;
    case AttributeType::Real:
        if (const auto value = parseReal(text))
            return AttributeValue(clampMagnitude(*value));
        return std::nullopt;
    case AttributeType::Text:
        // The escapes written by appendEscapedValue must be resolved before this call; the text is
        // taken as it stands.
        return AttributeValue(text.toString());
    case AttributeType::Colour: {
        const auto index = parseInteger(text);
        // The range is tested before the cast to int, which would turn 4294967297 into 1.
        if (!index || *index < 0 || *index > std::numeric_limits<int>::max())
            return std::nullopt;
        if (const auto colour = colourAt(int(*index)))
            return AttributeValue(*colour);
        return std::nullopt;
    }
    case AttributeType::Alignment:
        if (const auto alignment = alignmentFromName(text))
            return AttributeValue(*alignment);
        return std::nullopt;
    case AttributeType::TabStops: {
        const QList<QStringView> parts = tokens(text);
        // An even count is what lets the loop below read parts[i + 1].
        if (parts.size() % 2 != 0)
            return std::nullopt;
        QList<TabStop> tabs;
        for (qsizetype i = 0; i < parts.size(); i += 2) {
            const auto location = parseReal(parts[i]);
            const auto kind =
                std::find_if(tabKindNames.begin(), tabKindNames.end(), [&](const char *name) {
                    return parts[i + 1] == QLatin1StringView(name);
                });
            // One bad pair refuses the whole list, so a paragraph never gets part of its tab
            // stops.
            if (!location || kind == tabKindNames.end())
                return std::nullopt;
            tabs.append(TabStop{clampMagnitude(*location),
                                static_cast<TabStop::Kind>(kind - tabKindNames.begin())});
        }
        return AttributeValue(tabs);
    }
    }
    return std::nullopt;
}

namespace {

// Words are unique in the table but styles are not: "ul" and "ulwave" both stand for Single, so
// "ul" has to stay ahead of "ulwave" to be the one written.
struct StyleWord
{
    const char *word;
    qint64 style;
};

using namespace UnderlineStyleBits;

// The words are read back to these values; writing picks the first word of a value.
constexpr std::array<StyleWord, 16> underlineWords{{
    {"ulnone", None},
    {"ul", Single},
    {"uld", Single | PatternDot},
    {"uldash", Single | PatternDash},
    {"uldashd", Single | PatternDashDot},
    {"uldashdd", Single | PatternDashDotDot},
    {"uldb", Double},
    {"ulth", Thick},
    {"ulthd", Thick | PatternDot},
    {"ulthdash", Thick | PatternDash},
    {"ulthdashd", Thick | PatternDashDot},
    {"ulthdashdd", Thick | PatternDashDotDot},
    {"ulw", Single | ByWord},
    {"ulwave", Single},
    {"ulldash", Single | PatternDash},
    {"ulhwave", Thick},
}};

} // namespace

QLatin1StringView underlineWord(qint64 style)
{
    for (const StyleWord &entry : underlineWords) {
        if (entry.style == style)
            return QLatin1StringView(entry.word);
    }
    // Not a standard combination: the closest standard line, the exact value goes alongside.
    const qint64 line = style & 0xFF;
    // Keeps the pattern and reduces the line to Thick or Single. Double | PatternDot has no row of
    // its own, so it ends as Single | PatternDot, "uld".
    const qint64 pattern = style & PatternMask;
    for (const StyleWord &entry : underlineWords) {
        if (entry.style == ((line == Thick ? Thick : Single) | pattern))
            return QLatin1StringView(entry.word);
    }
    // Reached when the pattern matches no row either.
    return QLatin1StringView("ul");
}

std::optional<qint64> underlineStyleOfWord(QLatin1StringView word)
{
    for (const StyleWord &entry : underlineWords) {
        if (word == QLatin1StringView(entry.word))
            return entry.style;
    }
    return std::nullopt;
}

QLatin1StringView strikethroughWord(qint64 style)
{
    if (style == None)
        return QLatin1StringView("strike0");
    // Every style other than None and Double comes out as "strike", so the caller has to record
    // the exact value of unusual ones. The 1 in "striked1" and the 0 in "strike0" are the word's
    // parameter.
    return QLatin1StringView(style == Double ? "striked1" : "strike");
}

} // namespace RtfSyntax
