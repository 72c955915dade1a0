#include "model/note/ReminderTimeOfDay.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QJsonObject>

JsonResult<ReminderTimeOfDay> Json<ReminderTimeOfDay>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto hour = reader->optional<qint64>("hour");
    if (!hour)
        return std::unexpected(hour.error());
    auto minute = reader->optional<qint64>("minute");
    if (!minute)
        return std::unexpected(minute.error());
    return ReminderTimeOfDay{*hour, *minute};
}

QJsonValue Json<ReminderTimeOfDay>::write(const ReminderTimeOfDay &value)
{
    QJsonObject object;
    if (value.hour)
        object.insert(QLatin1StringView("hour"), *value.hour);
    if (value.minute)
        object.insert(QLatin1StringView("minute"), *value.minute);
    return object;
}

size_t qHash(const ReminderTimeOfDay &time, size_t seed)
{
    return qHashMulti(seed, time.hour.has_value(), time.hour.value_or(0), time.minute.has_value(),
                      time.minute.value_or(0));
}
