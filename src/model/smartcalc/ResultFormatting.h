#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// The one way a calculated value becomes text (durations as "1h 30m", money with its currency's
// decimals, percentages, plain numbers keeping their first significant digits), and the hint
// after a total of durations: its hours and the time the work is done after a start line above.
namespace SmartCalc {

class CalcNumberFormatter;

struct StartTime
{
    int hour = 0;
    int minute = 0;
};

QString formatValue(const Value &value, const std::optional<QLocale> &locale = std::nullopt);
QString formatDuration(double minutes, CalcNumberFormatter &formatter);
int currencyFractionDigits(const QString &code);
QString durationHint(const QString &text, qsizetype position, double minutes);
std::optional<StartTime> startTimeAbove(const QString &text, qsizetype position);
bool mentionsTimeWord(const QString &text);
// The line names a start ("start", "début", …).
bool isStartWord(const QString &normalizedName);

} // namespace SmartCalc
