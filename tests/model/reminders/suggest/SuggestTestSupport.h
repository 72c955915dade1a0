#pragma once

#include "model/reminders/ReminderCalendar.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>

// An English calendar in the system zone, and Wednesday 6 January 2027 at 10:00 in it.
namespace SuggestTestSupport {


inline ReminderCalendar suggestCalendar(const char *locale = "en_US")
{
    return ReminderCalendar(locale, QTimeZone::systemTimeZoneId());
}

inline Date suggestLocalAt(int year, int month, int day, int hour, int minute = 0)
{
    return suggestCalendar().date(year, month, day, hour, minute).value();
}

inline Date suggestNow()
{
    return suggestLocalAt(2027, 1, 6, 10);
}

inline QLocale suggestEnglish()
{
    return QLocale(QStringLiteral("en_US"));
}

} // namespace SuggestTestSupport
