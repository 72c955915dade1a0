/*
 * Decides whether a line defines a name and computes its value from the names known so far.
 * definitionShape judges the form of the line; evaluateDefinition then rejects right sides that
 * are dates, phone numbers or plain prose, and evaluates the rest. definitionLine and
 * definitionOutcome share that path, but only the first writes to the environment. Lines therefore
 * have to go through definitionLine in note order for later ones to see earlier names.
 */
#include "model/smartcalc/DefinitionLines.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/TextFilters.h"
#include "model/smartcalc/Tokenizer.h"

#include <QtCore/QRegularExpression>
#include <limits>

namespace SmartCalc {

namespace {

// True for empty text as well; the callers here pass text that is not empty.
bool isAllNumberCharacters(const QString &text)
{
    const CharacterArray chars(text);
    for (qsizetype i = 0; i < chars.size(); ++i)
        if (!isNumeric(chars[i]))
            return false;
    return true;
}

// «Call 10:30 am»: an hour before the colon, two minute digits right after it.
bool isClockTime(const DefinitionShape &shape)
{
    // Two minute digits must end the number: «30» and «30 am» match, «300» and «75» do not.
    static const QRegularExpression minutes(QStringLiteral("^[0-5]\\d(\\D|$)"));
    const QStringList pieces = shape.name.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty() || !isAllNumberCharacters(pieces.last()))
        return false;
    bool ok = false;
    const int hour = pieces.last().toInt(&ok, 10);
    // Hours from 0 to 24 pass. A number too large for an int fails the conversion and is no hour
    // either.
    if (!ok || hour >= 25)
        return false;
    // Looks at the untrimmed text, because shape.rhs has lost its leading space: «Call 10:30» is a
    // time, «Call 10: 30» is not.
    const CharacterArray after(shape.stripped.mid(shape.separator + 1));
    if (after.size() == 0 || !isDigitCharacter(after[0]))
        return false;
    return minutes.match(shape.rhs).hasMatch();
}

} // namespace

std::optional<DefinitionShape> definitionShape(const QString &line, const Environment &environment,
                                               const std::optional<QLocale> &locale)
{
    DefinitionShape shape;
    shape.stripped = stripListPrefix(line);
    if (shape.stripped.trimmed().isEmpty())
        return std::nullopt;
    shape.separator = firstSeparator(shape.stripped, true);
    if (shape.separator < 0)
        return std::nullopt;
    shape.isColon = isColonSign(shape.stripped.at(shape.separator));
    shape.name = shape.stripped.left(shape.separator).trimmed();
    shape.rhs = shape.stripped.mid(shape.separator + 1).trimmed();
    if (shape.name.isEmpty() || shape.rhs.isEmpty() || !isValidLabel(shape.name))
        return std::nullopt;
    // A colon is common in prose, so it is held to stricter rules than an equals sign: no list
    // prefix, and a left side that is plain name text.
    if (shape.isColon && (shape.stripped != line || !isNameText(shape.name)))
        return std::nullopt;
    if (nameIsFormula(shape.name, environment, locale))
        return std::nullopt;
    // Runs before the arrow is cut off. «a: 5» is rejected here, while «a: 5 → 5» passes, since
    // its right side is not yet a bare number.
    if (shape.isColon && isAllNumberCharacters(shape.rhs))
        return std::nullopt;
    // What follows the arrow is an earlier result and must not be evaluated: «a + b → 5» leaves «a
    // + b».
    if (const qsizetype arrow = shape.rhs.indexOf(QChar(0x2192)); arrow >= 0) {
        shape.rhs = shape.rhs.left(arrow).trimmed();
        shape.hasArrow = true;
        if (shape.rhs.isEmpty())
            return std::nullopt;
    }
    return shape;
}

namespace {

// What a definition line enters under its name (the NaN placeholder of a formula without a
// value included) and, when it has a value, its outcome.
struct Definition
{
    QString key;
    Value stored;
    std::optional<LineOutcome> outcome;
};

std::optional<Definition> evaluateDefinition(const QString &line, const Environment &environment,
                                             const std::optional<QLocale> &locale)
{
    const std::optional<DefinitionShape> shape = definitionShape(line, environment, locale);
    if (!shape || !withinTextLimits(shape->rhs))
        return std::nullopt;
    const QString &rhs = shape->rhs;
    if (isDateLike(rhs, locale) || isPhoneNumber(rhs) || isRangeOfDates(rhs, locale))
        return std::nullopt;
    // Pairs and clock times are ruled out for colons only, where the separator may itself be part
    // of the value.
    if (shape->isColon && (isNumberPair(foldForPatterns(rhs)) || isClockTime(*shape)))
        return std::nullopt;
    const std::optional<Tokens> tokens = tokenize(rhs, locale, environment);
    if (!tokens || tokens->isEmpty())
        return std::nullopt;
    // An arrow shows that the line was already treated as a calculation, so the prose filter is
    // skipped for it.
    if (shape->isColon && !shape->hasArrow && isNonMathColonValue(*tokens, rhs, environment))
        return std::nullopt;
    const QString key = normalize(shape->name);
    const std::optional<Evaluation> evaluation = evaluateTokens(*tokens, environment, locale);
    if (!evaluation) {
        // A formula that is sound but has no value still enters its name, as NaN and without an
        // outcome. RosterPass::line looks for that NaN to tell such a line from one that is no
        // definition.
        if (isSoftMathError(*tokens, environment, locale))
            return Definition{key, Value{std::numeric_limits<double>::quiet_NaN()}, std::nullopt};
        return std::nullopt;
    }
    // With an arrow the line already carries its result, so it is not reported as a formula; the
    // last field keeps the plain fact.
    return Definition{key, evaluation->value,
                      LineOutcome{evaluation->value, !shape->hasArrow && evaluation->usedRef, rhs,
                                  evaluation->usedRef}};
}

} // namespace

std::optional<LineOutcome> definitionLine(const QString &line, Environment &environment,
                                          const std::optional<QLocale> &locale)
{
    const std::optional<Definition> definition = evaluateDefinition(line, environment, locale);
    if (!definition)
        return std::nullopt;
    // Happens before the outcome is looked at, so a NaN placeholder is entered even though the
    // caller gets nothing back.
    environment.insert(definition->key, definition->stored);
    return definition->outcome;
}

std::optional<LineOutcome> definitionOutcome(const QString &line, const Environment &environment,
                                             const std::optional<QLocale> &locale)
{
    const std::optional<Definition> definition = evaluateDefinition(line, environment, locale);
    return definition ? definition->outcome : std::nullopt;
}

bool nameIsFormula(const QString &name, const Environment &environment,
                   const std::optional<QLocale> &locale)
{
    // A name that is already defined stays a name, even if it could be read as a calculation.
    if (isNameText(name) || environment.contains(normalize(name)))
        return false;
    const std::optional<Tokens> tokens = tokenize(name, locale, environment);
    if (!tokens || tokens->isEmpty())
        return false;
    // A value alone is not enough: «2 + 3» has arithmetic and is a formula, «5» has none and is
    // not.
    if (const auto evaluation = evaluateTokens(*tokens, environment, locale))
        return evaluation->hasArithmetic;
    return isSoftMathError(*tokens, environment, locale);
}

} // namespace SmartCalc
