#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class QTimeZone;

// The quick reminder choices the jot bar and a note's reminder picker offer, in their order.
enum class JotReminderOption : int {
    in15min,
    in1hour,
    tonight,
    tomorrowMorning,
    pickDateTime,
    clear,
};

namespace JotReminderOptions {

using ReminderOption = JotReminderOption;

QString title(ReminderOption option);
// When a preset goes off, on the zone's calendar: in 15 minutes, in an hour, at 19:00 today
// (tomorrow once that has passed), at 09:00 tomorrow. The two others have no date.
std::optional<Date> fireDate(ReminderOption option, Date now, const QTimeZone &zone);
// The five choices, and "Clear reminder" after them for a note that has a reminder.
QList<ReminderOption> offeredOptions(bool hasReminder);

} // namespace JotReminderOptions
