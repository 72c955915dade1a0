/*
 * Decides what value a note line yields and, for lines that still lack their result, what text to
 * offer after them. Three readers cover a line ending in an equals sign, a bare expression and an
 * expression with its result already written; they evaluate against an environment they do not
 * change. environmentStep runs them in that order, then tries a definition, and stores the first
 * value as the previous result, so the lines of a note must be stepped from top to bottom for a
 * later line to see the right one.
 */
#include "model/smartcalc/ResultLines.h"

#include "model/smartcalc/DefinitionLines.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/TextFilters.h"
#include "model/smartcalc/Tokenizer.h"

namespace SmartCalc {

namespace {

// A value for a result line: the text evaluates with an operator or a function call.
std::optional<Value> resultValue(const QString &text, const Environment &environment,
                                 const std::optional<QLocale> &locale)
{
    const std::optional<Evaluation> evaluation = evaluateText(text, environment, locale);
    if (!evaluation || !(evaluation->hasArithmetic || evaluation->hasFunctionCall))
        return std::nullopt;
    return evaluation->value;
}

bool isNotCalculation(const QString &text, const std::optional<QLocale> &locale)
{
    return isDateLike(text, locale) || isRangeOfDates(text, locale) || isPhoneNumber(text);
}

LineResult offer(const TextRange &range, const QString &prefix, const QString &expression,
                 const Value &value)
{
    // The result is written in the default locale, whatever locale the line was evaluated in. The
    // live length covers the result alone, without the prefix before it.
    const QString result = formatValue(value);
    Suggestion suggestion;
    suggestion.lineRange = range;
    suggestion.trailingText = prefix + result;
    suggestion.acceptText = suggestion.trailingText;
    suggestion.liveExpression = expression;
    suggestion.liveResultLength = result.size();
    suggestion.liveKind = LiveCalcValue::Kind::linePrefix;
    return {suggestion, value};
}

} // namespace

std::optional<LineResult> trailingEqualsLine(const QString &line, const TextRange &range,
                                             const Environment &environment,
                                             const std::optional<QLocale> &locale)
{
    const QString trimmed = line.trimmed();
    // The emptiness test must come first, since back() needs at least one character.
    if (trimmed.isEmpty() || !withinTextLimits(trimmed) || !isEqualsSign(trimmed.back()))
        return std::nullopt;
    // "2 + 3 =" leaves "2 + 3" to evaluate, and the offer is a space and "5".
    const QString expression = trimmed.chopped(1).trimmed();
    if (expression.isEmpty() || isNotCalculation(expression, locale))
        return std::nullopt;
    const std::optional<Value> value = resultValue(expression, environment, locale);
    if (!value)
        return std::nullopt;
    return offer(range, QStringLiteral(" "), expression, *value);
}

std::optional<LineResult> bareExpressionLine(const QString &line, const TextRange &range,
                                             const Environment &environment,
                                             const std::optional<QLocale> &locale)
{
    const QString trimmed = line.trimmed();
    // A line with an equals sign or a colon anywhere is left to the other readers.
    if (trimmed.isEmpty() || !withinTextLimits(trimmed) || firstSeparator(trimmed, true) >= 0)
        return std::nullopt;
    if (!hasArithmeticSignal(trimmed, locale))
        return std::nullopt;
    // Most lines with a signal are prose that gives no value: the shapes that are not
    // calculations, dearer to match than the evaluation, are looked for only once there is one.
    const std::optional<Value> value = resultValue(trimmed, environment, locale);
    if (!value || isDateLike(trimmed, locale) || isNumberPair(foldForPatterns(trimmed)) ||
        isRangeOfDates(trimmed, locale) || isPhoneNumber(trimmed))
        return std::nullopt;
    return offer(range, QStringLiteral(" = "), trimmed, *value);
}

std::optional<Value> checkedResultLine(const QString &line, const Environment &environment,
                                       const std::optional<QLocale> &locale)
{
    const QString trimmed = line.trimmed();
    qsizetype sign = -1;
    // Searches from the end, so the text after the last equals sign is taken as the written
    // result.
    for (qsizetype i = trimmed.size() - 1; i >= 0 && sign < 0; --i)
        if (isEqualsSign(trimmed.at(i)))
            sign = i;
    if (sign < 0)
        return std::nullopt;
    const QString left = trimmed.left(sign).trimmed();
    const QString right = trimmed.mid(sign + 1).trimmed();
    if (left.isEmpty() || right.isEmpty() || !withinTextLimits(left) || !withinTextLimits(right))
        return std::nullopt;
    if (isNotCalculation(left, locale))
        return std::nullopt;
    // The given locale comes first; the default one is added only if it differs by name.
    QList<QLocale> candidates{locale.value_or(QLocale())};
    if (QLocale().name() != candidates[0].name())
        candidates.append(QLocale());
    std::optional<QLocale> reading;
    for (const QLocale &candidate : std::as_const(candidates)) {
        // The first locale in which the right side is a signed number is also used to read the
        // left side, so both sides follow the same number style.
        if (isSignedNumber(tokenize(right, candidate, {}))) {
            reading = candidate;
            break;
        }
    }
    if (!reading)
        return std::nullopt;
    const std::optional<Value> value = resultValue(left, environment, reading);
    if (!value)
        return std::nullopt;
    // The written result may match the formatting of either locale. The computed value is
    // returned, not the rounded one in the text: "10 / 3 = 3.3333" passes on the full quotient.
    for (const QLocale &candidate : std::as_const(candidates))
        if (matchesFormattedResult(right, formatValue(*value, candidate), candidate))
            return value;
    return std::nullopt;
}

// Returns whether the line gave a value, which then replaces the previous result.
bool environmentStep(const QString &line, const QLocale &locale, Environment &environment)
{
    if (line.trimmed().isEmpty())
        return false;
    // The range only ends up in the suggestion, which is dropped here; just the value is used.
    const TextRange range{0, line.size()};
    std::optional<Value> value;
    if (const auto result = trailingEqualsLine(line, range, environment, locale))
        value = result->value;
    else if (const auto bare = bareExpressionLine(line, range, environment, locale))
        value = bare->value;
    else if (const auto checked = checkedResultLine(line, environment, locale))
        value = checked;
    else if (const auto definition = definitionLine(line, environment, locale))
        value = definition->value;
    if (!value)
        return false;
    environment.insert(previousResultKey(), *value);
    return true;
}

} // namespace SmartCalc
