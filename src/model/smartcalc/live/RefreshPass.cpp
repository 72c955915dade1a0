/*
 * Works out which live results in a note are stale, broken or cut loose, and returns the actions
 * without touching the text. LiveCalcActionPass::actions gathers the runs and their locales and
 * gives the line pass a starting RefreshState. For a line, RefreshLine judges its runs against the
 * definitions and blocks left by the lines above, then patches the new results into a copy of the
 * line. That copy, not the note's own text, goes through advanceEnvironments, so a changed result
 * reaches the lines below within the same walk. The state is edited in place, so lines must be
 * handled from top to bottom.
 */
#include "model/smartcalc/live/RefreshPass.h"

#include "model/richtext/AttributedText.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/DefinitionBookkeeping.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/IncrementalLinePass.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/live/LineAnchors.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/ResultLines.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "model/smartcalc/TextFilters.h"
#include "model/smartcalc/Tokenizer.h"
#include "model/smartcalc/live/TotalRebuild.h"

#include <unicode/uchar.h>

namespace SmartCalc {

// What a broken result blocks for the lines below: names and "ans", per locale.
struct Blocked
{
    // Keyed by QLocale::name(). A locale whose set runs empty is dropped, because an empty entry
    // would make two otherwise equal states compare as different.
    QHash<QString, QSet<QString>> names;
    QSet<QString> answerLocales;

    bool operator==(const Blocked &) const = default;
};

// What carries from one line to the next.
struct RefreshState
{
    LocaleEvaluationContext context;
    Blocked blocked;

    bool operator==(const RefreshState &) const = default;

    void traceInto(NameTrace *trace) { context.traceInto(trace); }
    Environment &environmentIn(const QString &scope) { return context.environmentIn(scope); }
    // The blocks travel apart from the environments: this copies them out, and setCarry puts them
    // back without touching the context.
    Blocked carry() const { return blocked; }
    void setCarry(const Blocked &carried) { blocked = carried; }
};

using RefreshLines = IncrementalLinePass<RefreshState, LiveCalcAction>;

namespace {

// A locale taken from a stored value costs one more evaluation per line in advanceEnvironments, so
// both the number of locales and the length of their identifiers are bounded.
constexpr qsizetype maxRunLocales = 16;
constexpr qsizetype maxLocaleIdentifierLength = 128;

using Kind = LiveCalcValue::Kind;

bool isNumberUnit(QChar c)
{
    // The numeric type covers digits of other scripts and signs such as ½ or ², which
    // QChar::isDigit would partly miss. It looks at one UTF-16 unit, so callers must rule out
    // surrogates first.
    return u_getIntPropertyValue(UChar32(c.unicode()), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool onlyWhitespace(QStringView text)
{
    // True for empty text as well, so a result that ends its line passes.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool usableIdentifier(const std::optional<QString> &identifier)
{
    return identifier && !identifier->isEmpty() && identifier->size() <= maxLocaleIdentifierLength;
}

struct Replacement
{
    // In coordinates of the whole note; run() turns it into an offset within the line.
    TextRange range;
    QString text;
};


// One line of the pass, against the whole note text.
class RefreshLine
{
public:
    // Keeps references to the text and the state, so both must outlive this object, and what run()
    // changes is what the next line sees.
    RefreshLine(const QString &text, RefreshState &state)
        : m_text(text), m_context(state.context), m_blockedNames(state.blocked.names),
          m_blockedAnswerLocales(state.blocked.answerLocales)
    {}

    // The order matters: runs are decided while the state still describes the lines above, and the
    // line's own definition and blocks are added afterwards. Otherwise a result could refer to the
    // name its own line defines.
    RefreshLines::Outcome run(const TextRange &line, const QList<LiveCalcRun> &runs)
    {
        for (const LiveCalcRun &run : runs)
            decideRunAction(run, line);
        QString copy = m_text.mid(line.location, line.length);
        // Replacing from right to left keeps the offsets of the remaining ranges valid. With runs
        // at 4 and 10, growing the one at 4 first would push the other away from 10.
        std::stable_sort(m_replacements.begin(), m_replacements.end(),
                         [](const Replacement &a, const Replacement &b) {
                             return a.range.location > b.range.location;
                         });
        for (const Replacement &replacement : std::as_const(m_replacements)) {
            const qsizetype offset = replacement.range.location - line.location;
            if (offset < 0 || offset + replacement.range.length > copy.size())
                continue;
            copy.replace(offset, replacement.range.length, replacement.text);
        }
        const std::optional<QString> name = definitionName(copy);
        const QSet<QString> evaluated = advanceEnvironments(copy, m_context);
        // A locale in which this line gave a value and no run broke has a new "ans", so its block
        // ends. A line without a value, such as plain prose, leaves the block standing for the
        // lines below.
        for (const QString &id : evaluated)
            if (!m_lineBlocked.contains(id))
                m_blockedAnswerLocales.remove(id);
        m_blockedAnswerLocales.unite(m_lineBlocked);
        // A broken definition blocks its name in the locales that failed. A clean one lifts the
        // block, but just in the locales where the line gave a value; in the others the name stays
        // as it was.
        if (name) {
            for (const QString &id : std::as_const(m_lineBlocked))
                m_blockedNames[id].insert(*name);
            for (auto it = m_blockedNames.begin(); it != m_blockedNames.end();) {
                if (evaluated.contains(it.key()) && !m_lineBlocked.contains(it.key()))
                    it->remove(*name);
                it = it->isEmpty() ? m_blockedNames.erase(it) : std::next(it);
            }
        }
        return {std::move(m_actions), m_readsAbove};
    }

private:
    struct Run
    {
        TextRange range;
        LiveCalcValue::Decoded value;
        QString text;
        bool markerIsEquals = false;
        // The expression handed to the action, which may differ from the one evaluated: a rebuilt
        // total can list a label that it does not add up.
        QString actionExpression;
        QString evaluationExpression;
        std::optional<QString> rebuiltExpression;
    };

    // Adds no replacement, so the run's text stays in the copy and is evaluated with the line.
    void detach(const TextRange &range) { m_actions.append(LiveCalcAction::detach(range)); }

    // Tells whether the text next to a run still leaves it standing as a result. An invalid run
    // shows a marker instead of a number: an equals sign must have nothing but whitespace after
    // it, any other marker passes.
    bool surroundingsHold(Run &run, const TextRange &line)
    {
        const qsizetype end = run.range.end();
        if (run.value.kind == Kind::invalidStored) {
            const QString marker = trimmedHorizontally(run.text);
            run.markerIsEquals = marker.size() == 1 && isEqualsSign(marker.at(0));
            return !run.markerIsEquals
                || onlyWhitespace(QStringView(m_text).mid(end, line.end() - end));
        }
        // A digit touching the result would fuse with it: typing 3 before 12 reads as 312. Marks
        // count when a digit follows, so "12.5" lets the result 12 go while "12." at the end of a
        // sentence keeps it.
        if (run.range.location > line.location && isDigitAt(m_text, run.range.location - 1, line))
            return false;
        return !(end < line.end() && isDigitAt(m_text, end, line));
    }

    // Picks the expression by kind, preferring what the note says now over what the value
    // remembers. False means there is nothing left to calculate from, and the caller detaches the
    // run.
    bool chooseExpressions(Run &run, const TextRange &line)
    {
        if (run.value.kind == Kind::linePrefix) {
            const std::optional<QString> before = textBeforeTrailingEquals(m_text, run.range.location);
            if (!before)
                return false;
            run.actionExpression = run.evaluationExpression = *before;
            return true;
        }
        // With no stored expression to fall back on, the text between the line start and the
        // equals sign is the one source left.
        if (run.value.kind == Kind::invalidStored && run.markerIsEquals
            && run.value.expression.isEmpty()) {
            const QString before = trimmedHorizontally(
                QStringView(m_text).mid(line.location, run.range.location - line.location));
            if (before.isEmpty())
                return false;
            run.actionExpression = run.evaluationExpression = before;
            return true;
        }
        if (const auto stored = storedLineExpression(m_text, run.range.location, run.range.length,
                                                     run.value.kind)) {
            run.actionExpression = run.evaluationExpression = *stored;
            return true;
        }
        // A total is made again from the lines above.
        m_readsAbove = true;
        if (const auto rebuilt = rebuildTotalExpression(m_text, run.range.location,
                                                        run.value.expression)) {
            run.actionExpression = rebuilt->first;
            run.rebuiltExpression = rebuilt->first;
            run.evaluationExpression = rebuilt->second;
            return true;
        }
        // Neither the line nor a rebuilt total gave an expression, so the one kept in the value is
        // evaluated unchanged.
        run.actionExpression = run.evaluationExpression = run.value.expression;
        return true;
    }

    // Checks identifiers alone. A word for the previous result is let through if the note defines
    // it as a name, since it then means that definition and not the blocked answer.
    bool isBlocked(const Tokens &tokens, const Environment &definitions, const QLocale &locale) const
    {
        const QString id = locale.name();
        const QSet<QString> blocked = m_blockedNames.value(id);
        const bool answerBlocked = m_blockedAnswerLocales.contains(id);
        for (const Token &token : tokens) {
            if (token.kind != Token::Kind::identifier)
                continue;
            const QString name = normalize(token.text);
            if (blocked.contains(name))
                return true;
            if (answerBlocked && !definitions.contains(name) && isPreviousResultReference(name, locale))
                return true;
        }
        return false;
    }

    // A run is let go if its value cannot be decoded, its text no longer equals the snapshot, or
    // its surroundings or expression fail. If it passes but gives no value and no locale counts as
    // blocked, nothing is queued and the old result stays.
    void decideRunAction(const LiveCalcRun &found, const TextRange &line)
    {
        Run run;
        run.range = {found.location, found.length};
        if (run.range.length == 0)
            return;
        const auto decoded = LiveCalcValue::decode(found.value);
        if (!decoded)
            return detach(run.range);
        run.value = *decoded;
        run.text = m_text.mid(run.range.location, run.range.length);
        if (run.text != run.value.snapshot || !surroundingsHold(run, line)
            || !chooseExpressions(run, line))
            return detach(run.range);

        // The locale the result was written in comes first, so that "1,5" is read by its own
        // decimal rules before the current locale gets a try. The first locale to give a value
        // wins.
        QList<QLocale> candidates;
        if (usableIdentifier(run.value.localeIdentifier))
            candidates.append(QLocale(*run.value.localeIdentifier));
        const QLocale current;
        if (candidates.isEmpty() || candidates[0].name() != current.name())
            candidates.append(current);
        QSet<QString> runBlocked;
        std::optional<Value> value;
        for (const QLocale &candidate : std::as_const(candidates)) {
            const Environment &definitions = environmentDefinitions(
                candidate, m_context.defaultLocaleIdentifier, m_context.environments);
            const std::optional<Tokens> tokens = tokenize(run.evaluationExpression, candidate,
                                                          definitions);
            if (!tokens)
                continue;
            // Asked before evaluating, because the environment may still hold an older definition
            // of a blocked name or an earlier "ans", which would give a plausible but stale value.
            bool blocked = isBlocked(*tokens, definitions, candidate);
            if (!blocked) {
                if (const auto evaluation = evaluateTokens(*tokens, definitions, candidate)) {
                    value = evaluation->value;
                    break;
                }
                // A failed evaluation counts as broken just for soft math errors; other failures
                // add no block.
                blocked = isSoftMathError(*tokens, definitions, candidate);
            }
            if (blocked)
                runBlocked.insert(candidate.name());
        }
        // A value from one locale outweighs a block met in the locale tried before it, so the
        // collected blocks are dropped here.
        if (value)
            return resultFound(run, *value);
        if (!runBlocked.isEmpty())
            resultBroken(run, line, runBlocked);
    }

    void resultFound(const Run &run, const Value &value)
    {
        const QString formatted = formatValue(value);
        if (run.value.kind == Kind::invalidStored) {
            m_actions.append(LiveCalcAction::restoreStored(run.range, formatted, run.actionExpression,
                                                           run.value.localeIdentifier));
            // Must mirror the text the restored run will show: an equals marker stays in front of
            // the number, while an arrow marker is written anew with its space.
            m_replacements.append({run.range, run.markerIsEquals ? run.text + formatted
                                                                 : QStringLiteral("\u2192 ") + formatted});
            return;
        }
        // Equal text needs no refresh, yet a rebuilt total may cover other labels with the same
        // sum. If "a + b" became "a + b + c" and c is 0, the number stands and just the expression
        // is stamped anew.
        if (matchesFormattedResult(run.text, formatted, QLocale())) {
            if (run.value.kind == Kind::stored && run.rebuiltExpression
                && *run.rebuiltExpression != run.value.expression)
                m_actions.append(LiveCalcAction::stampStored(run.range, *run.rebuiltExpression, run.text));
            return;
        }
        m_actions.append(LiveCalcAction::refresh(run.range, formatted, run.actionExpression));
        // Lets a definition on this line pass the fresh number down instead of the outdated one
        // still in the note.
        m_replacements.append({run.range, formatted});
    }

    void resultBroken(const Run &run, const TextRange &line, const QSet<QString> &runBlocked)
    {
        // Done before the early returns, so what depends on this line is blocked even when the run
        // itself is left alone.
        m_lineBlocked.unite(runBlocked);
        if (run.value.kind == Kind::invalidStored)
            return;
        const qsizetype end = run.range.end();
        // A result with more text behind it stays visible; taking it out would leave a hole in the
        // middle of the line.
        if (!onlyWhitespace(QStringView(m_text).mid(end, line.end() - end)))
            return;
        // A stored result with an arrow keeps its marker, expression and locale, from which
        // resultFound can bring it back. One without an arrow is removed altogether.
        const std::optional<TextRange> marker = run.value.kind == Kind::stored
                                                    ? arrowMarkerRange(m_text, run.range.location,
                                                                       run.range.length)
                                                    : std::nullopt;
        if (marker)
            m_actions.append(LiveCalcAction::invalidateStored(run.range, *marker, run.actionExpression,
                                                              run.value.localeIdentifier));
        else
            m_actions.append(LiveCalcAction::remove(run.range));
        // Cuts the old number from the copy, so that the line's own evaluation cannot pick it up.
        m_replacements.append({run.range, QString()});
    }

    const QString &m_text;
    LocaleEvaluationContext &m_context;
    QHash<QString, QSet<QString>> &m_blockedNames;
    QSet<QString> &m_blockedAnswerLocales;
    QList<LiveCalcAction> m_actions;
    QList<Replacement> m_replacements;
    // Locales in which a run of this line broke. They join the carried blocks after the last run,
    // so runs on the same line do not block one another.
    QSet<QString> m_lineBlocked;
    // Set once a run had to look at the lines above for a total, even if the rebuild failed. Such
    // an outcome depends on more than this line and the incoming state, and the pass has to be
    // told.
    bool m_readsAbove = false;
};

} // namespace

// A derived struct, because a type alias could not be declared ahead in the header; this way the
// line-pass template stays out of it.
struct LiveCalcActionPass::Lines : RefreshLines
{};

LiveCalcActionPass::LiveCalcActionPass() : m_lines(std::make_unique<Lines>()) {}

// Defined here because unique_ptr needs the complete Lines type to delete it.
LiveCalcActionPass::~LiveCalcActionPass() = default;

// A note without text or without runs returns before the line pass is called, so the walk
// remembered from earlier stays as it was.
QList<LiveCalcAction> LiveCalcActionPass::actions(const AttributedText &storage)
{
    if (storage.isEmpty())
        return {};
    const QList<LiveCalcRun> runs = liveCalcRuns(storage, 0, storage.length());
    if (runs.isEmpty())
        return {};
    QList<QLocale> locales;
    // Compares the raw identifiers, so "de" and "de_DE" count as two towards the limit.
    QSet<QString> seen;
    for (const LiveCalcRun &run : runs) {
        const auto decoded = LiveCalcValue::decode(run.value);
        if (!decoded || !usableIdentifier(decoded->localeIdentifier)
            || locales.size() >= maxRunLocales || seen.contains(*decoded->localeIdentifier))
            continue;
        seen.insert(*decoded->localeIdentifier);
        locales.append(QLocale(*decoded->localeIdentifier));
    }
    const QString &text = storage.text();
    return m_lines->run(text, runs, RefreshState{makeLocaleEvaluationContext(locales), {}},
                        [&text](const TextRange &line, const QList<LiveCalcRun> &lineRuns,
                                RefreshState &state) {
        return RefreshLine(text, state).run(line, lineRuns);
    });
}

QList<LiveCalcAction> liveCalcActions(const AttributedText &storage)
{
    // A fresh pass has no earlier walk to build on, so this evaluates the note from its first
    // line.
    return LiveCalcActionPass().actions(storage);
}

// Changes the definitions inside the context, so results on the same line must be decided before
// this call. A locale without an environment is skipped and is missing from the returned set.
QSet<QString> advanceEnvironments(const QString &line, LocaleEvaluationContext &context)
{
    QSet<QString> evaluated;
    for (const QLocale &locale : std::as_const(context.locales)) {
        const QString id = locale.name();
        const auto environment = context.environments.find(id);
        if (environment == context.environments.end())
            continue;
        if (environmentStep(line, locale, environment->definitions))
            evaluated.insert(id);
    }
    return evaluated;
}

bool isDigitAt(const QString &text, qsizetype index, const TextRange &line)
{
    if (index < 0 || index >= text.size())
        return false;
    const QChar c = text.at(index);
    // Half of a surrogate pair says nothing about the character's numeric type, so digits outside
    // the basic plane do not count.
    if (c.isSurrogate())
        return false;
    // Covers the full stop, comma, both apostrophes and the Arabic decimal and thousands
    // separators. In "12,5" the comma belongs to the number, in "12, then" it does not; the line
    // bound stops a digit beyond the line's end from counting.
    if (c == u'.' || c == u',' || c == u'\'' || c == QChar(0x2019) || c == QChar(0x066B)
        || c == QChar(0x066C)) {
        const qsizetype next = index + 1;
        return next < line.end() && next < text.size() && !text.at(next).isSurrogate()
            && isNumberUnit(text.at(next));
    }
    return isNumberUnit(c);
}

} // namespace SmartCalc
