// The calculation engine: a whole note through the suggestion pass (definitions, totals and
// text, en_US and de_DE), one line tokenised and evaluated, the live-result passes of one
// keystroke over a note holding 200 live results, and the passes that remember their walk over
// ledgers of 4,000 and 8,000 definitions: a keystroke at the top and the memory they hold.
#include "BenchMemory.h"
#include "model/richtext/AttributedText.h"
#include "model/smartcalc/live/AdoptionPass.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/live/LiveCalcValue.h"
#include "model/smartcalc/live/RefreshPass.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/SuggestionPass.h"
#include "model/smartcalc/Tokenizer.h"

#include <QtCore/QLocale>
#include <benchmark/benchmark.h>

namespace {

// A thousand lines: groups of definitions, a formula, a total, prose and blank lines.
QString thousandLineNote(bool german)
{
    // Each group adds ten lines, so the loop stops after group 99 with exactly 1,000 lines. The
    // cut at the end matters only if a group's size changes.
    QStringList lines;
    // The amounts must be written the way the caller's default locale reads them: a decimal comma
    // for de_DE, a point for en_US.
    const QString decimal = german ? QStringLiteral("12,50") : QStringLiteral("12.50");
    for (int group = 0; lines.size() < 1000; ++group) {
        lines.append(QStringLiteral("Shopping list %1 for the weekend").arg(group));
        // The first arg fills the lowest marker, %1, and the next fills %2, so group 3 gives
        // "milk3 = 12.50" in English.
        lines.append(QStringLiteral("milk%1 = %2").arg(group).arg(decimal));
        lines.append(QStringLiteral("bread%1 = 3 * 2").arg(group));
        // One arg replaces all three %1 markers, so each cheese line adds the milk and bread of
        // its own group and depends on the two lines just above it.
        lines.append(QStringLiteral("cheese%1 = milk%1 + bread%1").arg(group));
        lines.append(QStringLiteral("12 * 3 ="));
        // This name carries no group number, so the note defines it a hundred times, unlike the
        // numbered names around it.
        lines.append(QStringLiteral("rent = 500 EUR"));
        lines.append(QStringLiteral("We talked about the plan for next week and the budget."));
        lines.append(QString());
        lines.append(QStringLiteral("total ="));
        lines.append(QStringLiteral("- buy flowers on the way home"));
    }
    return lines.mid(0, 1000).join(u'\n');
}

void suggestionPass(benchmark::State &state, const char *locale)
{
    // A default-constructed QLocale copies the current default. The default is shared by the whole
    // process, so it is kept here and put back at the end, or later benchmarks would run under
    // this one's locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    const QString note = thousandLineNote(QByteArray(locale) == "de_DE");
    // The note is split into lines once, outside the timed loop, so only the steps over the lines
    // are measured.
    const QList<SmartCalc::LineRange> lines = SmartCalc::lineRanges(note, note.size());
    for (auto _ : state) {
        // A fresh state for each iteration makes every pass start from the top with nothing
        // carried over. Within a pass the same state goes through all the lines in order.
        SmartCalc::SuggestionPassState pass;
        for (const SmartCalc::LineRange &line : lines)
            SmartCalc::suggestionStep({line.start, line.length}, note, pass);
        benchmark::DoNotOptimize(pass.suggestions);
    }
    QLocale::setDefault(previous);
}

void BM_SuggestionPassThousandLinesEnglish(benchmark::State &state)
{
    suggestionPass(state, "en_US");
}
BENCHMARK(BM_SuggestionPassThousandLinesEnglish)->Unit(benchmark::kMillisecond);

void BM_SuggestionPassThousandLinesGerman(benchmark::State &state)
{
    suggestionPass(state, "de_DE");
}
BENCHMARK(BM_SuggestionPassThousandLinesGerman)->Unit(benchmark::kMillisecond);

void BM_TokenizeAndEvaluateLine(benchmark::State &state)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QString line = QStringLiteral("(1,234.50 + 20% of 300) * 2 - sqrt(16) / 4"); // 40 characters
    for (auto _ : state) {
        const auto tokens = SmartCalc::tokenize(line, std::nullopt, {});
        // The tokens are dereferenced without a test, so any replacement for the line above must
        // be one that tokenises under en_US.
        benchmark::DoNotOptimize(SmartCalc::evaluateTokens(*tokens, {}));
    }
    QLocale::setDefault(previous);
}
BENCHMARK(BM_TokenizeAndEvaluateLine)->Unit(benchmark::kMicrosecond);

// A thousand lines, every fifth a definition whose stored result is live.
AttributedText noteWithLiveResults()
{
    QStringList lines;
    QList<std::pair<qsizetype, QString>> results;
    // Where the next line starts in the joined text. It has to follow the lines exactly, because
    // the results are recorded as positions in the whole note.
    qsizetype offset = 0;
    for (int i = 0; lines.size() < 1000; ++i) {
        const QString prefix = QStringLiteral("cost%1 = %2 * 3  \u2192 ").arg(i).arg(i + 1);
        // The stored text equals what the line's formula gives: for i = 4 the line reads "cost4 =
        // 5 * 3" and the result is "15".
        const QString result = QString::number((i + 1) * 3);
        const QString block[] = {QStringLiteral("Notes on item %1 and what it needs").arg(i),
                                 prefix + result, QStringLiteral("- call the supplier"),
                                 QString(), QStringLiteral("plain text line %1").arg(i)};
        // Only the second line of a block starts with "cost", so 200 blocks of five lines give 200
        // results. For i = 0 the first line has 33 characters, the cost line starts at 34, its
        // prefix has 17, and the result "3" is recorded at 51.
        for (const QString &line : block) {
            if (line.startsWith(QStringLiteral("cost")))
                results.append({offset + prefix.size(), result});
            lines.append(line);
            // The extra one is the newline that the join puts after the line.
            offset += line.size() + 1;
        }
    }
    AttributedText text(lines.join(u'\n'));
    // Attributes can be set only now, since the recorded positions refer to the joined text. Each
    // covers just the digits of its result, not the arrow before them.
    for (const auto &[at, result] : results)
        text.setAttribute(TextAttribute::LiveCalc,
                          SmartCalc::LiveCalcValue::encode(SmartCalc::LiveCalcValue::Kind::stored,
                                                           QStringLiteral("en_US"), QString(), result),
                          at, result.size());
    return text;
}

void BM_LiveResultPassesThousandLines(benchmark::State &state)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const AttributedText note = noteWithLiveResults();
    const QList<SmartCalc::LineRange> lines = SmartCalc::lineRanges(note.text(), note.length());
    for (auto _ : state) {
        // These two calls take the whole note and no earlier state, so each iteration pays for a
        // full walk, unlike the pass objects of the ledger benchmark below.
        benchmark::DoNotOptimize(SmartCalc::liveCalcActions(note));
        benchmark::DoNotOptimize(SmartCalc::adoptionActions(note));
        SmartCalc::SuggestionPassState pass;
        for (const SmartCalc::LineRange &line : lines)
            SmartCalc::suggestionStep({line.start, line.length}, note.text(), pass);
        benchmark::DoNotOptimize(pass.suggestions);
    }
    QLocale::setDefault(previous);
}
BENCHMARK(BM_LiveResultPassesThousandLines)->Unit(benchmark::kMillisecond);

// The three passes a note keeps, after a digit typed into the first definition of a ledger of
// "vN=N" lines; "held_MiB" is what they hold after their first walk.
void BM_LedgerPassesKeystrokeAtTheTop(benchmark::State &state)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i)
        lines.append(QStringLiteral("v%1=%1").arg(i));
    const AttributedText ledger(lines.join(u'\n'));
    AttributedText typed = ledger;
    // Inserts at position 3 and replaces nothing: "v0=0" becomes "v0=70", and every other line
    // stays as it was.
    typed.replace(QStringLiteral("v0=").size(), 0, AttributedText(QStringLiteral("7")));
    // Measured once both notes exist, so their text is not counted in what the passes hold.
    const double before = trimmedResidentMiB();
    {
        // The passes live outside the timed loop because they remember their last walk; made anew
        // in each iteration, they would measure a first walk instead of a keystroke.
        SmartCalc::LiveCalcActionPass refresh;
        SmartCalc::AdoptionPass adoption;
        SmartCalc::SuggestionPass suggestions;
        const auto walk = [&](const AttributedText &note) {
            benchmark::DoNotOptimize(refresh.actions(note));
            benchmark::DoNotOptimize(adoption.actions(note));
            benchmark::DoNotOptimize(suggestions.suggestions(note.text()));
        };
        // The first walk fills the passes' memory before the counter is read and before timing
        // starts.
        walk(ledger);
        state.counters["held_MiB"] = trimmedResidentMiB() - before;
        for (auto _ : state) {
            walk(typed);
            state.PauseTiming();
            // Walks the untouched ledger again, off the clock, so that the next timed walk meets
            // the same one-digit change. Without it, every iteration after the first would see a
            // note that had not changed.
            walk(ledger);
            state.ResumeTiming();
        }
    }
    QLocale::setDefault(previous);
}
// Two sizes, one twice the other, show how time and memory grow with the number of definitions.
BENCHMARK(BM_LedgerPassesKeystrokeAtTheTop)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
