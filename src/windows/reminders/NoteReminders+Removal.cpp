/*
 * Deletes one reminder together with its text mark, as an undoable step when the note has a live
 * text view. Without a view the record is rewritten in a single update and no undo is recorded.
 * With one, the text change, the record change and the registered undo and redo functions share
 * one group in the note's history. Undo brings the reminder back only if it can still be restored
 * at that moment.
 */
#include "windows/reminders/NoteReminders.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderChanges.h"
#include "model/reminders/StoredReminderTextEdit.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace {

// Gives nothing for a reminder with no anchor or with one of another kind, so no text mark or
// position is touched for those.
std::optional<QUuid> textAnchorOf(const NoteReminder &reminder)
{
    if (reminder.anchor && reminder.anchor->kind == ReminderAnchor::Kind::textRange)
        return reminder.anchor->id;
    return std::nullopt;
}

// Removes by id, so running it on a record that no longer holds the reminder changes nothing; the
// deletion and its redo share it.
void removeFromRecord(NoteRecord &record, const QUuid &reminderID,
                      const std::optional<QUuid> &anchorID)
{
    record.reminders.removeIf([&reminderID](const NoteReminder &r) { return r.id == reminderID; });
    if (anchorID)
        record.textReminderAnchorPositions.removeIf(
            [&anchorID](const TextReminderAnchorPosition &p) { return p.anchorID == *anchorID; });
}

// A closed note: an inline reminder's marker becomes its typed phrase again.
void restorePhrase(NoteRecord &record, const NoteReminder &removed, const QUuid &anchorID)
{
    const auto position = std::ranges::find(record.textReminderAnchorPositions, anchorID,
                                            &TextReminderAnchorPosition::anchorID);
    if (position != record.textReminderAnchorPositions.cend() && removed.inlineSourceText)
        StoredReminderTextEdit::replace(record, {position->location, position->length},
                                        std::nullopt, *removed.inlineSourceText, std::nullopt);
}

} // namespace

void NoteReminders::deleteReminder(const QUuid &noteID, const QUuid &reminderID)
{
    const auto note = m_store.noteByID(noteID);
    if (!note)
        return;
    const auto found = std::ranges::find(note->reminders, reminderID, &NoteReminder::id);
    if (found == note->reminders.cend())
        return;
    // A copy, since the undo functions below need the reminder long after the record has dropped
    // it.
    const NoteReminder removed = *found;
    const std::optional<QUuid> anchorID = textAnchorOf(removed);

    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView) {
        m_store.ensureRichTextLoaded(noteID);
        m_store.updateNote(noteID, true, [&](NoteRecord &record) {
            // The phrase comes first: restorePhrase finds the marker through the position that
            // removeFromRecord then deletes.
            if (anchorID)
                restorePhrase(record, removed, *anchorID);
            removeFromRecord(record, reminderID, anchorID);
        });
        return;
    }
    // One step with the text: undoing it brings the mark (or the marker) back with the reminder.
    NoteUndo &history = *noteUndo(*textView);
    // The step in progress is closed first, so that earlier typing is not undone along with the
    // deletion.
    NoteUndoRegistration::closeStep(history);
    NoteUndoRegistration::beginGroup(history);
    if (anchorID) {
        const std::optional<TextRange> range =
            ReminderAnchorMarks::of(*textView).reminderAnchorRange(*anchorID);
        // True only if the marker was found, the reminder has a typed phrase and the replacement
        // took place. Otherwise just the mark comes off and the words stay.
        const bool phraseBack = range && removed.inlineSourceText &&
                                ReminderAnchorMarks::of(*textView).replaceReminderMarkerText(
                                    *range, std::nullopt, *removed.inlineSourceText, std::nullopt);
        if (phraseBack)
            m_windows.room<NoteFlush>().flushEditorContent(noteID);
        else
            ReminderAnchorMarks::of(*textView).removeReminderAnchorMarks(*anchorID);
    }
    m_store.updateNote(noteID, true,
                       [&](NoteRecord &record) { removeFromRecord(record, reminderID, anchorID); });
    refreshFloatingObjectReminderBadges(noteID);

    // The history may outlive this manager in a closing window.
    const QPointer<NoteReminders> self(this);
    // The first function runs on undo and the second on redo. Both deal with the record alone, as
    // the text is brought back by the editor's own changes in the same group.
    NoteUndoRegistration::registerChange(
        history,
        [self, noteID, removed, anchorID] {
            if (!self)
                return;
            // A one-off whose time passed meanwhile stays gone; a repeating one comes back at
            // its next occurrence.
            const std::optional<NoteReminder> restored = ReminderChanges::restorable(
                removed, self->m_scheduler.clock().now(), ReminderCalendar::current());
            // Take a one-off due at 15:00 and deleted at 14:50: undone at 14:55 it is appended
            // again, undone at 15:10 it ends up here.
            if (!restored) {
                // The text has its mark back with this step: once the undo is over it goes
                // again, an inline marker giving way to the typed phrase.
                if (anchorID)
                    QTimer::singleShot(0, self, [self, noteID, removed, anchorID] {
                        if (!self)
                            return;
                        // The store holds no reminder with this id now, so the refresh writes the
                        // typed phrase and drops the mark.
                        if (removed.inlineSourceText)
                            self->refreshInlineReminderMarker(noteID, removed, false);
                        else if (MirvoTextView *view = self->m_windows.shownTextView(noteID))
                            ReminderAnchorMarks::of(*view).removeReminderAnchorMarks(*anchorID);
                    });
                return;
            }
            self->m_store.updateNote(noteID, true, [&](NoteRecord &record) {
                // The id check keeps the record from holding the reminder twice. It returns at the
                // end of the list, whatever its place was before.
                if (std::ranges::none_of(record.reminders,
                                         [&removed](const auto &r) { return r.id == removed.id; }))
                    record.reminders.append(*restored);
            });
        },
        [self, noteID, reminderID, anchorID] {
            if (self)
                self->m_store.updateNote(noteID, true, [&](NoteRecord &record) {
                    removeFromRecord(record, reminderID, anchorID);
                });
        });
    NoteUndoRegistration::endGroup(history);
    NoteUndoRegistration::setActionName(history, tr("Delete Reminder"));
}
