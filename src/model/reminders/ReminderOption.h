#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

// The quick reminder choices offered for a jot and in the slash menu, in their order.
enum class ReminderOption { in15min, in1hour, tonight, tomorrowMorning, pickDateTime, clear };

namespace ReminderOptions {

QString title(ReminderOption option);
// The fire date the option means at now, in local time: 15 minutes or an hour on, 19:00
// today (tomorrow once that has passed), 09:00 tomorrow; none for the two that ask further.
std::optional<Date> date(ReminderOption option, Date now);

} // namespace ReminderOptions
