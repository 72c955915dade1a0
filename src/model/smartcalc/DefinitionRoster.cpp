/*
 * Walks the lines of a note in order and collects its definitions in numbered groups. Each line
 * that is not blank ends as a definition, a line without a value, a candidate or a break. A break
 * is only noted, and the next definition opens the new group and takes over the markers pending
 * since then; finish hands what is left to the caret. Since every definition enters the
 * environment at once, line must see the lines in note order, and finish must come last.
 */
#include "model/smartcalc/DefinitionRoster.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/DefinitionLines.h"
#include "model/smartcalc/live/LineAnchors.h"
#include "model/smartcalc/NoteLines.h"

#include <cmath>

namespace SmartCalc {

namespace {

class RosterPass
{
public:
    RosterPass(DefinitionRoster &roster, const QSet<int> &valued) : r(roster), m_valued(valued) {}

    void line(const QString &text)
    {
        // Counted before the blank check, so the numbers are true 1-based line numbers and match
        // those in m_valued.
        const int number = ++m_line;
        const QString stripped = stripListPrefix(text);
        if (stripped.trimmed().isEmpty())
            return;
        const qsizetype separator = firstSeparator(stripped, true);
        if (separator < 0)
            return lineBreak();
        const bool colon = isColonSign(stripped.at(separator));
        const QString name = stripped.left(separator).trimmed();
        if (name.isEmpty() || !isValidLabel(name)
            || (colon && (stripped != text || !isNameText(name)))
            || nameIsFormula(name, r.environment))
            return candidate(stripped, separator, name);

        const QString key = normalize(name);
        // Also enters the value in the roster's environment, where the following lines find it.
        if (const auto outcome = definitionLine(stripped, r.environment))
            return definition(name, key, outcome->value, number);
        // A value that is not finite stands for a formula without a result. It is listed like any
        // other definition, so readers of defs must expect NaN amounts.
        if (const Value *placeholder = r.environment.find(key);
            placeholder && !std::isfinite(placeholder->amount))
            return definition(name, key, *placeholder, number);
        if (!colon) {
            r.valuelessLines.insert(key, number);
            // The caller knows that this line still carries a value. It opens a group as a
            // definition would, but goes to valuedLines and not to defs.
            if (m_valued.contains(number)) {
                openGroup();
                r.valuedLines.insert(key, {name, m_group, number});
                return;
            }
            m_groupBreakPending = true;
            m_candidateBreak = true;
            // Only the candidates are dropped; pending labels stay and reach the next group.
            m_pending.candidates.clear();
            return;
        }
        // A label without a value may belong to the definitions above or below it. It is noted for
        // the group above, unless a break line lies between, and is kept pending for the next
        // group as well.
        if (m_seenDefinition && !m_labelBreak)
            r.groupMarkers[m_group].unevaluatedLabels.insert(key);
        m_pending.unevaluatedLabels.insert(key);
        m_groupBreakPending = true;
        m_candidateBreak = true;
        m_pending.candidates.clear();
    }

    void finish()
    {
        // With a break pending, the caret already stands in the group that the next definition
        // would open.
        r.caretGroupId = m_groupBreakPending ? m_group + 1 : m_group;
        r.caretMarkers = m_pending;
        if (m_redefined.isEmpty())
            return;
        Definitions kept;
        // Replaced entries are removed only now, because m_definedAt holds positions in defs that
        // an earlier removal would shift. For a, b, a the places are 0, 1 and 2; place 0 goes and
        // b, a remain.
        kept.reserve(r.defs.size() - m_redefined.size());
        for (qsizetype i = 0; i < r.defs.size(); ++i)
            if (!m_redefined.contains(i))
                kept.append(r.defs[i]);
        r.defs = std::move(kept);
    }

private:
    void lineBreak()
    {
        m_groupBreakPending = true;
        m_labelBreak = true;
        m_candidateBreak = true;
        m_pending = {};
    }

    void openGroup()
    {
        // However many breaks came before, the number rises by one. The step comes first so that
        // the pending markers below land in the new group.
        if (m_groupBreakPending) {
            ++m_group;
            m_groupBreakPending = false;
        }
        if (!m_pending.isEmpty()) {
            DefinitionRoster::Markers &markers = r.groupMarkers[m_group];
            markers.candidates.append(m_pending.candidates);
            markers.unevaluatedLabels.unite(m_pending.unevaluatedLabels);
            m_pending = {};
        }
        m_seenDefinition = true;
        m_labelBreak = false;
        m_candidateBreak = false;
    }

    // A name defined again leaves the list where it was and joins it at the end.
    void definition(const QString &name, const QString &key, const Value &value, int number)
    {
        openGroup();
        if (const auto earlier = m_definedAt.constFind(key); earlier != m_definedAt.constEnd())
            m_redefined.insert(earlier.value());
        m_definedAt.insert(key, r.defs.size());
        r.defs.append({name, key, value, m_group, number});
    }

    void candidate(const QString &stripped, qsizetype separator, const QString &name)
    {
        // A line that cannot be split into a name and an amount is plain text, and ends the group
        // like any other break line.
        const std::optional<Assignment> assignment = splitAssignment(stripped, separator, name);
        if (!assignment)
            return lineBreak();
        m_groupBreakPending = true;
        const DefinitionRoster::Candidate pair{assignment->name, assignment->rhs};
        // As with labels, the pair counts for the group above and for the one to come, but here a
        // line without a value is enough to cut it off from the group above.
        if (m_seenDefinition && !m_candidateBreak)
            r.groupMarkers[m_group].candidates.append(pair);
        m_pending.candidates.append(pair);
    }

    DefinitionRoster &r;
    // Held by reference, so the set has to outlive the pass.
    const QSet<int> &m_valued;
    int m_line = 0;
    int m_group = 0;
    DefinitionRoster::Markers m_pending;
    // Where each name was defined last in r.defs, and the places of the definitions replaced.
    QHash<QString, qsizetype> m_definedAt;
    QSet<qsizetype> m_redefined;
    bool m_groupBreakPending = false;
    bool m_seenDefinition = false;
    // Set by break lines only, while m_candidateBreak is also set by lines without a value.
    // Candidates thus lose touch with the group above sooner than labels do.
    bool m_labelBreak = false;
    bool m_candidateBreak = false;
};

} // namespace

DefinitionRoster DefinitionRoster::build(const QString &text, qsizetype limit,
                                         const QSet<int> &valuedLineNumbers)
{
    DefinitionRoster roster;
    if (limit <= 0)
        return roster;
    RosterPass pass(roster, valuedLineNumbers);
    for (const LineRange &range : lineRanges(text, limit))
        pass.line(text.mid(range.start, range.length));
    pass.finish();
    return roster;
}

// The returned reference is to the cache's own roster, which the next call may replace; copy what
// has to last longer.
const DefinitionRoster &DefinitionRosterCache::before(const QString &text, qsizetype limit)
{
    const QString locale = QLocale().name();
    // Only the text before the limit is compared, so edits after it keep the roster. The locale is
    // part of the check because evaluation may read the same text differently under another one.
    if (limit != m_limit || locale != m_locale
        || QStringView(text).left(limit) != QStringView(m_text).left(limit)) {
        m_roster = DefinitionRoster::build(text, limit, {});
        m_text = text;
        m_limit = limit;
        m_locale = locale;
    }
    return m_roster;
}

} // namespace SmartCalc
