#include "store/cloud/FetchedNoteReminders.h"

#include "model/note/NoteReminder.h"
#include "model/values/Date.h"

#include <QtCore/QHash>

namespace {

using namespace Qt::StringLiterals;

// The last firing belongs to the reminder rules that come later; until then it lives in the
// reminder's retained members, read and written here by its stored key.
constexpr auto lastFiredKey = "lastFiredAt"_L1;

std::optional<Date> storedDate(const NoteReminder &reminder, QLatin1StringView key)
{
    const QJsonValue value = reminder.retained.asRead.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    const JsonResult<Date> date = Json<Date>::read(value);
    return date ? std::optional<Date>(*date) : std::nullopt;
}

// Both views of the retained object change, so equality and the written form agree.
void setStoredMember(NoteReminder &reminder, QLatin1StringView key, const QJsonValue &value)
{
    RetainedJson &retained = reminder.retained;
    if (value.isUndefined()) {
        retained.asRead.remove(key);
        retained.unmodelled.remove(key);
    } else {
        retained.asRead.insert(key, value);
        retained.unmodelled.insert(key, value);
    }
}

// The first reminder of each identifier.
QHash<QUuid, const NoteReminder *> indexByID(const QList<NoteReminder> &reminders)
{
    QHash<QUuid, const NoteReminder *> byID;
    for (const NoteReminder &reminder : reminders) {
        if (!byID.contains(reminder.id))
            byID.insert(reminder.id, &reminder);
    }
    return byID;
}

} // namespace

namespace FetchedNoteReminders {

QList<NoteReminder> merged(const QList<NoteReminder> &local, const QList<NoteReminder> &remote)
{
    if (local.isEmpty())
        return remote;
    const QHash<QUuid, const NoteReminder *> localByID = indexByID(local);
    QList<NoteReminder> result;
    result.reserve(remote.size());
    for (const NoteReminder &theirs : remote) {
        NoteReminder entry = theirs;
        if (const NoteReminder *ours = localByID.value(theirs.id)) {
            const Date ourFiring = storedDate(*ours, lastFiredKey).value_or(Date::distantPast());
            const Date theirFiring = storedDate(theirs, lastFiredKey).value_or(Date::distantPast());
            if (ourFiring > theirFiring) {
                setStoredMember(entry, lastFiredKey, ours->retained.asRead.value(lastFiredKey));
                // A next date that could not be read is the far future: ours stands then too.
                const Date theirNext = theirs.nextFireDate;
                if (theirNext == Date::distantFuture() || theirNext <= ourFiring)
                    entry.nextFireDate = ours->nextFireDate;
            }
        }
        result.append(std::move(entry));
    }
    return result;
}

QList<NoteReminder> withLocalLastFirings(QList<NoteReminder> remote,
                                         const QList<NoteReminder> &local)
{
    const QHash<QUuid, const NoteReminder *> localByID = indexByID(local);
    for (NoteReminder &reminder : remote) {
        if (const NoteReminder *ours = localByID.value(reminder.id))
            setStoredMember(reminder, lastFiredKey, ours->retained.asRead.value(lastFiredKey));
    }
    return remote;
}

} // namespace FetchedNoteReminders
