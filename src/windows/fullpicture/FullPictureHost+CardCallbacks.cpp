/*
 * Builds the Full Picture's cards and carries out what is done on them: checklist ticks, quick
 * jots, pins, locks, copies and deletions. Changes go to the store or to the room in charge, and
 * the overview is then refreshed from the result. A change inside one note rebuilds one card,
 * while one that can alter the order or number of cards rebuilds the list. The overview may be
 * closed at any point, so the refreshes do nothing without a controller.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteTitles.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "model/reminders/ReminderMinute.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/jots/JotRouting.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/noteactions/CardNoteActions.h"
#include "windows/noteactions/NoteDuplication.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/FullPictureOverview.h"

#include <QtCore/QPointer>
#include <algorithm>

QList<NotePreview> FullPictureHost::fullPictureCardList()
{
    // The notes of all folders are listed, whatever folder filter is stored.
    return m_notePreviews.notePreviews(m_notePreviews.fanOrderedNotes(FolderFilter::all()), false,
                                       true);
}

void FullPictureHost::refreshFullPictureCardList()
{
    if (m_fullPictureController)
        m_fullPictureController->setNotes(fullPictureCardList(), std::nullopt);
}

void FullPictureHost::refreshFullPictureCard(const QUuid &noteID)
{
    if (!m_fullPictureController)
        return;
    // A card depends on its own record only, so it is built alone.
    if (const std::optional<NoteRecord> record = m_store.noteByID(noteID))
        m_fullPictureController->updateNotePreview(
            m_notePreviews.makeNotePreview(*record, false, true));
}

std::optional<FanFullPreview> FullPictureHost::fanFullPreviewForCard(const QUuid &noteID)
{
    return m_notePreviews.fanFullPreview(noteID);
}

bool FullPictureHost::toggleFanChecklistItem(const QUuid &noteID, const QUuid &checklistID,
                                             const QUuid &itemID)
{
    // A toggle that was not carried out leaves the cards and the last-viewed note as they are.
    if (!m_cardNoteActions.togglePreviewChecklistItem(noteID, checklistID, itemID))
        return false;
    // The card and the enlarged preview are refreshed separately, as each shows the checklist;
    // both must follow the change in the store.
    refreshFullPictureCard(noteID);
    if (m_fullPictureController)
        m_fullPictureController->refreshFanFullPreview(noteID);
    m_windows.recordLastViewed(noteID);
    return true;
}

bool FullPictureHost::commitFanQuickJot(const QUuid &noteID, const QString &text,
                                        bool allowsNewNote, const std::optional<Date> &reminderDate,
                                        const std::optional<NoteReminderRecurrence> &recurrence)
{
    // A damaged date sets no reminder.
    const std::optional<Date> reminder =
        reminderDate ? reminderMinuteAtOrAfter(*reminderDate) : std::nullopt;
    // Taken from the computed minute, not from the date passed in: a date that gives no minute
    // counts as no reminder, and the text is still saved.
    const bool hasReminder = reminder.has_value();
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // A missing note is treated like a sealed one. A locked note takes the jot only while it is
    // unlocked.
    const bool takesJot = record && (!record->isLocked || m_windows.isNoteUnlocked(noteID));
    if (!takesJot) {
        // A sealed note is never written to; the text goes whole into a new note, if allowed.
        if (!allowsNewNote)
            return false;
        // No target note is named, and success means that some note received the text.
        return m_windows.room<JotRouting>()
            .jotToNote(text, std::nullopt, true, reminder, recurrence, hasReminder)
            .has_value();
    }

    const std::optional<QUuid> receiver = m_windows.room<JotRouting>().jotToNote(
        text, noteID, false, reminder, recurrence, hasReminder);
    if (!receiver)
        return false;
    // The text landed in another note, which may need a card of its own, so the whole list is
    // rebuilt and the note first aimed at is not recorded as viewed.
    if (*receiver != noteID) {
        refreshFullPictureCardList();
        return true;
    }
    m_windows.recordLastViewed(noteID);
    // Before the refresh, because the card is built from the stored record and text still held by
    // an editor would be absent from it.
    m_windows.room<NoteFlush>().flushEditorContent(noteID);
    refreshFullPictureCard(noteID);
    if (m_fullPictureController)
        m_fullPictureController->refreshFanFullPreview(noteID);
    return true;
}

void FullPictureHost::confirmDeleteEmptyFullPictureCard(const QUuid &noteID,
                                                        std::function<void()> completion)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // With no such note there is nothing to delete, and the completion is not run.
    if (!record)
        return;
    // The card may be older than the note: one that has since been given a title is asked
    // about.
    const bool stillEmpty =
        NoteTitles::isPlaceholderTitle(record->title) && record->isEmptyNote({});
    // True goes along when the note has gained a title or content: a placeholder title over an
    // empty note gives false, the same title over some text gives true.
    m_windows.room<NoteDeletion>().confirmDeleteNote(noteID, !stillEmpty, std::move(completion));
}

void FullPictureHost::handleFullPictureCardAction(const QUuid &noteID, GridCardAction action)
{
    switch (action) {
    case GridCardAction::TogglePin: {
        const QList<NoteRecord> &notes = m_store.notes();
        const auto listed = std::ranges::find(notes, noteID, &NoteRecord::id);
        // The new state is the reverse of the present one: a pinned note gives false, an unpinned
        // one true. A note absent from this list also gives true, but is written only if the store
        // knows its id.
        const bool pinned = listed == notes.cend() || !listed->isPinned;
        if (m_store.noteExists(noteID))
            m_store.setPinned({noteID}, pinned);
        refreshFullPictureCardList();
        return;
    }
    case GridCardAction::ToggleLock: {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        // Three cases: a note that is not locked goes to the lock confirmation, a locked one that
        // is open is sealed again and the cards refreshed at once, and a sealed one waits for an
        // answer that arrives through the callback.
        if (!record || !record->isLocked) {
            m_windows.room<NoteLocks>().confirmLockNote(noteID);
        } else if (m_windows.isNoteUnlocked(noteID)) {
            m_windows.room<NoteLocks>().relockNote(noteID);
            refreshFullPictureCardList();
        } else {
            // Asks the owner; the cards follow whatever the answer was.
            m_windows.room<NoteLocks>().unlockNote(noteID, tr("Unlock note"),
                                                   [self = QPointer(this)](bool) {
                                                       // The answer can come after the host has gone, hence
                                                       // the QPointer.
                                                       if (self)
                                                           self->refreshFullPictureCardList();
                                                   });
        }
        return;
    }
    case GridCardAction::Duplicate:
        m_windows.room<NoteDuplication>().duplicateNote(noteID);
        // The copy needs a card of its own, so refreshing the one card would not do.
        refreshFullPictureCardList();
        return;
    case GridCardAction::Delete:
        // No completion is passed, as the card action has no caller waiting for the outcome.
        m_windows.room<NoteDeletion>().confirmDeleteNote(noteID, false, {});
        return;
    case GridCardAction::OpenReminderManager:
        openNoteReminders(noteID, std::nullopt);
        return;
    }
}
