/*
 * Finds lines whose typed result is already right and returns actions that mark it as live. The
 * walk goes from top to bottom: a line without a live result is tried as an arrow line, then as an
 * equals line, against the definitions above it. Each walked line then advances the shared
 * environments for the lines below.
 */
#include "model/smartcalc/live/AdoptionPass.h"

#include "model/richtext/AttributedText.h"
#include "model/smartcalc/DefinitionBookkeeping.h"
#include "model/smartcalc/DefinitionLines.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/IncrementalLinePass.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/live/RefreshPass.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "model/smartcalc/TextFilters.h"

namespace SmartCalc {

namespace {

// «12 * 3 = 36» whose typed result is what the left side gives.
std::optional<LiveCalcAction> typedResult(const QString &line, qsizetype lineLocation,
                                          const Environment &environment)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    qsizetype sign = -1;
    // The last equals sign splits the line, so everything before it is the calculation: in «12 * 3
    // = 36» the sign is at 7, the left side is «12 * 3» and the right side «36».
    for (qsizetype i = end - 1; i >= 0 && sign < 0; --i)
        if (isEqualsSign(line.at(i)))
            sign = i;
    if (sign < 0)
        return std::nullopt;
    const QString left = line.left(sign).trimmed();
    const QString right = line.mid(sign + 1, end - sign - 1).trimmed();
    if (left.isEmpty() || right.isEmpty() || !withinTextLimits(left) || !withinTextLimits(right))
        return std::nullopt;
    // Dates and phone numbers can look like subtractions, so they are turned away before
    // evaluation.
    if (isDateLike(left) || isRangeOfDates(left) || isPhoneNumber(left))
        return std::nullopt;
    const std::optional<Evaluation> evaluation = evaluateText(left, environment);
    // A plain value such as «5 = 5» is no calculation and stays ordinary text.
    if (!evaluation || !(evaluation->hasArithmetic || evaluation->hasFunctionCall))
        return std::nullopt;
    if (compactNumberText(formatValue(evaluation->value)) != compactNumberText(right))
        return std::nullopt;
    // Only spaces follow the result, so its last occurrence is the typed one: in «3 * 1 = 3» this
    // gives 8, not the operand at 0. The snapshot keeps the user's spelling, not the formatted
    // value.
    const qsizetype found = line.lastIndexOf(right);
    if (found < 0)
        return std::nullopt;
    return LiveCalcAction::stamp({lineLocation + found, right.size()}, left, right);
}

} // namespace

std::optional<LiveCalcAction> stampArrowLine(const QString &line, qsizetype lineLocation,
                                             const Environment &definitions)
{
    const qsizetype arrow = line.indexOf(QChar(0x2192));
    if (arrow < 0)
        return std::nullopt;
    const QString result = trimmedHorizontally(QStringView(line).mid(arrow + 1));
    if (result.isEmpty())
        return std::nullopt;
    const QString head = trimmedHorizontally(QStringView(line).left(arrow));
    const std::optional<LineOutcome> outcome = definitionOutcome(head, definitions);
    // The line must use a defined name, and the text must equal the formatted value exactly,
    // without the compacting typedResult allows. With a = 10, «cost = a * 2 → 20» passes; the
    // action stores the right side as its expression and «20» as its snapshot.
    if (!outcome || !outcome->usedReference || formatValue(outcome->value) != result)
        return std::nullopt;
    const qsizetype found = line.lastIndexOf(result);
    if (found < 0)
        return std::nullopt;
    return LiveCalcAction::stampStored({lineLocation + found, result.size()}, outcome->rhs, result);
}

struct AdoptionPass::Lines : IncrementalLinePass<LocaleEvaluationContext, LiveCalcAction>
{};

AdoptionPass::AdoptionPass() : m_lines(std::make_unique<Lines>()) {}

// Defined here because unique_ptr needs the complete Lines type to delete it, and the header only
// declares it.
AdoptionPass::~AdoptionPass() = default;

QList<LiveCalcAction> AdoptionPass::actions(const AttributedText &storage)
{
    const QString &text = storage.text();
    // U+FF1D is the full-width equals sign. A text with neither sign returns before the walk,
    // leaving the remembered one untouched.
    if (text.isEmpty() || (!text.contains(u'=') && !text.contains(QChar(0xFF1D))))
        return {};
    const QList<LiveCalcRun> runs = liveCalcRuns(storage, 0, text.size());
    return m_lines->run(text, runs, makeLocaleEvaluationContext({}),
                        [&text](const TextRange &range, const QList<LiveCalcRun> &lineRuns,
                                LocaleEvaluationContext &context) {
        Lines::Outcome outcome;
        const QString line = text.mid(range.location, range.length);
        if (lineRuns.isEmpty()) {
            const Environment &environment = environmentDefinitions(
                std::nullopt, context.defaultLocaleIdentifier, context.environments);
            if (const auto stamped = stampArrowLine(line, range.location, environment))
                outcome.items.append(*stamped);
            else if (const auto typed = typedResult(line, range.location, environment))
                outcome.items.append(*typed);
        }
        // This must come after the checks, so a line cannot refer to its own definition, and must
        // also run for lines with live results, since lines below may use their names.
        advanceEnvironments(line, context);
        return outcome;
    });
}

QList<LiveCalcAction> adoptionActions(const AttributedText &storage)
{
    // A temporary pass remembers no earlier walk, so it starts from nothing on each call.
    return AdoptionPass().actions(storage);
}

} // namespace SmartCalc
