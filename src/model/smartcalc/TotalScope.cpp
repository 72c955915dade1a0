/*
 * Chooses the definitions a total line adds and turns them into a checked sum. totalScope narrows
 * the roster's definitions in steps: own name out, cut after the last earlier total, then the
 * caret's group or, failing that, the whole note. hasUnevaluatedCandidates reads the roster kept
 * in that scope to find amounts the sum would miss. totalSum adds values directly, then evaluates
 * the expression it wrote and returns a sum only when both ways agree.
 */
#include "model/smartcalc/TotalScope.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/Tokenizer.h"

#include <cmath>

namespace SmartCalc {

namespace {

// A label that is no name the roster knows leaves its amount out of a total.
bool leftOut(const DefinitionRoster::Candidate &candidate, const Environment &environment)
{
    // The amount is read with no definitions at hand, so only a literal such as «5» or «-5» can
    // count as left out; «5 * 2» cannot.
    if (!withinTextLimits(candidate.label) || !withinTextLimits(candidate.amount) ||
        !isSignedNumber(tokenize(candidate.amount, std::nullopt, {})))
        return false;
    const std::optional<Tokens> label = tokenize(candidate.label, std::nullopt, environment);
    if (!label || label->isEmpty())
        return true;
    // A label that evaluates against the known definitions is understood, so its amount is not
    // reported; a soft math error below counts the same way.
    if (evaluateTokens(*label, environment))
        return false;
    return !isSoftMathError(*label, environment);
}

} // namespace

std::optional<TotalScope> totalScope(const QString &label, const QString &text,
                                     qsizetype lineStart, const QSet<int> &valuedLineNumbers)
{
    return totalScope(label, DefinitionRoster::build(text, lineStart, valuedLineNumbers));
}

std::optional<TotalScope> totalScope(const QString &label, DefinitionRoster roster)
{
    TotalScope scope;
    scope.roster = std::move(roster);
    // Copied before the filters below, so priorDefs still holds the definitions they drop.
    scope.priorDefs = scope.roster.defs;
    const QString key = normalize(label);
    // An entry with the total's own name is skipped, so the total never adds itself.
    for (const DefinitionEntry &entry : std::as_const(scope.roster.defs))
        if (entry.normalized != key)
            scope.all.append(entry);
    const QSet<QString> &totals = lexicon(QLocale())->collapsedTotalKeywords;
    // Searching from the end finds the nearest earlier total. Spaces and hyphens are removed
    // first, so «sub-total» is looked up as «subtotal». With a, subtotal, b the match is at index
    // 1 and mid(2) leaves only b; keeping the subtotal would count a twice.
    for (qsizetype i = scope.all.size() - 1; i >= 0; --i) {
        QString collapsed = scope.all[i].normalized;
        collapsed.remove(u'-').remove(u' ');
        if (totals.contains(collapsed)) {
            scope.all = scope.all.mid(i + 1);
            break;
        }
    }
    for (const DefinitionEntry &entry : std::as_const(scope.all))
        if (entry.groupId == scope.roster.caretGroupId)
            scope.inScope.append(entry);
    // With nothing in the caret's group, everything after the cut is used and flagged. This list
    // can be empty too, and totalSum then returns none.
    if (scope.inScope.isEmpty()) {
        scope.inScope = scope.all;
        scope.isWholeNote = true;
    }
    for (const DefinitionEntry &entry : std::as_const(scope.inScope))
        if (!std::isfinite(entry.value.amount))
            return std::nullopt;
    return scope;
}

bool hasUnevaluatedCandidates(const QSet<int> &groupIds, const TotalScope &scope)
{
    QList<DefinitionRoster::Candidate> candidates;
    for (int id : groupIds)
        if (const auto markers = scope.roster.groupMarkers.constFind(id);
            markers != scope.roster.groupMarkers.constEnd())
            candidates.append(markers->candidates);
    // The caret's own markers are checked even when groupIds is empty.
    candidates.append(scope.roster.caretMarkers.candidates);
    for (const DefinitionRoster::Candidate &candidate : std::as_const(candidates))
        if (leftOut(candidate, scope.roster.environment))
            return true;
    return false;
}

std::optional<TotalSum> totalSum(const QString &label, const Definitions &entries,
                                 const Definitions &priorDefs)
{
    if (entries.isEmpty())
        return std::nullopt;
    QStringList names;
    bool anyDuration = false;
    for (const DefinitionEntry &entry : entries) {
        names.append(entry.display);
        anyDuration = anyDuration || entry.value.isDuration;
    }
    QString expression = names.join(QStringLiteral(" + "));
    const bool timeTotal = anyDuration || mentionsTimeWord(label);

    // The sum starts from the first entry, so its amount needs its own check before the loop.
    Value running = entries[0].value;
    if (!isUsableAmount(running.amount))
        return std::nullopt;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const Value &next = entries[i].value;
        // Two different currencies cannot be added, but a bare number may join one: 5 and 3 EUR
        // give 8 EUR, because the running sum takes over the first currency it meets.
        if (running.currency && next.currency && running.currency->identity != next.currency->identity)
            return std::nullopt;
        if (running.isPercent != next.isPercent)
            return std::nullopt;
        running.amount += next.amount;
        if (!isUsableAmount(running.amount))
            return std::nullopt;
        if (!running.currency)
            running.currency = next.currency;
        running.isDuration = false;
    }
    Value result{running.amount, running.currency, running.isPercent, false};
    // One duration, or a time word in the label, makes the whole sum a duration, which rules out
    // currencies and percentages. If no entry is a duration itself, the expression needs the
    // wrapper to give one: a = 2 and b = 3 become «time(a + b)».
    if (timeTotal) {
        for (const DefinitionEntry &entry : entries)
            if (entry.value.currency || entry.value.isPercent)
                return std::nullopt;
        result = Value{running.amount, std::nullopt, false, true};
        if (!anyDuration)
            expression = QStringLiteral("time(") + expression + u')';
    }
    Environment environment;
    for (const DefinitionEntry &entry : priorDefs)
        environment.insert(entry.normalized, entry.value);
    if (!withinTextLimits(expression))
        return std::nullopt;
    // The names must reproduce the sum when read back. Entries a = 2 and a = 3 add up to 5, but «a
    // + a» reads one value twice, so no sum is returned. Comparing the formatted texts also
    // catches a difference in unit that equal amounts would hide.
    const std::optional<Evaluation> check = evaluateText(expression, environment);
    if (!check || check->value.amount != result.amount
        || formatValue(check->value) != formatValue(result))
        return std::nullopt;
    return TotalSum{expression, result};
}

} // namespace SmartCalc
