#pragma once

#include "model/values/Json.h"

#include <optional>

// The wall-clock time at which a daily or weekday reminder fires: an hour and a minute,
// either of which a stored value may lack. Stored as {"hour": 7, "minute": 30}; other
// members are ignored.
struct ReminderTimeOfDay
{
    std::optional<qint64> hour;
    std::optional<qint64> minute;

    bool operator==(const ReminderTimeOfDay &) const = default;
};

MIRVO_DECLARE_JSON(ReminderTimeOfDay)

size_t qHash(const ReminderTimeOfDay &time, size_t seed = 0);
