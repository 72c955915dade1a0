#pragma once

#include "model/values/Date.h"

#include <optional>

// A reminder set from a quick jot goes off on a whole minute: the date itself when it is on
// one (counted from the reference date), else the next minute, however small the extra
// fraction of a second. A non-finite date gives no reminder.
std::optional<Date> reminderMinuteAtOrAfter(Date date);
