/*
 * Builds, describes, serializes and hashes repetition rules. The kind decides which other field
 * counts: the interval for minutes, hours and days, the day list for weekdays. JSON reading goes
 * through the two factories, so a stored day list arrives sorted and without duplicates, while the
 * text output filters the list once more for itself.
 */
#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHashFunctions>
#include <QtCore/QJsonArray>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <algorithm>
#include <array>

namespace {

// Shared by reading and writing, which keeps the names in step. Row order also decides which key
// wins on reading, and a kind without a row would be written as an empty object.
constexpr std::array<std::pair<NoteReminderRecurrence::Kind, const char *>, 4> recurrenceNames{{
    {NoteReminderRecurrence::Kind::minutes, "minutes"},
    {NoteReminderRecurrence::Kind::hours, "hours"},
    {NoteReminderRecurrence::Kind::days, "days"},
    {NoteReminderRecurrence::Kind::weekdays, "weekdays"},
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
    // std::unique drops only neighbouring repeats, so the sort must come first: 6, 2, 6 becomes 2,
    // 6, 6 and then 2, 6. Numbers outside 1 to 7 are kept here.
    std::ranges::sort(days);
    days.erase(std::unique(days.begin(), days.end()), days.end());
    NoteReminderRecurrence recurrence;
    recurrence.kind = Kind::weekdays;
    // The interval has no meaning for weekdays; a fixed value keeps equal day sets from differing
    // in it.
    recurrence.interval = 0;
    recurrence.weekdays = std::move(days);
    return recurrence;
}

QString NoteReminderRecurrence::displayText() const
{
    return displayText(QLocale());
}

QString NoteReminderRecurrence::repeatsText() const
{
    return repeatsText(QLocale());
}

QString NoteReminderRecurrence::repeatsText(const QLocale &locale) const
{
    return QCoreApplication::translate("NoteReminderRecurrence", "Repeats %1")
        .arg(displayText(locale));
}

QString NoteReminderRecurrence::displayText(const QLocale &locale) const
{
    // These phrases come from the application's installed translations; `locale` affects only the
    // weekday names further down.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("NoteReminderRecurrence", text);
    };
    switch (kind) {
    case Kind::minutes:
        return interval == 1 ? tr("every minute") : tr("every %1 minutes").arg(interval);
    case Kind::hours:
        return interval == 1 ? tr("hourly") : tr("every %1 hours").arg(interval);
    case Kind::days:
        return interval == 1 ? tr("daily") : tr("every %1 days").arg(interval);
    case Kind::weekdays:
        break;
    }
    QList<qint64> days;
    // Skips numbers outside 1 to 7 and repeats, so that the count below is one of real, distinct
    // days.
    for (const qint64 day : weekdays) {
        if (day >= 1 && day <= 7 && !days.contains(day))
            days.append(day);
    }
    // All seven days read the same as an interval of one day.
    if (days.size() == 7)
        return tr("daily");
    // Sorted by our numbering, Sunday leads: 2 and 1 come out as Sunday, then Monday, passed to Qt
    // as 7 and 1.
    std::ranges::sort(days);
    QStringList names;
    // Ours count from Sunday as 1, Qt's from Monday.
    for (const qint64 day : days)
        names.append(locale.dayName(day == 1 ? 7 : int(day - 1), QLocale::ShortFormat));
    return names.join(QStringLiteral(", "));
}

JsonResult<NoteReminderRecurrence> Json<NoteReminderRecurrence>::read(const QJsonValue &value)
{
    if (!value.isObject())
        return jsonFailure(QStringLiteral("expected an object"));
    const QJsonObject object = value.toObject();
    // The writer never gives two case keys; the first in case order wins.
    for (const auto &[kind, name] : recurrenceNames) {
        const JsonKey key{QLatin1StringView(name)};
        if (!object.contains(QLatin1StringView(name)))
            continue;
        // Once a known key is found its payload has to be readable; an error is returned with the
        // key added to its path, and later keys are not tried.
        auto payload = JsonObjectReader::from(key.valueIn(object));
        if (!payload)
            return std::unexpected(payload.error().under(key.toString()));
        if (kind == NoteReminderRecurrence::Kind::weekdays) {
            // Both shapes keep their value under "_0": {"weekdays":{"_0":[2,6]}} here,
            // {"days":{"_0":2}} for the interval kinds.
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
    if (value.kind == NoteReminderRecurrence::Kind::weekdays) {
        QJsonArray days;
        for (const qint64 day : value.weekdays)
            days.append(day);
        payload.insert(QLatin1StringView("_0"), days);
    } else {
        payload.insert(QLatin1StringView("_0"), value.interval);
    }
    // Looks the kind up in the table and wraps the payload under its name, giving an object with a
    // single key.
    for (const auto &[kind, name] : recurrenceNames) {
        if (kind == value.kind)
            return QJsonObject{{QLatin1StringView(name), payload}};
    }
    return QJsonObject();
}

size_t qHash(const NoteReminderRecurrence &recurrence, size_t seed)
{
    seed = qHashMulti(seed, int(recurrence.kind));
    // The commutative hash ignores the order of the days. Each kind hashes only the field it uses;
    // leaving the other out can cause collisions but never gives equal rules different hashes.
    if (recurrence.kind == NoteReminderRecurrence::Kind::weekdays)
        return qHashRangeCommutative(recurrence.weekdays.cbegin(), recurrence.weekdays.cend(), seed);
    return qHashMulti(seed, recurrence.interval);
}
