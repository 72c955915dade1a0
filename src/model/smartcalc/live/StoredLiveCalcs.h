#pragma once

#include "model/inline/LiveCalc.h"

#include <QtCore/QList>
#include <optional>

class AttributedText;
struct TextRange;

// Live calculations between a note's records and its text: stored records put back as
// "mirvoLiveCalc" runs when the text loads, runs collected into records when it is saved.
namespace SmartCalc {

struct LiveCalcRun
{
    qsizetype location = 0;
    qsizetype length = 0;
    QString value;

    bool operator==(const LiveCalcRun &) const = default;
};

// Where the records go back onto the text, with their values: only where the text still reads
// a record's snapshot (maybe followed by line breaks); a record without a locale takes the
// current locale's identifier. Later records win where two overlap.
QList<LiveCalcRun> storedLiveCalcRuns(const QList<LiveCalc> &records, const QString &text);
void applyStoredLiveCalcs(const QList<LiveCalc> &records, AttributedText &text);
// One attribute run's value: a record up to the run's first line break.
void collectLiveCalc(const std::optional<QString> &value, const TextRange &run,
                     const QString &string, QList<LiveCalc> &records);
// Every live-calculation run of the text, as the editor saves them.
QList<LiveCalc> collectLiveCalcs(const AttributedText &text);
// The live-calculation runs of the text within a range, with their values.
QList<LiveCalcRun> liveCalcRuns(const AttributedText &text, qsizetype location, qsizetype length);
// Those of runs (in text order, not overlapping) within a range, cut to it.
QList<LiveCalcRun> runsWithin(const QList<LiveCalcRun> &runs, qsizetype location, qsizetype length);

} // namespace SmartCalc
