// The pure part of one suggestion refresh as typing runs it: the caret's line cut out of a note,
// read by the suggestion rules and keyed for dismissal, on a line of the longest length read
// (400 UTF-16 units) ending in a reminder phrase, and on a short line.
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <benchmark/benchmark.h>

namespace {

void refreshLine(benchmark::State &state, const QString &line)
{
    const ReminderCalendar calendar("en_US", QTimeZone::systemTimeZoneId());
    const QLocale locale(QStringLiteral("en_US"));
    const QString note = QStringLiteral("Groceries\nmilk\n") + line;
    const Date now = Date::now();
    for (auto _ : state) {
        const auto info = ReminderSuggest::lineInfo(note, note.size());
        const auto parsed = ReminderSuggest::detectReminder(info->lineText, now, calendar, locale);
        if (parsed)
            benchmark::DoNotOptimize(ReminderSuggest::makeSuppressionKey(*parsed, calendar));
        benchmark::DoNotOptimize(parsed);
    }
}

void BM_SuggestionRefresh400Units(benchmark::State &state)
{
    const QString tail = QStringLiteral(" call mom tomorrow at 5pm");
    QString line;
    while (line.size() + tail.size() < 400)
        line += QStringLiteral("and the garden ");
    line = line.left(400 - tail.size()) + tail;
    refreshLine(state, line);
}
BENCHMARK(BM_SuggestionRefresh400Units)->Unit(benchmark::kMillisecond);

void BM_SuggestionRefreshShortLine(benchmark::State &state)
{
    refreshLine(state, QStringLiteral("remind me to call mom tomorrow at 5pm"));
}
BENCHMARK(BM_SuggestionRefreshShortLine)->Unit(benchmark::kMillisecond);

} // namespace
