#include "model/reminders/parser/ReminderDateDetector.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderCalendarDates.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRegex.h"

#include <QtCore/QLocale>

namespace {

constexpr int detectedDateHour = 12;

// The next 12:00 on that day and month from the reference's day on; none for a day that no year
// has, such as 31 April.
std::optional<Date> nextDayOfYear(int month, int day, Date reference,
                                  const ReminderCalendar &calendar)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto today = calendar.fields(reference);
    for (int year = today.year; year <= today.year + 4; ++year) {
        const auto date = calendar.date(year, month, day, detectedDateHour);
        if (!date)
            continue;
        const auto back = calendar.fields(*date);
        if (back.month != month || back.day != day)
            continue;
        if (calendar.startOfDay(*date) >= calendar.startOfDay(reference))
            return date;
    }
    return std::nullopt;
}

void collectDetectedDates(
    QList<ReminderDateDetector::Found> &found, const QString &pattern, const QString &text,
    const std::function<std::optional<Date>(const QRegularExpressionMatch &)> &dateOf)
{
    const auto regex = ReminderTextParser::cachedRegex(pattern);
    if (!regex)
        return;
    auto matches = regex->globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        const bool overlaps = std::any_of(found.begin(), found.end(), [&](const auto &f) {
            return m.capturedStart() < f.start + f.length && f.start < m.capturedEnd();
        });
        if (overlaps)
            continue;
        if (const auto date = dateOf(m))
            found.append({m.capturedStart(), m.capturedLength(), *date});
    }
}

} // namespace

QList<ReminderDateDetector::Found> ReminderDateDetector::matches(const QString &text,
                                                                 Date reference,
                                                                 const ReminderCalendar &calendar,
                                                                 const QLocale &locale)
{
    QList<Found> found;
    // Every form has a day in digits.
    if (!ReminderTextParser::mayHoldDigit(text))
        return found;
    const ReminderTextParser::MonthCatalog catalog = ReminderTextParser::monthCatalog(locale);
    const auto monthOf = [&](const QString &name) {
        return catalog.monthByKey.value(ReminderTextParser::monthKey(name, locale));
    };
    if (!catalog.alternation.isEmpty()) {
        collectDetectedDates(found, catalog.dayMonth, text, [&](const QRegularExpressionMatch &m) {
            return nextDayOfYear(monthOf(m.captured(2)), m.captured(1).toInt(), reference,
                                 calendar);
        });
        collectDetectedDates(found, catalog.monthDay, text, [&](const QRegularExpressionMatch &m) {
            return nextDayOfYear(monthOf(m.captured(1)), m.captured(2).toInt(), reference,
                                 calendar);
        });
    }
    const bool monthFirst = ReminderTextParser::monthPrecedesDay(locale);
    collectDetectedDates(
        found, QStringLiteral("(?<![\\p{L}\\p{N}/.:-])(\\d{1,2})/(\\d{1,2})(?![\\p{L}\\p{N}/.:-])"),
        text, [&](const QRegularExpressionMatch &m) {
            const int first = m.captured(1).toInt();
            const int second = m.captured(2).toInt();
            return nextDayOfYear(monthFirst ? first : second, monthFirst ? second : first,
                                 reference, calendar);
        });
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.start < b.start; });
    return found;
}
