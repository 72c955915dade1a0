#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class QLocale;

// A typed time of day ("9:30", "930", "7 pm", "19.45", "15 uhr", "14h30") read the way people
// of the locale write it. Lenient reading places a bare "7" in the half of the day of the value
// being edited; strict reading takes a bare number only with a clock word or a day period.
struct ClockTime
{
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockTime &) const = default;
};

namespace ClockTimeParsing {

std::optional<ClockTime> parseClockTime(QStringView text, const QLocale &locale,
                                        int referenceHour, bool strict);

// Every decimal digit of any script as its ASCII digit.
QString normalizedDigits(QStringView text);
// Lower case, without white space or "." ("p. m." is "pm").
QString normalizedDayPeriodMarker(QStringView text, const QLocale &locale);
// Splits at every ":" and "."; a negative maximum splits without limit.
QStringList splitClockTimeParts(QStringView text, int maximumSplits, bool omitEmpty);
// Trimmed, non-empty ASCII digits only; none on overflow.
std::optional<qint64> parseClockTimeComponent(QStringView text);
// Whether the locale's preferred hour pattern counts hours 1–12 (or 0–11).
bool localeUsesTwelveHourClock(const QLocale &locale);

} // namespace ClockTimeParsing
