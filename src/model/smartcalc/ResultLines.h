#pragma once

#include "model/smartcalc/Suggestion.h"
#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// The line forms that carry a result: «12 * 3 =» (the result after the sign), a bare «12 * 3»
// (« = 36»), and «12 * 3 = 36» whose typed result is already right; and the environment step
// that evaluates a line only for the previous result and the definitions it leaves.
namespace SmartCalc {

struct LineResult
{
    Suggestion suggestion;
    Value value;
};

std::optional<LineResult> trailingEqualsLine(const QString &line, const TextRange &range,
                                             const Environment &environment,
                                             const std::optional<QLocale> &locale = std::nullopt);
std::optional<LineResult> bareExpressionLine(const QString &line, const TextRange &range,
                                             const Environment &environment,
                                             const std::optional<QLocale> &locale = std::nullopt);
std::optional<Value> checkedResultLine(const QString &line, const Environment &environment,
                                       const std::optional<QLocale> &locale = std::nullopt);
bool environmentStep(const QString &line, const QLocale &locale, Environment &environment);

} // namespace SmartCalc
