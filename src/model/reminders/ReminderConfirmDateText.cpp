/*
 * Words the day and time of an offered reminder from the number of calendar days between now and
 * its date, as the texts object counts them in its own zone.
 */
#include "model/reminders/ReminderConfirmDateText.h"

#include "model/reminders/ReminderDateTexts.h"
#include "model/values/IcuDateFormats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace {

constexpr int confirmEveningHour = 18;

int confirmHourOf(Date date, const ReminderDateTexts &texts)
{
    return date.toQDateTime().toTimeZone(IcuDateFormats::qtZone(texts.timeZone())).time().hour();
}

} // namespace

QString reminderConfirmDateText(Date date, Date now, const ReminderDateTexts &texts)
{
    QString day;
    switch (texts.daysFrom(now, date)) {
    case 0:
        // The hour is read in the same zone as the day count: 17:59 today is still "Today", 18:00
        // is "Tonight".
        day = confirmHourOf(date, texts) < confirmEveningHour
                  ? texts.relativeDayText(0)
                  : QCoreApplication::translate("ReminderConfirmDateText", "Tonight");
        break;
    case 1:
        day = texts.relativeDayText(1);
        break;
    // Dates before today come here too, since their day count is negative.
    default:
        day = texts.weekday(date);
        break;
    }
    return day + QStringLiteral(" · ") + texts.time(date);
}

QString reminderConfirmDayText(Date date, Date now, const ReminderDateTexts &texts)
{
    const qint64 days = texts.daysFrom(now, date);
    return days == 0 || days == 1 ? texts.relativeDayText(int(days)) : texts.monthDayYear(date);
}
