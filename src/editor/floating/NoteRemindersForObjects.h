#pragma once

#include <QtCore/QList>
#include <optional>

class MirvoTextView;
class QString;
class QUuid;
struct NoteReminder;
struct ReminderAnchor;

// The note's reminders as its floating objects reach them through its text view; outside a
// note window there are none and nothing is removed.

// Whether an enabled reminder of the note points at the anchor.
bool hasEnabledReminderAt(const MirvoTextView &view, const ReminderAnchor &anchor);
// The first reminder of the note anchored at `anchor`, enabled or not.
std::optional<QUuid> reminderAt(const MirvoTextView &view, const ReminderAnchor &anchor);
// Every reminder of the note; nullopt outside a note window.
std::optional<QList<NoteReminder>> remindersOfNote(const MirvoTextView &view);
void removeNoteReminder(const MirvoTextView &view, const QUuid &reminderID);
// The reminder panel for an object, labelled with its caption or kind: offered once the note's
// window lends it (FloatingSelection::openFloatingObjectReminderPanel); until then opening does
// nothing and the objects' "Set Reminder…" items are disabled.
bool offersObjectReminderPanel(const MirvoTextView &view);
void openObjectReminderPanel(const MirvoTextView &view, const ReminderAnchor &anchor,
                             const QString &label);
