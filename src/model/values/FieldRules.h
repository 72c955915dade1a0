#pragma once

#include "model/values/Json.h"

#include <QtCore/QUuid>

// The field rules shared by stored records, floating objects above all: every key is read on
// its own, and a missing, null or unreadable value takes the field's fallback.
namespace FieldRules {

constexpr double coordinateLimit = 1'000'000;
constexpr double sizeCeiling = 100'000;

// An identifier; a fresh one when missing or unreadable.
QUuid identifier(const JsonObjectReader &reader, const JsonKey &key = "id");
// A position: finite and clamped to ±1,000,000, else the fallback.
double coordinate(const JsonObjectReader &reader, const JsonKey &key, double fallback = 0);
double clampedCoordinate(double value, double fallback = 0);
// An optional size in points: positive and finite, capped at the ceiling; otherwise none.
std::optional<double> optionalSize(std::optional<double> value, double ceiling = sizeCeiling);
std::optional<double> optionalSize(const JsonObjectReader &reader, const JsonKey &key);
// A size in points: positive and finite, capped at the ceiling; otherwise the fallback.
double positiveSize(double value, double fallback, double ceiling = sizeCeiling);
double positiveSize(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                    double ceiling = sizeCeiling);
// A file size in bytes: an integer, negative ones raised to 0; 0 when missing or unreadable.
qint64 byteCount(const JsonObjectReader &reader, const JsonKey &key = "sizeBytes");
// A finite number clamped into [low, high]; a non-finite one (or, from a reader, a missing or
// unreadable one) gives the fallback.
double finiteClamped(double value, double fallback, double low, double high);
double finiteClamped(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                     double low, double high);
// The same for numbers that must also be above 0.
double positiveClamped(double value, double fallback, double low, double high);
double positiveClamped(const JsonObjectReader &reader, const JsonKey &key, double fallback,
                       double low, double high);

} // namespace FieldRules
