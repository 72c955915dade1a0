/*
 * Carries this machine's firing times over to the remote reminders, matched by identifier. Both
 * functions look reminders up through pointers into the local list, so that list must stay
 * unchanged while the index is in use.
 */
#include "store/cloud/FetchedNoteReminders.h"

#include "model/note/NoteReminder.h"

#include <QtCore/QHash>

namespace {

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
            // A reminder that never fired counts as the distant past: a real firing here beats it,
            // and two unfired ones tie, which leaves the remote entry as it is.
            const Date ourFiring = ours->lastFiredAt.value_or(Date::distantPast());
            const Date theirFiring = theirs.lastFiredAt.value_or(Date::distantPast());
            if (ourFiring > theirFiring) {
                entry.lastFiredAt = ours->lastFiredAt;
                // A next date that could not be read is the far future: ours stands then too.
                const Date theirNext = theirs.nextFireDate;
                // If ours fired at 10:00 and the remote's next date is 10:00, that date is spent
                // and ours is taken; a remote date of 12:00 stays.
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
        // Unlike merged, this copies the local firing even when it is unset or older.
        if (const NoteReminder *ours = localByID.value(reminder.id))
            reminder.lastFiredAt = ours->lastFiredAt;
    }
    return remote;
}

} // namespace FetchedNoteReminders
