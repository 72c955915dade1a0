/*
 * Gives the quick reminder choices their menu titles and turns each into a fire date. The two
 * short delays are plain seconds added to now, while the evening and morning choices are built
 * from the local calendar day and a wall-clock hour.
 */
#include "model/reminders/ReminderOption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

namespace ReminderOptions {

namespace {

Date atLocalTime(const QDate &day, int hour)
{
    return Date::fromQDateTime(QDateTime(day, QTime(hour, 0)));
}

} // namespace

QString title(ReminderOption option)
{
    switch (option) {
    case ReminderOption::in15min:
        return QCoreApplication::translate("ReminderOption", "In 15 minutes");
    case ReminderOption::in1hour:
        return QCoreApplication::translate("ReminderOption", "In 1 hour");
    case ReminderOption::tonight:
        return QCoreApplication::translate("ReminderOption", "Tonight");
    case ReminderOption::tomorrowMorning:
        return QCoreApplication::translate("ReminderOption", "Tomorrow morning");
    case ReminderOption::pickDateTime:
        return QCoreApplication::translate("ReminderOption", "Pick date & time…");
    case ReminderOption::clear:
        return QCoreApplication::translate("ReminderOption", "Clear reminder");
    }
    return {};
}

std::optional<Date> date(ReminderOption option, Date now)
{
    // The day is taken in local time, since near midnight the UTC date can be a different one.
    const QDate today = now.toQDateTime().toLocalTime().date();
    switch (option) {
    case ReminderOption::in15min:
        return now.addingSeconds(900);
    case ReminderOption::in1hour:
        return now.addingSeconds(3600);
    case ReminderOption::tonight: {
        const Date tonight = atLocalTime(today, 19);
        // The comparison is strict: at 18:59 the choice means today at 19:00, at exactly 19:00 it
        // already means tomorrow.
        return tonight > now ? tonight : atLocalTime(today.addDays(1), 19);
    }
    case ReminderOption::tomorrowMorning:
        // Tomorrow is the next calendar day, even just after midnight: at 00:30 on the 5th this
        // gives 09:00 on the 6th.
        return atLocalTime(today.addDays(1), 9);
    case ReminderOption::pickDateTime:
    case ReminderOption::clear:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ReminderOptions
