/*
 * Takes the user from a card or popover to a note and then to something in it. The routes to an
 * object or a code block go through openNoteFromCard, which passes their last step on as followUp;
 * reminders have a path of their own because a collapsed stack may have to spread out first. Each
 * later step checks that the manager still exists.
 */
#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/insert/NoteInserts.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/StackServices.h"

#include <QtCore/QPointer>

void NoteWindowManager::openNoteReminders(const QUuid &noteID,
                                          const std::optional<QUuid> & /*reminderID*/)
{
    if (!m_store.noteExists(noteID))
        return;
    if (m_fullPictureController)
        stopAttachmentAudioPlayback();
    // The reminder panel opens on the note as a whole: it cannot be brought to one reminder
    // yet.
    hideFullPictureThen([self = QPointer(this), noteID] {
        if (!self)
            return;
        // Spreading out a collapsed stack gives the panel a wait of 0.4 s; otherwise the delay is
        // 0, though the request still goes through the scheduler. The stack is spread before the
        // note is opened.
        const double delay =
            self->stack().expandCollapsedStackHolding(noteID) ? expandedStackSettleSeconds : 0;
        // If the window cannot be opened, no panel is requested.
        if (!self->openNoteWindow(noteID, true, true, false))
            return;
        self->m_scheduler.schedule(Clock::seconds(delay), self, [self, noteID] {
            if (self)
                self->noteReminders().requestReminderPanel(noteID);
        });
    });
}

bool NoteWindowManager::openNoteFromCard(const QUuid &noteID, std::function<void()> followUp)
{
    // Checked before audio is stopped, so a card whose note is gone changes nothing.
    if (!m_store.noteExists(noteID))
        return false;
    stopAttachmentAudioPlayback();
    hideFullPictureThen([self = QPointer(this), noteID, followUp = std::move(followUp)] {
        if (!self)
            return;
        // followUp is handed on as the completion and not called here, because the object or
        // editor it reaches for needs the note to be open.
        self->openNoteRestoringStack(noteID, true, true, [self, followUp] {
            if (self && followUp)
                followUp();
        });
    });
    // True means that the route has begun; the note and followUp may come later.
    return true;
}

bool NoteWindowManager::openNoteAndRevealObject(const QUuid &noteID, const QUuid &objectID)
{
    return openNoteFromCard(noteID, [self = QPointer(this), noteID, objectID] {
        if (self)
            self->noteInserts().revealFloatingObject(noteID, objectID);
    });
}

bool NoteWindowManager::openNoteAndEditCodeBlock(const QUuid &noteID, const QUuid &codeBlockID)
{
    return openNoteFromCard(noteID, [self = QPointer(this), noteID, codeBlockID] {
        if (self)
            self->noteInserts().openCodeBlockEditor(noteID, codeBlockID);
    });
}

void NoteWindowManager::openNoteAndRevealObjectFromPopover(const QUuid &noteID,
                                                           const QUuid &objectID)
{
    // The popover closes even if the note is gone, as that is checked only in openNoteFromCard,
    // whose result is dropped here.
    closeContextPopover(noteID, true, true);
    openNoteAndRevealObject(noteID, objectID);
}
