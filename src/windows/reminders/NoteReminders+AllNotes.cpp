/*
 * Reschedules a single reminder, and looks over or clears the reminders of all notes. The store's
 * records are changed first, and the inline markers and object badges are refreshed from them
 * afterwards.
 */
#include "windows/reminders/NoteReminders.h"

#include "editor/reminders/ReminderAnchorMarks.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderChanges.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/surfacing/ReminderSurfacing.h"

bool NoteReminders::updateReminderSchedule(const QUuid &noteID, const QUuid &reminderID,
                                           Date fireDate,
                                           const std::optional<NoteReminderRecurrence> &recurrence,
                                           ReminderSound sound)
{
    const auto note = m_store.noteByID(noteID);
    if (!note)
        return false;
    const auto found = std::ranges::find_if(
        note->reminders, [&](const NoteReminder &reminder) { return reminder.id == reminderID; });
    if (found == note->reminders.cend())
        return false;
    // Worked out before any write, so the duplicate check judges the final values and a clash
    // leaves the record as it was.
    const NoteReminder changed = ReminderChanges::rescheduled(*found, fireDate, recurrence, sound,
                                                              ReminderCalendar::current());
    if (isDuplicateReminder(noteID, changed))
        return false;
    // Nothing differs, so success is reported without a store write or a marker refresh.
    if (changed == *found)
        return true;
    // The scheduler hears of the change from the store and asks for new notifications.
    m_store.updateNote(noteID, [&](NoteRecord &record) {
        // Looked up again by id, since found points into the copy read above and not into the
        // record being written.
        const auto stored =
            std::ranges::find_if(record.reminders, [&](const NoteReminder &reminder) {
                return reminder.id == reminderID;
            });
        if (stored != record.reminders.end())
            *stored = changed;
    });
    // The old value will do: only its anchor, id and typed phrase are used, while the new time is
    // read from the store.
    refreshInlineReminderMarker(noteID, *found, false);
    return true;
}

bool NoteReminders::hasEnabledReminders() const
{
    return std::ranges::any_of(m_store.notes(), [](const NoteRecord &note) {
        return std::ranges::any_of(note.reminders, &NoteReminder::isEnabled);
    });
}

void NoteReminders::removeAllReminders()
{
    m_windows.room<ReminderSurfacing>().stopAllContinuousReminderPulses(false);
    // Copied first, as the loop below changes the store and still needs each note's old reminders
    // after its record is emptied.
    QList<NoteRecord> notes;
    for (const NoteRecord &note : m_store.notes()) {
        // A note left with anchor positions but no reminders is taken too, so its marks go as
        // well.
        if (!note.reminders.isEmpty() || !note.textReminderAnchorPositions.isEmpty())
            notes.append(note);
    }
    // The order within a note matters. The reminders go first, so that the marker refresh finds
    // none stored and picks the typed phrase; the positions go last, because in a closed note that
    // refresh finds the marker through them.
    for (const NoteRecord &note : std::as_const(notes)) {
        // Reminders are scheduled from the records alone: written without them, none is due.
        m_store.updateNote(note.id, true, [](NoteRecord &record) { record.reminders.clear(); });
        // Gone, an inline reminder's marker gives its typed phrase back.
        for (const NoteReminder &reminder : note.reminders)
            refreshInlineReminderMarker(note.id, reminder, false);
        // The open text before the record, so an editor writing back brings no anchor back.
        if (MirvoTextView *textView = m_windows.shownTextView(note.id))
            ReminderAnchorMarks::of(*textView).removeAllReminderAnchorMarks();
        m_store.updateNote(note.id, true,
                           [](NoteRecord &record) { record.textReminderAnchorPositions.clear(); });
        refreshFloatingObjectReminderBadges(note.id);
    }
}
