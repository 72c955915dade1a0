#pragma once

#include <QtCore/QList>

struct NoteReminder;

// Reminders of a note that the cloud brings back: the other side's list, with what this
// machine knows about its own firings.
namespace FetchedNoteReminders {

// One entry per remote reminder, in remote order. A reminder that fired here after it last
// fired there keeps this firing and, when the remote's next date is not past it, this next
// date. Reminders only this side has are gone.
QList<NoteReminder> merged(const QList<NoteReminder> &local, const QList<NoteReminder> &remote);

// The remote reminders with the last firing of the local reminder of the same identifier:
// when a reminder fired is not synced content.
QList<NoteReminder> withLocalLastFirings(QList<NoteReminder> remote,
                                         const QList<NoteReminder> &local);

} // namespace FetchedNoteReminders
