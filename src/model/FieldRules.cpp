/*
 * Reads single fields of a JSON object and brings each value into its permitted range. No function
 * here returns an error: an unusable value becomes a fallback, a limit or nothing. The reader
 * overloads fetch the value and hand it to the plain overloads, which hold the rule.
 */
#include "model/FieldRules.h"

#include "model/Identifier.h"

#include <cmath>

namespace FieldRules {

QUuid identifier(const JsonObjectReader &reader, const JsonKey &key)
{
    if (const auto id = reader.lenientOptional<QUuid>(key))
        return *id;
    return Identifier::make();
}

FloatingObjectColorTheme colorTheme(const JsonObjectReader &reader)
{
    return reader.lenient("colorTheme", FloatingObjectColorTheme::followNote);
}

std::optional<QString> customColorHex(const JsonObjectReader &reader, const JsonKey &key)
{
    return normalizedFloatingObjectHex(reader.lenientOptional<QString>(key));
}

double clampedCoordinate(double value, double fallback)
{
    // Tested before the clamp because NaN would pass through std::clamp unchanged; infinity also
    // gives the fallback, not the limit.
    if (!std::isfinite(value))
        return fallback;
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

double coordinate(const JsonObjectReader &reader, const JsonKey &key, double fallback)
{
    return clampedCoordinate(reader.lenient(key, fallback), fallback);
}

std::optional<double> optionalSize(std::optional<double> value)
{
    // Zero and negative sizes mean no size at all, whereas one that is too large is kept and cut
    // to the ceiling.
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return std::min(*value, sizeCeiling);
}

std::optional<double> optionalSize(const JsonObjectReader &reader, const JsonKey &key)
{
    return optionalSize(reader.lenientOptional<double>(key));
}

double positiveSize(double value, double fallback, double ceiling)
{
    // With fallback 320 and ceiling 400, -5 gives 320 and 500 gives 400; the fallback itself is
    // not held to the ceiling.
    if (!std::isfinite(value) || value <= 0)
        return fallback;
    return std::min(value, ceiling);
}

double positiveSize(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                    double ceiling)
{
    return positiveSize(reader.lenient(key, fallback), fallback, ceiling);
}

qint64 byteCount(const JsonObjectReader &reader, const JsonKey &key)
{
    return std::max<qint64>(reader.lenient<qint64>(key, 0), 0);
}

double clampedNumber(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                     double low, double high)
{
    const double value = reader.lenient(key, fallback);
    if (!std::isfinite(value))
        return fallback;
    // Needs low <= high, as std::clamp is undefined otherwise.
    return std::clamp(value, low, high);
}

} // namespace FieldRules
