#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QList>
#include <optional>

// The functions a calculation may call (sqrt, round, min, sum, log, time, hours, …), reached by
// name or by an alias of the locale's language, with the units their arguments may carry. A
// refusal marks the parse state's rejectedMath; a wrong name or argument count gives nothing.
namespace SmartCalc {

struct ParseState;

struct Units
{
    std::optional<CurrencyStyle> currency;
    bool isPercent = false;
    bool isDuration = false;
};

std::optional<Value> callFunction(const QString &name, const QList<Value> &arguments,
                                  ParseState &state);

// Percent-aware rounding: a percentage rounds its percent figure.
Value roundValue(const Value &x);
Value roundValueToPlaces(const Value &x, double factor);
Value floorValue(const Value &x);
Value ceilValue(const Value &x);
std::optional<Units> combineUnits(const QList<Value> &values);
std::optional<Value> maxValue(const QList<Value> &values);
bool allPlainValues(const QList<Value> &values);

} // namespace SmartCalc
