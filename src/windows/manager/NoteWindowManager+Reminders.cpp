#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "store/NoteStore.h"

namespace {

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
    const NoteReminder removed = *found;
    const qsizetype index = found - reminders.cbegin();
    removeReminder(m_store, noteID, reminderID);

    MirvoTextView *textView = liveTextView(noteID);
    if (!textView)
        return;
    NoteUndo *history = textView->mirvoUndoManager();
    // The history may outlive this manager in a closing window.
    const QPointer<NoteWindowManager> self(this);
    history->registerChange(
        [self, noteID, removed, index] {
            if (!self)
                return;
            self->m_store.updateNote(noteID, [&](NoteRecord &record) {
                const bool present =
                    std::any_of(record.reminders.cbegin(), record.reminders.cend(),
                                [&removed](const auto &r) { return r.id == removed.id; });
                if (!present)
                    record.reminders.insert(std::min(index, record.reminders.size()), removed);
            });
        },
        [self, noteID, reminderID] {
            if (self)
                removeReminder(self->m_store, noteID, reminderID);
        });
    history->setActionName(tr("Delete Reminder"));
}

bool NoteWindowManager::hasEnabledReminders() const
{
    return std::ranges::any_of(m_store.notes(), [](const NoteRecord &note) {
        return std::ranges::any_of(note.reminders, &NoteReminder::isEnabled);
    });
}

void NoteWindowManager::removeAllReminders()
{
    QList<QUuid> noteIDs;
    for (const NoteRecord &note : m_store.notes()) {
        if (!note.reminders.isEmpty() || !note.textReminderAnchorPositions.isEmpty())
            noteIDs.append(note.id);
    }
    if (noteIDs.isEmpty())
        return;
    // The open texts first, so an editor writing back afterwards brings no anchor back.
    for (const QUuid &noteID : std::as_const(noteIDs)) {
        MirvoTextView *textView = shownTextView(noteID);
        if (!textView)
            continue;
        textView->restyleQuietly(TextRange{0, textView->string().size()},
                                 [](QTextCharFormat &format) {
                                     TextFormats::remove(format, TextAttribute::ReminderAnchor);
                                 });
        textView->notifyMutationObserver();
    }
    // Reminders are scheduled from the records alone: written without them, none is left due.
    m_store.updateNotes(noteIDs, [](NoteRecord &record) {
        record.reminders.clear();
        record.textReminderAnchorPositions.clear();
    });
}
