#pragma once

#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <algorithm>
#include <optional>
#include <utility>

// A pass over a note's lines from the top that carries a state down and remembers its last
// walk. After an edit it walks again from the checkpoint above the first changed line, and
// only until the state reaching an unchanged line below is the one that reached it last time:
// from there the lines keep their outcomes, moved with the text. A line whose outcome read more
// of the note than the state (a total reads the lines above it) is walked again whenever a line
// above it changed. A new start state or locale starts afresh. The outcome is always the one a
// walk over the whole note gives.
//
// `step(line, runsOfTheLine, state)` returns an `Outcome`; items are in note positions and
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

    template<typename Step>
    QList<Item> run(const QString &text, const QList<LiveCalcRun> &runs, const State &start, Step &&step)
    {
        const QString locale = QLocale().name();
        if (!m_start || !(*m_start == start) || locale != m_locale)
            m_lines.clear();
        m_start = start;
        m_locale = locale;
        QList<Line> now = splitLines(text, runs);
        if (!sameLines(now, text)) {
            m_lines = walk(std::move(now), text, start, step);
            m_text = text;
        }
        QList<Item> items;
        for (const Line &line : std::as_const(m_lines))
            items.append(line.items);
        return items;
    }

private:
    // A walk keeps the state every this many lines, to resume or compare there.
    static constexpr qsizetype checkpointInterval = 16;

    struct Line
    {
        qsizetype start = 0;
        qsizetype length = 0; // without the line break
        qsizetype end = 0;    // where the next line starts
        QList<LiveCalcRun> runs; // from the line's start
        QList<Item> items;
        bool readsAbove = false;
        std::optional<State> before;
    };

    static QList<Line> splitLines(const QString &text, const QList<LiveCalcRun> &runs)
    {
        const QList<LineRange> ranges = lineRanges(text, text.size());
        QList<Line> lines;
        lines.reserve(ranges.size());
        for (qsizetype i = 0; i < ranges.size(); ++i) {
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

    static qsizetype lastCheckpoint(const QList<Line> &lines)
    {
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].before)
                return i;
        return -1;
    }

    template<typename Step>
    QList<Line> walk(QList<Line> now, const QString &text, const State &start, Step &step) const
    {
        const qsizetype count = now.size();
        const qsizetype common = std::min(count, m_lines.size());
        qsizetype prefix = 0;
        while (prefix < common && same(now[prefix], text, m_lines[prefix]))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < common - prefix
               && same(now[count - 1 - suffix], text, m_lines[m_lines.size() - 1 - suffix]))
            ++suffix;
        const qsizetype shift = m_lines.size() - count; // old index of a line in the suffix
        const qsizetype suffixStart = count - suffix;

        // Lines above the change keep everything; the walk resumes at the last checkpoint at or
        // above the first changed line, whose state only the lines above it made.
        qsizetype resume = std::min(prefix, m_lines.size() - 1);
        while (resume >= 0 && !m_lines[resume].before)
            --resume;
        QList<Line> lines;
        lines.reserve(count);
        for (qsizetype i = 0; i < resume; ++i)
            lines.append(m_lines[i]);
        State state = resume >= 0 ? *m_lines[resume].before : start;

        bool walking = true;
        qsizetype walkPast = -1; // no taking over at or above this line
        for (qsizetype i = lines.size(); i < count; ++i) {
            if (walking && i > walkPast && i >= suffixStart) {
                const std::optional<State> &before = m_lines[i + shift].before;
                walking = !(before && *before == state);
            }
            if (!walking) {
                const Line &was = m_lines[i + shift];
                if (was.readsAbove) {
                    // Walk again from the nearest checkpoint, through this line and on.
                    walkPast = i;
                    walking = true;
                    if (was.before) {
                        state = *was.before;
                    } else {
                        const qsizetype from = lastCheckpoint(lines);
                        state = from >= 0 ? *lines[from].before : start;
                        lines.resize(std::max<qsizetype>(from, 0));
                        i = lines.size() - 1;
                        continue;
                    }
                }
                if (!walking) {
                    Line line = was;
                    const qsizetype delta = now[i].start - was.start;
                    line.start = now[i].start;
                    line.end = now[i].end;
                    if (delta != 0)
                        for (Item &item : line.items)
                            item = movedBy(item, delta);
                    lines.append(std::move(line));
                    continue;
                }
            }
            Line &line = now[i];
            if (i == 0 || i - lastCheckpoint(lines) >= checkpointInterval)
                line.before = state;
            Outcome outcome = step(TextRange{line.start, line.length}, absoluteRuns(line), state);
            line.items = std::move(outcome.items);
            line.readsAbove = outcome.readsAbove;
            lines.append(std::move(line));
        }
        return lines;
    }

    QString m_text;
    QString m_locale;
    std::optional<State> m_start;
    QList<Line> m_lines;
};

} // namespace SmartCalc
