#pragma once

#include "model/richtext/TextAttribute.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringView>
#include <functional>
#include <optional>

// What the RTF writer and reader agree on beyond the attributes' own words: our destination
// names, the text forms of values and the standard words whose meaning both must share.
namespace RtfSyntax {

inline constexpr int twipsPerPoint = 20;
inline constexpr int halfPointsPerPoint = 2;
inline constexpr int lineMultipleUnit = 240;
// Values read from outside are clamped to this many points (or this factor).
inline constexpr double maxMagnitude = 1'000'000;

// Our own destinations, always written as ignorable "{\*\word ...}" groups.
inline constexpr QLatin1StringView formatMarker("mirvorichtext"); // present: redaction is explicit
inline constexpr QLatin1StringView exactColourTable("mirvocolortbl");
inline constexpr QLatin1StringView attachment("mirvoattachment");
inline constexpr QLatin1StringView attachmentKind("mirvokind");
inline constexpr QLatin1StringView attachmentName("mirvoname");
inline constexpr QLatin1StringView attachmentFile("mirvofile");
inline constexpr QLatin1StringView attachmentBounds("mirvobounds");
inline constexpr int formatVersion = 1;

// Decimal text of an integer, appended without a temporary.
void appendNumber(QByteArray &out, qint64 value);
// \uN and its delimiter.
void appendUnicodeWord(QByteArray &out, char16_t unit);

// Shortest text that reads back to the same double, C locale.
QByteArray formatReal(double value);
// The whole text must be one finite number.
std::optional<double> parseReal(QStringView text);
std::optional<qint64> parseInteger(QStringView text);
// Several numbers separated by blanks; nothing unless every one reads.
std::optional<QList<double>> parseReals(QStringView text);

// Value text inside our groups: printable ASCII as it is, "\", "{" and "}" escaped, every
// other UTF-16 unit as \uN. Exact for any QString, lone surrogates included.
void appendEscapedValue(QByteArray &out, QStringView text);
// N of \uN: the UTF-16 unit as a signed 16-bit number.
int signedUnit(char16_t unit);

QLatin1StringView alignmentName(TextAlignment alignment);
std::optional<TextAlignment> alignmentFromName(QStringView name);

// Text form of an attribute value; colours are written as colour-table indices.
QByteArray formatValue(const AttributeValue &value,
                       const std::function<int(const Rgb &)> &colourIndex);
std::optional<AttributeValue> parseValue(AttributeType type, QStringView text,
                                         const std::function<std::optional<Rgb>(int)> &colourAt);

// Standard underline and strikethrough words and the style values they stand for; the
// strikethrough words read back as "strike" (single), "striked1" (double), "strike0" (none).
QLatin1StringView underlineWord(qint64 style);
std::optional<qint64> underlineStyleOfWord(QLatin1StringView word);
QLatin1StringView strikethroughWord(qint64 style);

} // namespace RtfSyntax
