/*
 * Reads, writes and hashes a time of day; one field table serves both JSON directions, so the keys
 * stay the same in each.
 */
#include "model/note/ReminderTimeOfDay.h"

#include "model/values/JsonFields.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QJsonObject>

namespace {

constexpr auto timeOfDayFields =
    std::tuple{JsonFields::optional("hour", &ReminderTimeOfDay::hour),
               JsonFields::optional("minute", &ReminderTimeOfDay::minute)};

} // namespace

JsonResult<ReminderTimeOfDay> Json<ReminderTimeOfDay>::read(const QJsonValue &value)
{
    return JsonFields::read<ReminderTimeOfDay>(value, timeOfDayFields);
}

QJsonValue Json<ReminderTimeOfDay>::write(const ReminderTimeOfDay &value)
{
    return JsonFields::write(value, timeOfDayFields);
}

size_t qHash(const ReminderTimeOfDay &time, size_t seed)
{
    // Presence is hashed beside the value: a missing hour and an hour of 0 both give 0 from
    // value_or.
    return qHashMulti(seed, time.hour.has_value(), time.hour.value_or(0), time.minute.has_value(),
                      time.minute.value_or(0));
}
