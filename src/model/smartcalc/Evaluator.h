#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// The recursive-descent evaluator of one token list: precedence, right-associative powers,
// percentages, currencies and durations under each operator, and the refusal of results that
// cannot be given exactly (rejectedMath), all while parsing, without a syntax tree.
namespace SmartCalc {

struct ParseState
{
    const Tokens &tokens;
    const Environment &env;
    QLocale locale;
    qsizetype pos = 0;
    bool usedRef = false;
    bool hasArithmetic = false;
    bool hasFunctionCall = false;
    int depth = 0;
    bool rejectedMath = false;
};

// pi, π, tau, e, phi.
const QHash<QString, double> &builtInConstants();

std::optional<Value> parseExpression(ParseState &state);
// The combination of two values under an infix operator; none when the rules refuse it.
std::optional<Value> combine(const Value &left, Operator op, const Value &right);

} // namespace SmartCalc
