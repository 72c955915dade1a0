/*
 * Brings a stored label sum up to date with the lines its total covers now. rebuildTotalExpression
 * checks that the stored expression is a label sum and that its line is still a total, then
 * fetches the total's scope. It sorts the stored labels into valued lines, earlier definitions and
 * missing ones, and from that chooses the groups to add up. The result pairs the expression to
 * keep with the one to evaluate. Nothing is returned when the rebuild cannot be trusted to match
 * the note, and RefreshPass then uses the stored expression.
 */
#include "model/smartcalc/live/TotalRebuild.h"

#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/DefinitionBookkeeping.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/live/LineAnchors.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/TotalScope.h"

namespace SmartCalc {

namespace {

// A label as written in the note, with its line number so that the list can be put in reading
// order.
struct LabelRef
{
    QString display;
    int line = 0;
};

const QString timePrefix = QStringLiteral("time(");
const QString joiner = QStringLiteral(" + ");

Definitions inGroups(const Definitions &all, const QSet<int> &groups)
{
    Definitions chosen;
    for (const DefinitionEntry &entry : all)
        if (groups.contains(entry.groupId))
            chosen.append(entry);
    return filterDefinitions(chosen, {});
}

// The stored sum without the labels that have no definition in the total's reach.
std::optional<QString> reduced(const QString &stored, const QSet<QString> &rest)
{
    const bool wrapped = stored.startsWith(timePrefix) && stored.endsWith(u')');
    // Strips the five characters of "time(" and the closing bracket: "time(a + b)" has 11
    // characters, so 5 are taken from position 5, giving "a + b".
    const QString inner = wrapped ? stored.mid(5, stored.size() - 6) : stored;
    QStringList kept;
    // Compares normalized labels but keeps the stored spelling. "a + b + c" with b in rest becomes
    // "a + c"; if no part is left there is nothing to evaluate.
    for (const QString &part : inner.split(joiner))
        if (!rest.contains(normalize(part)))
            kept.append(part);
    if (kept.isEmpty())
        return std::nullopt;
    const QString joined = kept.join(joiner);
    return wrapped ? timePrefix + joined + u')' : joined;
}

} // namespace

std::optional<std::pair<QString, QString>> rebuildTotalExpression(const QString &text,
                                                                  qsizetype location,
                                                                  const QString &storedExpression)
{
    const std::optional<QStringList> names = labelSumNames(storedExpression);
    if (!names)
        return std::nullopt;
    const TextRange line = lineAround(text, location);
    const QString stripped = stripListPrefix(text.mid(line.location, line.length));
    if (stripped.trimmed().isEmpty())
        return std::nullopt;
    const qsizetype separator = firstSeparator(stripped, true);
    if (separator < 0)
        return std::nullopt;
    const QString label = stripped.left(separator).trimmed();
    // The label may have been edited since the total was stored, so it has to qualify as a total
    // again.
    if (!isTotalLine(label))
        return std::nullopt;
    std::optional<TotalScope> scope = totalScope(label, text, line.location, {});
    if (!scope)
        return std::nullopt;

    QSet<int> valuedNumbers;
    for (const QString &name : *names) {
        const auto valueless = scope->roster.valuelessLines.constFind(name);
        if (valueless == scope->roster.valuelessLines.constEnd())
            continue;
        const bool redefinedLater = std::any_of(
            scope->priorDefs.begin(), scope->priorDefs.end(), [&](const DefinitionEntry &entry) {
                return entry.normalized == name && entry.line > valueless.value();
            });
        if (!redefinedLater)
            valuedNumbers.insert(valueless.value());
    }
    if (!valuedNumbers.isEmpty()) {
        // The scope is taken a second time with these lines named, because the first call was
        // needed to find them. What follows must read the new roster.
        scope = totalScope(label, text, line.location, valuedNumbers);
        if (!scope)
            return std::nullopt;
    }

    QList<std::pair<QString, DefinitionEntry>> pairs;
    for (const DefinitionEntry &entry : std::as_const(scope->priorDefs))
        pairs.append({entry.normalized, entry});
    const QHash<QString, DefinitionEntry> priorByLabel = definitionsByName(pairs);
    // The total's own group is always in. In a whole-note total, the groups of the stored labels
    // found below join it.
    QSet<int> groupIds{scope->roster.caretGroupId};
    QList<LabelRef> valuedRefs;
    QSet<QString> found;
    QSet<QString> missing;
    QSet<QString> seen;
    for (const QString &name : *names) {
        // A label may occur twice in the stored sum; it is sorted once, or it would be listed
        // twice.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        // A valued line takes precedence over an earlier definition of the same name. Just these
        // names enter found, which decides below what a reduced sum keeps.
        if (const auto valued = scope->roster.valuedLines.constFind(name);
            valued != scope->roster.valuedLines.constEnd()) {
            valuedRefs.append({valued->display, valued->line});
            found.insert(name);
            if (scope->isWholeNote)
                groupIds.insert(valued->groupId);
        } else if (const auto prior = priorByLabel.constFind(name); prior != priorByLabel.constEnd()) {
            if (scope->isWholeNote)
                groupIds.insert(prior->groupId);
        } else {
            missing.insert(name);
        }
    }
    Definitions effective = inGroups(scope->all, groupIds);

    if (!missing.isEmpty()) {
        // In a whole-note total where no definition or valued line was reached, the group of the
        // last definition stands in, so that the total has something to cover.
        if (effective.isEmpty() && valuedRefs.isEmpty() && scope->isWholeNote
            && !scope->all.isEmpty()) {
            const int last = scope->all.last().groupId;
            groupIds.insert(last);
            effective = inGroups(scope->all, {last});
        }
        // A missing label may sit on a line that just cannot be evaluated at the moment.
        // Rebuilding now would drop it from the stored sum for good, so the rebuild is given up
        // while such a line or candidate exists.
        QSet<QString> unevaluated = scope->roster.caretMarkers.unevaluatedLabels;
        for (int id : std::as_const(groupIds))
            unevaluated.unite(scope->roster.groupMarkers.value(id).unevaluatedLabels);
        if (unevaluated.intersects(missing) || hasUnevaluatedCandidates(groupIds, *scope))
            return std::nullopt;
    } else {
        QSet<QString> rest;
        for (const QString &name : *names)
            if (!found.contains(name))
                rest.insert(name);
        // Labels that come from definitions must all lie in the chosen groups. If one does not,
        // the stored expression is kept whole and the evaluation is cut to the names in found.
        const bool allEffective = std::all_of(rest.begin(), rest.end(), [&](const QString &name) {
            return std::any_of(effective.begin(), effective.end(),
                               [&](const DefinitionEntry &entry) { return entry.normalized == name; });
        });
        if (!allEffective) {
            if (valuedRefs.isEmpty())
                return std::nullopt;
            const std::optional<QString> evaluation = reduced(storedExpression, rest);
            if (!evaluation)
                return std::nullopt;
            return std::pair{storedExpression, *evaluation};
        }
    }

    const std::optional<TotalSum> sum = totalSum(label, effective, scope->priorDefs);
    if (!sum)
        return std::nullopt;
    if (valuedRefs.isEmpty())
        return std::pair{sum->expression, sum->expression};
    QList<LabelRef> listed;
    for (const DefinitionEntry &entry : std::as_const(effective))
        listed.append({entry.display, entry.line});
    listed.append(valuedRefs);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const LabelRef &a, const LabelRef &b) { return a.line < b.line; });
    QStringList displays;
    for (const LabelRef &ref : std::as_const(listed))
        displays.append(ref.display);
    QString listExpression = displays.join(joiner);
    // The time wrapper follows the new sum and not the stored expression, so the kept and
    // evaluated forms agree on it.
    if (sum->expression.startsWith(timePrefix))
        listExpression = timePrefix + listExpression + u')';
    return std::pair{listExpression, sum->expression};
}

} // namespace SmartCalc
