/*
 * Translates live calculations between saved records and attribute runs on the text. On loading,
 * storedLiveCalcRuns checks a record against the text and packs its fields into one encoded
 * string, which applyStoredLiveCalcs sets as an attribute. On saving, collectLiveCalcs reads the
 * runs back and collectLiveCalc unpacks them into records. The snapshot ties the two directions
 * together: it is saved from the value and not from the text, so a result whose text has since
 * changed fails the check on the next load.
 */
#include "model/smartcalc/live/StoredLiveCalcs.h"

#include "model/richtext/AttributedText.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/NoteLines.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QLocale>

namespace SmartCalc {

namespace {

// Empty text passes too.
bool onlyLineBreaks(QStringView text)
{
    for (QChar c : text)
        if (!isLineBreak(c))
            return false;
    return true;
}

} // namespace

QList<LiveCalcRun> storedLiveCalcRuns(const QList<LiveCalc> &records, const QString &text)
{
    QList<LiveCalcRun> runs;
    const qsizetype size = text.size();
    for (const LiveCalc &record : records) {
        // Bounds are tested by subtraction, so a huge length cannot overflow a sum of location and
        // length. The location must be checked first, or the difference could be negative.
        if (record.location < 0 || record.length <= 0 || record.location > size
            || record.length > size - record.location)
            continue;
        const QStringView shown = QStringView(text).mid(record.location, record.length);
        qsizetype length = record.length;
        if (shown != record.snapshot) {
            if (record.snapshot.isEmpty() || !shown.startsWith(record.snapshot)
                || !onlyLineBreaks(shown.mid(record.snapshot.size())))
                continue;
            // The run shrinks to the snapshot. A record of length 3 over "12" and a line break
            // becomes a run of length 2, leaving the break without the attribute.
            length = record.snapshot.size();
        }
        const QString value = LiveCalcValue::encode(
            LiveCalcValue::kindFromRaw(record.kind), record.localeIdentifier.value_or(QLocale().name()),
            record.expression, record.snapshot);
        runs.append({qsizetype(record.location), length, value});
    }
    return runs;
}

void applyStoredLiveCalcs(const QList<LiveCalc> &records, AttributedText &text)
{
    for (const LiveCalcRun &run : storedLiveCalcRuns(records, text.text()))
        text.setAttribute(TextAttribute::LiveCalc, run.value, run.location, run.length);
}

void collectLiveCalc(const std::optional<QString> &value, const TextRange &run,
                     const QString &string, QList<LiveCalc> &records)
{
    const std::optional<LiveCalcValue::Decoded> decoded = LiveCalcValue::decode(value);
    if (!decoded)
        return;
    qsizetype length = run.length;
    // A result lives on one line: a run over "5", a break and "abc" is recorded with length 1. A
    // run that starts with a break gets length 0 and yields no record.
    for (qsizetype i = run.location; i < run.end() && i < string.size(); ++i) {
        if (isLineBreak(string.at(i))) {
            length = i - run.location;
            break;
        }
    }
    if (length < 1)
        return;
    LiveCalc record;
    // The id is new on each collection, so it cannot be used to match records between two saves.
    record.id = QUuid::createUuid();
    record.location = run.location;
    record.length = length;
    record.expression = decoded->expression;
    record.snapshot = decoded->snapshot;
    record.kind = LiveCalcValue::rawValue(decoded->kind);
    record.localeIdentifier = decoded->localeIdentifier;
    records.append(record);
}

QList<LiveCalcRun> liveCalcRuns(const AttributedText &text, qsizetype location, qsizetype length)
{
    QList<LiveCalcRun> runs;
    const qsizetype end = location + length;
    for (const ValueRun &run : text.valueRuns(TextAttribute::LiveCalc)) {
        // Cuts the run to the requested range; one that merely touches an edge has from equal to
        // to and is skipped.
        const qsizetype from = std::max(run.location, location);
        const qsizetype to = std::min(run.location + run.length, end);
        if (from >= to)
            continue;
        if (const QString *value = std::get_if<QString>(&run.value))
            runs.append({from, to - from, *value});
    }
    return runs;
}

QList<LiveCalcRun> runsWithin(const QList<LiveCalcRun> &runs, qsizetype location, qsizetype length)
{
    const qsizetype end = location + length;
    // Finds the first run that ends after location. A run at 0 with length 5 is passed over for
    // location 5. The binary search relies on the ends rising with the starts, hence the sorted
    // runs without overlap.
    auto it = std::lower_bound(runs.begin(), runs.end(), location, [](const LiveCalcRun &run, qsizetype at) {
        return run.location + run.length <= at;
    });
    QList<LiveCalcRun> within;
    for (; it != runs.end() && it->location < end; ++it) {
        const qsizetype from = std::max(it->location, location);
        const qsizetype to = std::min(it->location + it->length, end);
        // Drops empty runs that lie inside the range.
        if (from < to)
            within.append({from, to - from, it->value});
    }
    return within;
}

QList<LiveCalc> collectLiveCalcs(const AttributedText &text)
{
    QList<LiveCalc> records;
    for (const LiveCalcRun &run : liveCalcRuns(text, 0, text.length()))
        collectLiveCalc(run.value, {run.location, run.length}, text.text(), records);
    return records;
}

} // namespace SmartCalc
