/*
 * Leads from a card in the overview to a particular part of a note: its reminders, a floating
 * object or a code block. In each route the overview is hidden first, the note is opened next and
 * the part is shown last, through nested completions. Every completion holds the host by QPointer
 * and stops if the host has gone. openNoteFromCard is the shared path for objects and code blocks,
 * which differ just in the follow-up they pass.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPictureHostPeers.h"
#include "windows/insert/NoteInserts.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/FullPictureOverview.h"
#include "windows/services/StackServices.h"

#include <QtCore/QPointer>

// Works without an overview as well: the completion then runs straight away, and attachment audio
// is left playing.
void FullPictureHost::openNoteReminders(const QUuid &noteID,
                                        const std::optional<QUuid> & /*reminderID*/)
{
    if (!m_store.noteExists(noteID))
        return;
    if (m_fullPictureController)
        m_windows.stopAttachmentAudioPlayback();
    // The reminder panel opens on the note as a whole: it cannot be brought to one reminder
    // yet.
    hideFullPictureThen([self = QPointer(this), noteID] {
        if (!self)
            return;
        // The stack is expanded before the note's window is asked for, and the reminder panel
        // waits for it to settle. If no collapsed stack held the note the delay is 0, but the
        // request still goes through the scheduler.
        const double delay = self->m_windows.stack().expandCollapsedStackHolding(noteID)
                                 ? expandedStackSettleSeconds
                                 : 0;
        if (!self->m_windows.openNoteWindow(noteID, true, true, false))
            return;
        self->m_scheduler.schedule(Clock::seconds(delay), self, [self, noteID] {
            if (self)
                self->m_windows.room<NoteReminders>().requestReminderPanel(noteID);
        });
    });
}

// True means the note exists and the request was taken up, not that the window is open yet. On
// false the follow-up is never run.
bool FullPictureHost::openNoteFromCard(const QUuid &noteID, std::function<void()> followUp)
{
    if (!m_store.noteExists(noteID))
        return false;
    m_windows.stopAttachmentAudioPlayback();
    hideFullPictureThen([self = QPointer(this), noteID, followUp = std::move(followUp)] {
        if (!self)
            return;
        // The follow-up is handed on as a callback and not called after this line, since it needs
        // the note to be open. An empty one is allowed and skipped.
        self->m_peers.openNoteRestoringStack(noteID, true, true, [self, followUp] {
            if (self && followUp)
                followUp();
        });
    });
    return true;
}

bool FullPictureHost::openNoteAndRevealObject(const QUuid &noteID, const QUuid &objectID)
{
    return openNoteFromCard(noteID, [self = QPointer(this), noteID, objectID] {
        if (self)
            self->m_inserts.revealFloatingObject(noteID, objectID);
    });
}

bool FullPictureHost::openNoteAndEditCodeBlock(const QUuid &noteID, const QUuid &codeBlockID)
{
    return openNoteFromCard(noteID, [self = QPointer(this), noteID, codeBlockID] {
        if (self)
            self->m_inserts.openCodeBlockEditor(noteID, codeBlockID);
    });
}

// The popover is closed before the note is opened. Whether the note still existed is not reported
// to the caller.
void FullPictureHost::openNoteAndRevealObjectFromPopover(const QUuid &noteID, const QUuid &objectID)
{
    m_windows.closeContextPopover(noteID, true, true, {});
    openNoteAndRevealObject(noteID, objectID);
}
