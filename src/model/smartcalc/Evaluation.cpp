/*
 * Turns text or tokens into a usable value, or tells why there is none. Text is tokenised, labels
 * hiding a percent-of phrase are split, and the parser runs over the result. Both public verdicts
 * share that one run: evaluateTokens wants a usable value with no token left over, while
 * isSoftMathError looks at what went wrong.
 */
#include "model/smartcalc/Evaluation.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Evaluator.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/Tokenizer.h"

#include <QtCore/QRegularExpression>

namespace SmartCalc {

namespace {

// What a parse leaves before it is judged: a value may be there although tokens follow it or its
// amount is unusable. The value inside flags stays at its default until evaluateTokens fills it.
struct Outcome
{
    std::optional<Value> value;
    bool consumedAll = false;
    bool rejectedMath = false;
    Evaluation flags;
};

Outcome run(const Tokens &tokens, const Environment &environment,
            const std::optional<QLocale> &locale)
{
    const QLocale resolved = locale.value_or(QLocale());
    const Tokens prepared = splitPercentOfLabels(tokens, environment, resolved);
    // The state refers to prepared instead of copying it, so the list has to outlive the parse.
    ParseState state{prepared, environment, resolved};
    Outcome outcome;
    outcome.value = parseExpression(state);
    // The parser stops at the first token it cannot use: for the numbers 2 and 3 side by side it
    // returns 2 with one token left.
    outcome.consumedAll = state.pos == prepared.size();
    outcome.rejectedMath = state.rejectedMath;
    outcome.flags.usedRef = state.usedRef;
    outcome.flags.hasArithmetic = state.hasArithmetic;
    outcome.flags.hasFunctionCall = state.hasFunctionCall;
    return outcome;
}

QStringList words(const QString &text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return text.split(whitespace, Qt::SkipEmptyParts);
}

} // namespace

std::optional<Evaluation> evaluateTokens(const Tokens &tokens, const Environment &environment,
                                         const std::optional<QLocale> &locale)
{
    Outcome outcome = run(tokens, environment, locale);
    if (!outcome.value || !isUsableAmount(outcome.value->amount) || !outcome.consumedAll)
        return std::nullopt;
    outcome.flags.value = *outcome.value;
    return outcome.flags;
}

bool isSoftMathError(const Tokens &tokens, const Environment &environment,
                     const std::optional<QLocale> &locale)
{
    const Outcome outcome = run(tokens, environment, locale);
    // Without a complete value the parser's flag decides: 5 ÷ 0 was refused as arithmetic and
    // gives true, while "5 +" merely breaks off and gives false.
    if (!outcome.value || !outcome.consumedAll)
        return outcome.rejectedMath;
    return !isUsableAmount(outcome.value->amount);
}

std::optional<Evaluation> evaluateText(const QString &text, const Environment &environment,
                                       const std::optional<QLocale> &locale)
{
    const std::optional<Tokens> tokens = tokenize(text, locale, environment);
    if (!tokens || tokens->isEmpty())
        return std::nullopt;
    return evaluateTokens(*tokens, environment, locale);
}

bool withinTextLimits(const QString &text)
{
    if (text.size() > maxTextUnits)
        return false;
    // Characters never outnumber UTF-16 units, so they need counting just for text between the two
    // limits.
    return text.size() <= maxTextCharacters || CharacterArray(text).size() <= maxTextCharacters;
}

Tokens splitPercentOfLabels(const Tokens &tokens, const Environment &environment,
                            const QLocale &locale)
{
    const std::shared_ptr<const LanguageLexicon> lexiconWords = lexicon(locale);
    if (lexiconWords->percentOfWords.isEmpty())
        return tokens;
    Tokens result;
    result.reserve(tokens.size());
    for (const Token &token : tokens) {
        // A label that has a value as a whole is not split. The check also goes through the
        // environment's trace, so a later definition of the label counts as a change to what was
        // read.
        if (token.kind != Token::Kind::identifier || environment.contains(normalize(token.text))) {
            result.append(token);
            continue;
        }
        const QStringList parts = words(token.text);
        bool split = false;
        // Goes from the right and leaves at least one word on each side. In "tip of dinner bill" j
        // starts at 2 (dinner) and matches at 1, giving "tip" and "dinner bill".
        for (qsizetype j = parts.size() - 2; j >= 1 && parts.size() >= 3; --j) {
            if (!lexiconWords->percentOfWords.contains(normalize(parts[j])))
                continue;
            const QString left = parts.mid(0, j).join(u' ');
            // The left side must have a value already; otherwise the search goes on to an earlier
            // word, and in the end the label stays whole.
            if (!lookupValue(normalize(left), environment, locale))
                continue;
            // The right side is tokenised afresh, as it may hold more than one token; it needs no
            // value here.
            const std::optional<Tokens> right = tokenize(parts.mid(j + 1).join(u' '), locale,
                                                         environment);
            if (!right || right->isEmpty())
                continue;
            result.append(Token::identifier(left));
            result.append(Token::operatorToken(Operator::percentOf));
            result.append(*right);
            split = true;
            break;
        }
        if (!split)
            result.append(token);
    }
    return result;
}

QSet<QString> referencedNames(const QString &text, const Environment &environment)
{
    QSet<QString> names;
    const std::optional<Tokens> tokens = tokenize(text, std::nullopt, environment);
    if (!tokens)
        return names;
    // Identifiers go in whole, without the percent-of split, and the name of a called function
    // counts as well.
    for (const Token &token : *tokens)
        if (token.kind == Token::Kind::identifier)
            names.insert(normalize(token.text));
    return names;
}

} // namespace SmartCalc
