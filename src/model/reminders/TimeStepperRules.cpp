/*
 * Does the arithmetic behind a time-of-day field, without keeping state. Apart from sanitizedText
 * and the clamped step, the functions split a date into calendar fields, change the hour and
 * minute and have the calendar build a date again. When it cannot, committed and meridiemToggled
 * return none, while stepped keeps the time it was given.
 */
#include "model/reminders/TimeStepperRules.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/values/ClockTime.h"

#include <QtCore/QLocale>

namespace TimeStepperRules {

QString sanitizedText(QStringView text)
{
    QString digits;
    qsizetype kept = 0;
    // Code units of the last two kept characters: one outside the basic plane takes two.
    qsizetype lastTwoUnits = 0;
    qsizetype lastUnits = 0;
    for (const char32_t character : text.toUcs4()) {
        if (kept == 4)
            break;
        const QChar::Category category = QChar::category(character);
        // Number letters and other numbers, such as Roman numeral characters or "½", are kept as
        // well as decimal digits.
        if (category == QChar::Number_DecimalDigit || category == QChar::Number_Letter ||
            category == QChar::Number_Other) {
            const QString digit = QString::fromUcs4(&character, 1);
            digits.append(digit);
            lastTwoUnits = lastUnits + digit.size();
            lastUnits = digit.size();
            ++kept;
        }
    }
    // For "930" the last two kept characters take 2 units, so the colon goes in at 3 - 2 = 1.
    // Counting units instead of characters keeps it from splitting a surrogate pair.
    if (kept > 2)
        digits.insert(digits.size() - lastTwoUnits, u':');
    return digits;
}

std::optional<Date> committed(QStringView text, Date time, bool clampToToday, Date now,
                              const ReminderCalendar &calendar, const QLocale &locale)
{
    const ReminderCalendar::Fields fields = calendar.fields(time);
    const std::optional<ClockTime> parsed =
        ClockTimeParsing::parseClockTime(text, locale, fields.hour, false);
    if (!parsed)
        return std::nullopt;
    const std::optional<Date> built =
        calendar.date(fields.year, fields.month, fields.day, parsed->hour, parsed->minute, 0);
    // The built date lies on the day of `time`, so with clamping on, a `time` from another day is
    // refused whatever was typed.
    if (!built || (clampToToday && !calendar.isSameDay(*built, now)))
        return std::nullopt;
    return built;
}

std::optional<Date> meridiemToggled(Date time, const ReminderCalendar &calendar)
{
    const ReminderCalendar::Fields fields = calendar.fields(time);
    // 9:30 becomes 21:30, and 14:30 becomes (14 + 12) % 24 = 2:30 on the same day.
    return calendar.date(fields.year, fields.month, fields.day, (fields.hour + 12) % 24,
                         fields.minute, fields.second);
}

Date stepped(Date time, qint64 seconds, bool clampToToday, Date now,
             const ReminderCalendar &calendar)
{
    if (clampToToday) {
        const Date candidate = time.addingSeconds(double(seconds));
        if (calendar.isSameDay(candidate, now))
            return candidate;
        // Outside today, the side decides the limit. From 23:50 a step of 900 seconds lands on
        // 0:05 tomorrow, which is later than `now`, and is held at 23:59.
        if (candidate < now)
            return calendar.startOfDay(now);
        return calendar.settingTime(now, 23, 59, 0).value_or(candidate);
    }
    const ReminderCalendar::Fields fields = calendar.fields(time);
    // Counts whole minutes, so a step under 60 seconds only clears the seconds. From 0:10 a step
    // of -900 gives 10 - 15 = -5; % keeps the sign, so adding 1440 makes it 1435, which is 23:55.
    qint64 minuteOfDay = (fields.hour * 60 + fields.minute + seconds / 60) % 1440;
    if (minuteOfDay < 0)
        minuteOfDay += 1440;
    return calendar
        .date(fields.year, fields.month, fields.day, int(minuteOfDay / 60), int(minuteOfDay % 60),
              0)
        .value_or(time);
}

} // namespace TimeStepperRules
