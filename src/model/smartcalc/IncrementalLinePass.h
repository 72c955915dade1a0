#pragma once

#include "model/smartcalc/Environment.h"
#include "model/smartcalc/NameTrace.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <algorithm>
#include <optional>
#include <stop_token>
#include <utility>

// A pass over a note's lines from the top that carries a state down and remembers its last
// walk: for each line its outcome, the names of the state it read and the names it set. After
// an edit the walk starts at the first changed line; below it an unchanged line none of whose
// read names has another value now keeps its outcome, moved with the text, and its names are
// set as they were without evaluating it. So a change of a value costs the lines that read it,
// and the walk keeps no more than each line's own names. A line whose outcome read more of the
// note than the state (a total reads the lines above it) is walked again whenever a line above
// it changed. A new start state or locale starts afresh. The outcome is always the one a walk
// over the whole note gives.
//
// The state keeps its names in environments: `traceInto(trace)` attaches a trace to all of them
// (null detaches) and `environmentIn(scope)` finds one by the scope its trace notes. What the
// state holds beside them is its carry (`carry()`, `setCarry()`), compared whole. `step(line,
// runsOfTheLine, state)` returns an `Outcome`; items are in note positions and
// `movedBy(item, delta)` gives an item of a line that moved.
namespace SmartCalc {

template<typename State, typename Item>
class IncrementalLinePass
{
public:
    struct Outcome
    {
        QList<Item> items;
        bool readsAbove = false;
    };

    // A walk stopped by `stop` ends at the line it reached, its outcome incomplete; the next
    // walk goes on from there. One stopped while the text is still being cut into lines gives
    // nothing and keeps the last walk.
    template<typename Step>
    QList<Item> run(const QString &text, const QList<LiveCalcRun> &runs, const State &start,
                    Step &&step, std::stop_token stop = {})
    {
        const QString locale = QLocale().name();
        if (!m_start || !(*m_start == start) || locale != m_locale) {
            m_lines.clear();
            m_resume.reset();
        }
        m_start = start;
        m_locale = locale;
        std::optional<QList<Line>> now = splitLines(text, runs, stop);
        if (!now)
            return {};
        if (!sameLines(*now, text)) {
            m_lines = Walk<Step>(*this, text, step).over(std::move(*now), stop);
            m_text = text;
        }
        QList<Item> items;
        for (const Line &line : std::as_const(m_lines))
            items.append(line.items);
        return items;
    }

private:
    using Carry = std::decay_t<decltype(std::declval<const State &>().carry())>;

    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0; // without the line break
        qsizetype end = 0;    // where the next line starts
        QList<LiveCalcRun> runs; // from the line's start
        QList<Item> items;
        bool readsAbove = false;
        QList<size_t> reads; // hashed, sorted
        QList<NameTrace::Write> writes;
        Carry carryAfter{};
    };

    // The state before a line of the last walk, where the next walk may start.
    struct Resume
    {
        qsizetype line = 0;
        State state;
    };

    // One walk: the state is brought up to a line only when that line is evaluated.
    template<typename Step>
    class Walk
    {
    public:
        Walk(IncrementalLinePass &pass, const QString &text, Step &step)
            : m_pass(pass), m_old(pass.m_lines), m_text(text), m_step(step),
              m_startCarry(pass.m_start->carry())
        {}

        QList<Line> over(QList<Line> now, std::stop_token stop)
        {
            const qsizetype count = now.size();
            const qsizetype common = std::min(count, m_old.size());
            qsizetype prefix = 0;
            while (prefix < common && m_pass.same(now[prefix], m_text, m_old[prefix]))
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < common - prefix
                   && m_pass.same(now[count - 1 - suffix], m_text, m_old[m_old.size() - 1 - suffix]))
                ++suffix;
            const qsizetype shift = m_old.size() - count; // old index of a line in the suffix
            // When as many lines are left between, each pairs with the old one at its index.
            const bool paired = shift == 0;
            // Without an old line to take over below, what differs from the last walk is moot.
            m_compares = paired || suffix > 0;

            m_lines.reserve(count);
            m_lines.append(m_old.mid(0, prefix));
            resumeAt(prefix);
            if (!paired)
                for (qsizetype o = prefix; o < m_old.size() - suffix; ++o)
                    takeOut(m_old[o]);
            for (qsizetype i = prefix; i < count && !stop.stop_requested(); ++i) {
                const bool inSuffix = i >= count - suffix;
                const Line *was = inSuffix || paired ? &m_old[i + shift] : nullptr;
                if (was && (inSuffix || m_pass.same(now[i], m_text, *was)) && holds(*was, i + shift))
                    takeOver(now[i], *was);
                else
                    evaluate(std::move(now[i]), was);
            }
            m_state.traceInto(nullptr);
            return std::move(m_lines);
        }

    private:
        void resumeAt(qsizetype line)
        {
            const std::optional<Resume> &resume = m_pass.m_resume;
            if (resume && resume->line <= line) {
                m_state = resume->state;
                m_ready = resume->line;
            } else {
                m_state = *m_pass.m_start;
                m_ready = 0;
            }
            m_carry = line > 0 ? m_lines[line - 1].carryAfter : m_startCarry;
            catchUp();
            m_pass.m_resume = Resume{line, m_state};
            m_state.traceInto(&m_trace);
        }

        // Sets the names of the lines the state has not seen yet.
        void catchUp()
        {
            for (; m_ready < m_lines.size(); ++m_ready)
                for (const NameTrace::Write &write : std::as_const(m_lines[m_ready].writes))
                    m_state.environmentIn(write.scope).replay(write.name, write.value);
            m_state.setCarry(m_carry);
        }

        const Carry &carryBefore(qsizetype old) const
        {
            return old > 0 ? m_old[old - 1].carryAfter : m_startCarry;
        }

        bool holds(const Line &was, qsizetype old) const
        {
            return !was.readsAbove && m_carry == carryBefore(old) && !m_differences.touches(was.reads);
        }

        // An old line taken out: the last walk set its names, this one does not.
        void takeOut(const Line &was)
        {
            if (!m_compares)
                return;
            for (const NameTrace::Write &write : was.writes)
                m_differences.settle(write.scope, write.name, valueNow(write), write.value);
        }

        void takeOver(const Line &now, const Line &was)
        {
            Line line = was;
            const qsizetype delta = now.start - was.start;
            line.start = now.start;
            line.end = now.end;
            if (delta != 0)
                for (Item &item : line.items)
                    item = movedBy(item, delta);
            for (const NameTrace::Write &write : was.writes)
                m_differences.forget(write.scope, write.name);
            m_carry = was.carryAfter;
            m_lines.append(std::move(line));
        }

        void evaluate(Line line, const Line *was)
        {
            catchUp();
            Outcome outcome = m_step(TextRange{line.start, line.length}, absoluteRuns(line), m_state);
            line.items = std::move(outcome.items);
            line.readsAbove = outcome.readsAbove;
            line.reads = m_trace.takeReads();
            line.writes = m_trace.takeWrites();
            line.carryAfter = m_state.carry();
            m_carry = line.carryAfter;
            if (m_compares)
                settle(line, m_trace.valuesBefore(), was);
            m_trace.clear();
            m_lines.append(std::move(line));
            ++m_ready;
        }

        // The names the line set or the old one did, as they are now against the last walk.
        void settle(const Line &line, const QList<std::optional<Value>> &valuesBefore, const Line *was)
        {
            for (qsizetype i = 0; i < line.writes.size(); ++i) {
                const NameTrace::Write &write = line.writes[i];
                const std::optional<Value> before = m_differences.valueWas(
                    write.scope, write.name, valuesBefore[i]);
                const NameTrace::Write *old = was ? writeOf(*was, write) : nullptr;
                m_differences.settle(write.scope, write.name, write.value,
                                     old ? std::optional(old->value) : before);
            }
            if (was)
                for (const NameTrace::Write &write : was->writes)
                    if (!writeOf(line, write))
                        m_differences.settle(write.scope, write.name, valueNow(write), write.value);
        }

        std::optional<Value> valueNow(const NameTrace::Write &write)
        {
            return m_state.environmentIn(write.scope).tracedValue(write.name);
        }

        static const NameTrace::Write *writeOf(const Line &line, const NameTrace::Write &like)
        {
            for (const NameTrace::Write &write : line.writes)
                if (write.name == like.name && write.scope == like.scope)
                    return &write;
            return nullptr;
        }

        IncrementalLinePass &m_pass;
        const QList<Line> &m_old;
        const QString &m_text;
        Step &m_step;
        const Carry m_startCarry;
        QList<Line> m_lines;
        State m_state;
        NameTrace m_trace; // of the line being evaluated
        qsizetype m_ready = 0; // the lines whose names the state holds
        Carry m_carry{};
        bool m_compares = false;
        NameDifferences m_differences;
    };

    // Nothing once `stop` is requested: a long note's lines alone can keep a quit waiting.
    static std::optional<QList<Line>>
    splitLines(const QString &text, const QList<LiveCalcRun> &runs, const std::stop_token &stop)
    {
        const QList<LineRange> ranges = lineRanges(text, text.size());
        QList<Line> lines;
        lines.reserve(ranges.size());
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            if (stop.stop_requested())
                return std::nullopt;
            Line line;
            line.start = ranges[i].start;
            line.length = ranges[i].length;
            line.end = i + 1 < ranges.size() ? ranges[i + 1].start : text.size();
            if (!runs.isEmpty()) {
                line.runs = runsWithin(runs, line.start, line.length);
                for (LiveCalcRun &run : line.runs)
                    run.location -= line.start;
            }
            lines.append(std::move(line));
        }
        return lines;
    }

    bool same(const Line &now, const QString &text, const Line &was) const
    {
        return now.end - now.start == was.end - was.start && now.runs == was.runs
            && QStringView(text).mid(now.start, now.end - now.start)
                   == QStringView(m_text).mid(was.start, was.end - was.start);
    }

    bool sameLines(const QList<Line> &now, const QString &text) const
    {
        if (now.size() != m_lines.size())
            return false;
        for (qsizetype i = 0; i < now.size(); ++i)
            if (!same(now[i], text, m_lines[i]))
                return false;
        return true;
    }

    static QList<LiveCalcRun> absoluteRuns(const Line &line)
    {
        QList<LiveCalcRun> runs = line.runs;
        for (LiveCalcRun &run : runs)
            run.location += line.start;
        return runs;
    }

    QString m_text;
    QString m_locale;
    std::optional<State> m_start;
    std::optional<Resume> m_resume;
    QList<Line> m_lines;
};

} // namespace SmartCalc
