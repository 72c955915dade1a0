/*
 * Gives a line of a note at most one offer by trying several readings in a fixed order and taking
 * the first that answers. An answer also yields a value, which is stored in the environment as the
 * previous result, so lines must be stepped from the top down with the same state. SuggestionPass
 * drives that step through an incremental walk and takes the offers out of the state after each
 * line. The hint is the last resort, tried only while the continuation flag is set and no reading
 * gave a value.
 */
#include "model/smartcalc/SuggestionPass.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/DefinitionLines.h"
#include "model/smartcalc/IncrementalLinePass.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/ResultLines.h"
#include "model/smartcalc/Tokenizer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

namespace SmartCalc {

namespace {

void accept(SuggestionPassState &state, const Value &value)
{
    state.environment.insert(previousResultKey(), value);
    state.continuation = true;
}

// The live length counts the result alone, not the four characters of arrow and spaces before it:
// for a value shown as «36» the trailing text has 6 characters and liveResultLength is 2.
Suggestion storedResult(const TextRange &range, const LineOutcome &outcome)
{
    const QString result = formatValue(outcome.value);
    Suggestion suggestion;
    suggestion.lineRange = range;
    suggestion.trailingText = QStringLiteral("  \u2192 ") + result;
    suggestion.acceptText = suggestion.trailingText;
    suggestion.liveExpression = outcome.rhs;
    suggestion.liveResultLength = result.size();
    suggestion.liveKind = LiveCalcValue::Kind::stored;
    return suggestion;
}

// Skips trailing whitespace and tests the one character before it, so only operator signs count,
// not operator words; blank text gives false.
bool endsWithOperator(const QString &text)
{
    const CharacterArray chars(text);
    for (qsizetype i = chars.size() - 1; i >= 0; --i)
        if (!isWhitespace(chars[i]))
            return symbolOperator(chars[i]).has_value();
    return false;
}

} // namespace

void suggestionStep(const TextRange &lineRange, const QString &noteText, SuggestionPassState &state)
{
    const QString line = noteText.mid(lineRange.location, lineRange.length);
    // Returning before the flag is touched lets a run of calculations continue across blank lines.
    if (line.trimmed().isEmpty())
        return;
    if (const auto result = trailingEqualsLine(line, lineRange, state.environment)) {
        state.suggestions.append(result->suggestion);
        return accept(state, result->value);
    }
    if (const auto result = bareExpressionLine(line, lineRange, state.environment)) {
        state.suggestions.append(result->suggestion);
        return accept(state, result->value);
    }
    // The right result is already typed, so there is nothing to offer, but the value still becomes
    // the previous result.
    if (const auto value = checkedResultLine(line, state.environment))
        return accept(state, *value);
    if (const auto outcome = definitionLine(line, state.environment)) {
        // A definition that is not a formula gets no offer, yet its value is passed down like any
        // other.
        if (outcome->isFormula)
            state.suggestions.append(storedResult(lineRange, *outcome));
        return accept(state, outcome->value);
    }
    // A hint leaves both the flag and the previous result as they were, so a second unfinished
    // definition right below can get its own hint.
    if (state.continuation) {
        if (const auto hint = lineHint(line, state.environment)) {
            Suggestion suggestion;
            suggestion.lineRange = lineRange;
            suggestion.trailingText = QStringLiteral("  ") + *hint;
            suggestion.acceptText = suggestion.trailingText;
            suggestion.isSoftError = true;
            state.suggestions.append(suggestion);
            return;
        }
    }
    state.continuation = false;
}

struct SuggestionPass::Lines : IncrementalLinePass<SuggestionPassState, Suggestion>
{};

SuggestionPass::SuggestionPass() : m_lines(std::make_unique<Lines>()) {}

// Defined here because unique_ptr needs the complete Lines type to delete it.
SuggestionPass::~SuggestionPass() = default;

QList<Suggestion> SuggestionPass::suggestions(const QString &text, std::stop_token stop)
{
    return m_lines->run(
        text, {}, {},
        [&text](const TextRange &line, const QList<LiveCalcRun> &, SuggestionPassState &state) {
            suggestionStep(line, text, state);
            // The state carries no offers, so it compares as what passes to the next line.
            return Lines::Outcome{std::exchange(state.suggestions, {}), false};
        },
        stop);
}

std::optional<QString> lineHint(const QString &line, const Environment &environment)
{
    const std::optional<DefinitionShape> shape = definitionShape(line, environment, std::nullopt);
    if (!shape)
        return std::nullopt;
    if (endsWithOperator(shape->rhs))
        return QCoreApplication::translate("SmartCalc", "finish formula");
    const std::optional<Tokens> tokens = tokenize(shape->rhs, std::nullopt, environment);
    // Without an operator the right side may be plain words, which deserve no hint.
    if (!tokens || tokens->size() < 2
        || std::none_of(tokens->begin(), tokens->end(),
                        [](const Token &t) { return t.kind == Token::Kind::op; }))
        return std::nullopt;
    const QLocale locale;
    const bool hasPrevious = environment.contains(previousResultKey());
    const auto resolved = [&](const Token &token) {
        const QString name = normalize(token.text);
        return environment.contains(name) || (hasPrevious && isPreviousResultReference(name, locale));
    };
    bool anyResolved = false;
    // At least one name must be known before another is called unknown: with only «rent» defined,
    // «rent + food» names «food», while «this + that» stays silent.
    for (const Token &token : *tokens)
        anyResolved = anyResolved || (token.kind == Token::Kind::identifier && resolved(token));
    if (!anyResolved)
        return std::nullopt;
    for (const Token &token : *tokens) {
        if (token.kind != Token::Kind::identifier || resolved(token))
            continue;
        const QString name = token.text.trimmed();
        // The tokenizer joins several words into one label, so a long or spaced name is passed
        // over as likely prose and the next token is tried.
        if (name.size() <= 30 && !name.contains(QRegularExpression(QStringLiteral("\\s"))))
            return QCoreApplication::translate("SmartCalc", "unknown value: ") + name;
    }
    return std::nullopt;
}

} // namespace SmartCalc
