#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QJsonArray>
#include <algorithm>
#include <array>

namespace {

using Kind = NoteReminderRecurrence::Kind;

constexpr std::array<std::pair<Kind, const char *>, 4> caseNames{{
    {Kind::minutes, "minutes"},
    {Kind::hours, "hours"},
    {Kind::days, "days"},
    {Kind::weekdays, "weekdays"},
}};

} // namespace

NoteReminderRecurrence NoteReminderRecurrence::every(Kind kind, qint64 interval)
{
    NoteReminderRecurrence recurrence;
    recurrence.kind = kind;
    recurrence.interval = interval;
    return recurrence;
}

NoteReminderRecurrence NoteReminderRecurrence::onWeekdays(QList<qint64> days)
{
    std::ranges::sort(days);
    days.erase(std::unique(days.begin(), days.end()), days.end());
    NoteReminderRecurrence recurrence;
    recurrence.kind = Kind::weekdays;
    recurrence.interval = 0;
    recurrence.weekdays = std::move(days);
    return recurrence;
}

JsonResult<NoteReminderRecurrence> Json<NoteReminderRecurrence>::read(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    // The writer never gives two case keys; the first in case order wins.
    for (const auto &[kind, name] : caseNames) {
        const JsonKey key{QLatin1StringView(name)};
        if (!object.contains(QLatin1StringView(name)))
            continue;
        auto payload = JsonObjectReader::from(key.valueIn(object));
        if (!payload)
            return std::unexpected(payload.error().under(key.toString()));
        if (kind == Kind::weekdays) {
            auto days = payload->required<QList<qint64>>("_0");
            if (!days)
                return std::unexpected(days.error().under(key.toString()));
            return NoteReminderRecurrence::onWeekdays(*days);
        }
        auto interval = payload->required<qint64>("_0");
        if (!interval)
            return std::unexpected(interval.error().under(key.toString()));
        return NoteReminderRecurrence::every(kind, *interval);
    }
    return jsonFailure(QStringLiteral("NoteReminderRecurrence: no recognized case key"));
}

QJsonValue Json<NoteReminderRecurrence>::write(const NoteReminderRecurrence &value)
{
    QJsonObject payload;
    if (value.kind == Kind::weekdays) {
        QJsonArray days;
        for (const qint64 day : value.weekdays)
            days.append(day);
        payload.insert(QLatin1StringView("_0"), days);
    } else {
        payload.insert(QLatin1StringView("_0"), value.interval);
    }
    for (const auto &[kind, name] : caseNames) {
        if (kind == value.kind)
            return QJsonObject{{QLatin1StringView(name), payload}};
    }
    return QJsonObject();
}
