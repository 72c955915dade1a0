#include "windows/manager/NoteClosing.h"

#include "editor/reminders/ReminderAnchorMarks.h"
#include "editor/reminders/ReminderOrphanQuestion.h"
#include "model/note/NoteReminder.h"
#include "model/note/NoteTitles.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/placement/NoteFrames.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QPointer>

NoteClosing::NoteClosing(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store)
{}

void NoteClosing::closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed)
{
    m_windows.onboardingTour().handleTargetNoteRemoved(noteID);
    // A recording into the note is saved into it first; it counts for the blank check.
    m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    // Closed, the note no longer holds the place its expanded bubble left.
    m_windows.springServices().releaseExpandedBubbleSlot(noteID);
    // A stacked note fades out while its stack closes ranks; the fade closes it.
    if (m_windows.stack().closeStackMemberWithFade(noteID)) {
        if (markViewed)
            m_windows.recordLastViewed(noteID);
        return;
    }
    // Without a place in a pile it still leaves its stack, which keeps it as a closed member.
    m_windows.stack().removeClosingNoteFromStacks(noteID);
    // What the window still holds reaches the record before it leaves; the blank check needs
    // the typed text at once, tear-down saves the rest.
    m_windows.room<NoteFrames>().flushPendingFrames();
    if (discardIfBlank)
        m_windows.room<NoteFlush>().flushEditorContent(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note) {
        m_windows.tearDownNoteWindow(noteID);
        return;
    }
    // A blank note is deleted instead. One whose deletion is refused (text still being
    // composed, no safe recovery copy) stays open: closing it would take that text along.
    if (discardIfBlank && isBlankForClose(*note)) {
        m_windows.room<NoteDeletion>().deleteNote(noteID);
        return;
    }
    if (markViewed)
        m_windows.recordLastViewed(noteID);
    // Its body is sealed again before the window goes; one that cannot be stays unlocked
    // until the idle sweep tries again.
    m_windows.room<NoteLocks>().relockNote(noteID);
    finishClosingNote(noteID);
}

void NoteClosing::finishClosingNote(const QUuid &noteID)
{
    // Words that only the clipboard still held are gone with the note: their reminders are
    // asked about once the window has gone.
    QList<NoteReminder> orphans;
    std::function<void(const NoteReminder &, std::function<void(bool)>)> ask;
    if (MirvoTextView *textView = m_windows.shownTextView(noteID)) {
        orphans = ReminderAnchorMarks::of(*textView).orphanedTextReminders(true);
        ask = ReminderAnchorMarks::of(*textView).askToDeleteOrphanedReminder;
    }
    m_windows.tearDownNoteWindow(noteID);
    const QPointer<NoteClosing> self(this);
    for (const NoteReminder &orphan : std::as_const(orphans)) {
        const auto answer = [self, noteID, reminderID = orphan.id](bool remove) {
            if (self && remove)
                self->m_windows.room<NoteReminders>().deleteReminder(noteID, reminderID);
        };
        if (ask)
            ask(orphan, answer);
        else
            ReminderOrphanQuestion::ask(nullptr, orphan, answer);
    }
    // Closing is not an edit of the note.
    m_store.updateNote(noteID, false, &NoteStore::markClosed);
    m_store.flushPendingSaves();
    m_store.dropInMemoryRichText({noteID}, false);
}

void NoteClosing::closeNoteFromShortcut(const QUuid &noteID)
{
    // The tour's note stays while a step is shown on it.
    if (m_windows.room<NotesForTour>().isTourTargetNote(noteID))
        return;
    // A member pulled out of its pile is let go of rather than closed.
    if (m_windows.stack().releasePulledOutMember(noteID))
        return;
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (noteWindow && isNoteWindowKey(*noteWindow))
        keyHandoffOnCloseNoteIDs.insert(noteID);
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note) {
        keyHandoffOnCloseNoteIDs.remove(noteID);
        return;
    }
    if (note->isGluedToDesktop) {
        // A note on the desktop stays there: back to its stored place, behind the rest.
        keyHandoffOnCloseNoteIDs.remove(noteID);
        if (noteWindow) {
            setNoteWindowFrame(*noteWindow, m_windows.frameOnVisibleScreen(note->frame));
            orderNoteWindowBack(*noteWindow);
        }
        return;
    }
    closeNote(noteID, true, true);
}

void NoteClosing::minimizeNote(const QUuid &noteID)
{
    if (m_windows.room<NotesForTour>().isTourTargetNote(noteID))
        return;
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow || !isNoteWindowVisible(*noteWindow) ||
        m_windows.minimizedNotes().contains(noteID))
        return;
    // A stack member goes with its pile: into the pile's bubble, or without the Spring out of
    // sight as a whole.
    if (m_windows.stack().collapseStackOfNote(noteID) || m_windows.stack().hideStackOfNote(noteID))
        return;
    m_windows.finishFloatingObjectEdits(noteID, true, false);
    m_windows.room<NoteFlush>().flushEditorContent(noteID);
    orderOutNoteWindow(*noteWindow);
    m_windows.minimizedNotes().insert(noteID);
    // The quit flow records it, so the next launch brings it back minimised.
    m_store.setLaunchVisibilityNeedsQuitFlow(true);
}

bool NoteClosing::isBlankForClose(const NoteRecord &note) const
{
    const QString title = m_windows.room<TitleCommits>().pendingTitle(note.id).value_or(note.title);
    // The store writes the shown "Untitled N" into the record: that is no title of the user's.
    if (note.isLocked || !NoteTitles::isPlaceholderTitle(title) || !note.floatingImages.isEmpty() ||
        note.hasEmbeddedContent() || !note.reminders.isEmpty())
        return false;
    QString body;
    for (const QString &line : note.text.split(u'\n'))
        body += NoteListPrefix::strippingPrefix(line);
    return TextCharacters::isBlank(body);
}
