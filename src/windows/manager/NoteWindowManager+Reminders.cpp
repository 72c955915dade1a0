/*
 * Deletes, reschedules and clears reminders by editing the note records in the store. Edits to a
 * single reminder match it by ID and search the record again inside the store's update instead of
 * relying on a copy read earlier. A deletion can be undone through the history of the note's live
 * text, while clearing everything also strips the reminder anchors from the shown texts.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderChanges.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

namespace {

// Serves both the first deletion and its redo; an ID that is no longer in the record removes
// nothing.
void removeReminder(NoteStore &store, const QUuid &noteID, const QUuid &reminderID)
{
    store.updateNote(noteID, [&reminderID](NoteRecord &record) {
        record.reminders.removeIf(
            [&reminderID](const NoteReminder &reminder) { return reminder.id == reminderID; });
    });
}

} // namespace

void NoteWindowManager::deleteReminder(const QUuid &noteID, const QUuid &reminderID)
{
    const auto note = m_store.noteByID(noteID);
    if (!note)
        return;
    const auto &reminders = note->reminders;
    const auto found = std::find_if(reminders.cbegin(), reminders.cend(),
                                    [&reminderID](const auto &r) { return r.id == reminderID; });
    if (found == reminders.cend())
        return;
    // Copied whole, because undo needs the reminder's contents after the store has dropped them.
    const NoteReminder removed = *found;
    removeReminder(m_store, noteID, reminderID);

    MirvoTextView *textView = liveTextView(noteID);
    // The reminder is already deleted here. Without a live text there is no history to record the
    // step in, so the deletion stands without an undo.
    if (!textView)
        return;
    NoteUndo *history = textView->mirvoUndoManager();
    // The history may outlive this manager in a closing window.
    const QPointer<NoteWindowManager> self(this);
    // The first function puts the reminder back, the second removes it again on redo. Both hold
    // IDs and values instead of pointers into a record, which may have changed in between.
    history->registerChange(
        [self, noteID, removed] {
            if (!self)
                return;
            // A one-off whose time passed meanwhile stays gone; a repeating one comes back at
            // its next occurrence.
            const std::optional<NoteReminder> restored = ReminderChanges::restorable(
                removed, self->m_scheduler.clock().now(), ReminderCalendar::current());
            if (!restored)
                return;
            self->m_store.updateNote(noteID, [&](NoteRecord &record) {
                const bool present =
                    std::any_of(record.reminders.cbegin(), record.reminders.cend(),
                                [&removed](const auto &r) { return r.id == removed.id; });
                // Appended only when no reminder has this ID, so undo cannot leave two under one
                // ID. It goes to the end of the list: deleting A from A, B, C and undoing gives B,
                // C, A.
                if (!present)
                    record.reminders.append(*restored);
            });
        },
        [self, noteID, reminderID] {
            if (self)
                removeReminder(self->m_store, noteID, reminderID);
        });
    history->setActionName(tr("Delete Reminder"));
}

// Returns false when the note or reminder is missing or the new schedule counts as a duplicate.
// True means that the schedule is in place, even if nothing had to be written.
bool NoteWindowManager::updateReminderSchedule(const QUuid &noteID, const QUuid &reminderID,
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
    // Worked out as a separate value, so a refused duplicate leaves the record untouched.
    const NoteReminder changed = ReminderChanges::rescheduled(*found, fireDate, recurrence, sound,
                                                              ReminderCalendar::current());
    if (isDuplicateReminder(noteID, changed))
        return false;
    // An unchanged reminder is a success without a store write, so nothing is scheduled anew for
    // it.
    if (changed == *found)
        return true;
    // The scheduler hears of the change from the store and asks for new notifications.
    m_store.updateNote(noteID, [&](NoteRecord &record) {
        // The earlier result points into a local copy of the note, so the stored reminder has to
        // be found again before it is replaced.
        const auto stored = std::ranges::find_if(
            record.reminders, [&](const NoteReminder &reminder) { return reminder.id == reminderID; });
        if (stored != record.reminders.end())
            *stored = changed;
    });
    return true;
}

bool NoteWindowManager::hasEnabledReminders() const
{
    // Stops at the first enabled reminder; with no notes or no reminders the answer is false.
    return std::ranges::any_of(m_store.notes(), [](const NoteRecord &note) {
        return std::ranges::any_of(note.reminders, &NoteReminder::isEnabled);
    });
}

void NoteWindowManager::removeAllReminders()
{
    QList<QUuid> noteIDs;
    for (const NoteRecord &note : m_store.notes()) {
        // Anchor positions can be there without a reminder in the list, so either one is enough to
        // include the note.
        if (!note.reminders.isEmpty() || !note.textReminderAnchorPositions.isEmpty())
            noteIDs.append(note.id);
    }
    if (noteIDs.isEmpty())
        return;
    // The open texts first, so an editor writing back afterwards brings no anchor back.
    for (const QUuid &noteID : std::as_const(noteIDs)) {
        MirvoTextView *textView = shownTextView(noteID);
        // A note with no shown text needs only the record update below.
        if (!textView)
            continue;
        // Covers the whole text, from 0 to its length, and takes just the reminder anchor out of
        // each format, so other styling stays.
        textView->restyleQuietly(TextRange{0, textView->string().size()},
                                 [](QTextCharFormat &format) {
                                     TextFormats::remove(format, TextAttribute::ReminderAnchor);
                                 });
        textView->notifyMutationObserver();
    }
    // Reminders are scheduled from the records alone: written without them, none is left due.
    m_store.updateNotes(noteIDs, [](NoteRecord &record) {
        // Both lists are emptied in the same update, so no note is stored with reminders gone and
        // anchor positions left.
        record.reminders.clear();
        record.textReminderAnchorPositions.clear();
    });
}
