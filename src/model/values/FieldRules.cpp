/*
 * Turns stored values into usable fields by replacing or clamping the bad ones. The numeric
 * overloads that take a reader fetch the key leniently and hand the value to the plain function,
 * so a number read from a record and one computed in code obey the same rule.
 */
#include "model/values/FieldRules.h"

#include "model/values/Identifier.h"

#include <cmath>

namespace FieldRules {

QUuid identifier(const JsonObjectReader &reader, const JsonKey &key)
{
    if (const auto id = reader.lenientOptional<QUuid>(key))
        return *id;
    // Each call draws anew, so reading the same record twice gives two different identifiers.
    return Identifier::make();
}

double clampedCoordinate(double value, double fallback)
{
    // An infinite value takes the fallback, not the limit; the test also keeps NaN out of
    // std::clamp.
    if (!std::isfinite(value))
        return fallback;
    return std::clamp(value, -coordinateLimit, coordinateLimit);
}

double coordinate(const JsonObjectReader &reader, const JsonKey &key, double fallback)
{
    return clampedCoordinate(reader.lenient(key, fallback), fallback);
}

std::optional<double> optionalSize(std::optional<double> value, double ceiling)
{
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    // With the default ceiling, 250,000 becomes 100,000.
    return std::min(*value, ceiling);
}

std::optional<double> optionalSize(const JsonObjectReader &reader, const JsonKey &key)
{
    return optionalSize(reader.lenientOptional<double>(key));
}

double positiveSize(double value, double fallback, double ceiling)
{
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

double finiteClamped(double value, double fallback, double low, double high)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

double finiteClamped(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                     double low, double high)
{
    return finiteClamped(reader.lenient(key, fallback), fallback, low, high);
}

double positiveClamped(double value, double fallback, double low, double high)
{
    // NaN fails this comparison too. The test comes before the clamp, so with a low of 1 a value
    // of 0.5 is raised to 1 while 0 gives the fallback.
    return value > 0 ? finiteClamped(value, fallback, low, high) : fallback;
}

double positiveClamped(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                       double low, double high)
{
    return positiveClamped(reader.lenient(key, fallback), fallback, low, high);
}

} // namespace FieldRules
