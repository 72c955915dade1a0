#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <optional>

// The two ways every caller turns tokens into a result: the usable value with what the
// expression used, or whether text without a usable value was nevertheless meant as arithmetic
// (a soft error such as a division by zero). Also the token post-passes they rely on.
namespace SmartCalc {

struct Evaluation
{
    Value value;
    bool usedRef = false;
    bool hasArithmetic = false;
    bool hasFunctionCall = false;
};

std::optional<Evaluation> evaluateTokens(const Tokens &tokens, const Environment &environment,
                                         const std::optional<QLocale> &locale = std::nullopt);
bool isSoftMathError(const Tokens &tokens, const Environment &environment,
                     const std::optional<QLocale> &locale = std::nullopt);

// The text tokenised (to a non-empty list) and evaluated; none when either refuses.
std::optional<Evaluation> evaluateText(const QString &text, const Environment &environment,
                                       const std::optional<QLocale> &locale = std::nullopt);
// At most 2000 characters and 8000 UTF-16 units: longer text is never a calculation.
bool withinTextLimits(const QString &text);

// Labels hiding a percent-of phrase ("tip of dinner bill" with tip defined) split into it.
Tokens splitPercentOfLabels(const Tokens &tokens, const Environment &environment,
                            const QLocale &locale);
// The normalised names of the text's identifiers, read in the current locale.
QSet<QString> referencedNames(const QString &text, const Environment &environment);

} // namespace SmartCalc
