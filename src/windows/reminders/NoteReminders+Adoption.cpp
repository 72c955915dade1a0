/*
 * Moves a text reminder to the note its marked words were pasted into. The notes are searched for
 * the reminder that carries the pasted anchor, which is then copied out, removed from its old note
 * and appended to the receiving one. The result is true when the receiving note holds the
 * reminder, whether it was just moved or was there already.
 */
#include "windows/reminders/NoteReminders.h"

#include "editor/reminders/ReminderAnchorMarks.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <algorithm>

namespace {

bool isTextAnchor(const NoteReminder &reminder, const QUuid &anchorID)
{
    return reminder.anchor && reminder.anchor->kind == ReminderAnchor::Kind::textRange &&
           reminder.anchor->id == anchorID;
}

} // namespace

bool NoteReminders::adoptPastedTextReminder(const QUuid &noteID, const QUuid &anchorID)
{
    std::optional<NoteReminder> moving;
    QUuid fromNoteID;
    for (const NoteRecord &note : m_store.notes()) {
        const auto found = std::ranges::find_if(note.reminders, [&anchorID](const NoteReminder &r) {
            return isTextAnchor(r, anchorID);
        });
        if (found == note.reminders.cend())
            continue;
        if (note.id == noteID)
            return true;
        // Copied rather than cut: the words are still marked in their note.
        const MirvoTextView *source = m_windows.shownTextView(note.id);
        // With the source note shown, its editor decides; otherwise the stored positions do.
        const bool stillMarked =
            source ? ReminderAnchorMarks::of(*source).reminderAnchorHasVisibleText(anchorID)
                   : std::ranges::any_of(note.textReminderAnchorPositions,
                                         [&anchorID](const TextReminderAnchorPosition &p) {
                                             return p.anchorID == anchorID;
                                         });
        // A locked note keeps its reminder even when the words are no longer marked there.
        if (stillMarked || note.isLocked)
            return false;
        moving = *found;
        fromNoteID = note.id;
        break;
    }
    // Checked before anything is removed: without a receiving note the reminder would leave its
    // old note and land nowhere.
    if (!moving || !m_store.noteByID(noteID))
        return false;
    m_store.updateNote(fromNoteID, true, [&](NoteRecord &record) {
        record.reminders.removeIf([&](const NoteReminder &r) { return r.id == moving->id; });
        record.textReminderAnchorPositions.removeIf(
            [&anchorID](const TextReminderAnchorPosition &p) { return p.anchorID == anchorID; });
    });
    // The reminder keeps its id and anchor id, so it still matches the marks on the pasted words.
    m_store.updateNote(noteID, true, [&](NoteRecord &record) { record.reminders.append(*moving); });
    return true;
}
