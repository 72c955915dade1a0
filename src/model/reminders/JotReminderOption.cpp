/*
 * Names the quick reminder choices, works out when each preset fires and lists the choices to
 * offer. The two short presets add elapsed seconds to the current moment, while the evening and
 * morning ones are clock times on the given zone's calendar. Choices that carry no time of their
 * own yield no date, so a caller has to handle them before asking for one.
 */
#include "model/reminders/JotReminderOption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace JotReminderOptions {

namespace {

// None when the day and hour form no valid moment in the zone.
std::optional<Date> atTime(const QDate &day, int hour, const QTimeZone &zone)
{
    const QDateTime at(day, QTime(hour, 0), zone);
    return at.isValid() ? std::optional(Date::fromQDateTime(at)) : std::nullopt;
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

std::optional<Date> fireDate(ReminderOption option, Date now, const QTimeZone &zone)
{
    // The day is taken in the given zone, since one instant can fall on different dates in two
    // zones.
    const QDate today = now.toQDateTime().toTimeZone(zone).date();
    switch (option) {
    case ReminderOption::in15min:
        return now.addingSeconds(900);
    case ReminderOption::in1hour:
        return now.addingSeconds(3600);
    case ReminderOption::tonight: {
        const std::optional<Date> tonight = atTime(today, 19, zone);
        // Strictly later: at 18:59 this gives 19:00 today, at exactly 19:00 it gives 19:00
        // tomorrow.
        if (tonight && *tonight > now)
            return tonight;
        return atTime(today.addDays(1), 19, zone);
    }
    case ReminderOption::tomorrowMorning:
        // Counted from the calendar day: at 00:30 this is 09:00 on the next date, 32.5 hours away,
        // not the coming morning.
        return atTime(today.addDays(1), 9, zone);
    case ReminderOption::pickDateTime:
    case ReminderOption::clear:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<ReminderOption> offeredOptions(bool hasReminder)
{
    QList<ReminderOption> options{ReminderOption::in15min, ReminderOption::in1hour,
                                  ReminderOption::tonight, ReminderOption::tomorrowMorning,
                                  ReminderOption::pickDateTime};
    if (hasReminder)
        options.append(ReminderOption::clear);
    return options;
}

} // namespace JotReminderOptions
