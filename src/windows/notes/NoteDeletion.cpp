/*
 * Deletes notes singly, in bulk and with their folder. deleteNoteNow picks the route: a locked
 * note waits for the owner's authentication, others go through deleteNote, and both end in
 * removeNote. There, pending edits are committed and the copy is secured before the window and the
 * record go, so a refusal leaves the note in the store. Untitled blank notes take a shorter route
 * without a copy. The bulk questions work on lists made when they were posted, so notes are looked
 * up again once the user has answered.
 */
#include "windows/notes/NoteDeletion.h"

#include "model/note/NoteFolder.h"
#include "model/note/NoteTitles.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/values/Logging.h"
#include "platform/security/DeviceOwnerAuthentication.h"
#include "platform/security/OwnerReasons.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/voice/VoiceMemos.h"

namespace {

QList<FloatingImage> defaultImagesOf(const NoteStore &store)
{
    return defaultFloatingImagesFromJson(store.preferences().defaultFloatingImages);
}

// Blank is narrower than empty: an empty note with a title of its own is not blank and gets a
// separate question.
bool isBlankNote(const NoteRecord &note, const QList<FloatingImage> &defaultImages)
{
    return NoteTitles::isPlaceholderTitle(note.title) && note.isEmptyNote(defaultImages);
}

} // namespace

NoteDeletion::NoteDeletion(const NoteWindowRoomContext &context, NoteArchiver &archiver)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_archiver(archiver)
{}

NoteDeletion::~NoteDeletion() = default;

// The entry for callers without authentication. False means the note is missing, locked, or was
// kept by removeNote, and nothing is shown to the user for the lock.
bool NoteDeletion::deleteNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    if (note->isLocked) {
        // A locked note goes only through the owner's authentication.
        qCInfo(lcWindows) << "delete refused: the note is locked";
        return false;
    }
    return removeNote(noteID);
}

// Does the actual deletion and does not ask about the lock, so callers must have settled that.
// Every check that can refuse comes before the note leaves its stacks and its window is torn down.
bool NoteDeletion::removeNote(const QUuid &noteID)
{
    // What the window still holds reaches the record, and so the kept copy. Text still being
    // composed, or an editor that cannot hand its content on, keeps the note.
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID)) {
        qCInfo(lcWindows) << "delete refused: the note's edits are not committed";
        return false;
    }
    // A recording into the note goes with it into the kept copy.
    m_windows.room<VoiceMemos>().stopVoiceCaptureIfTargeting(noteID);
    if (m_windows.isNoteUnlocked(noteID)) {
        // A note unlocked for viewing is locked again before the copy is made. Relocking can fail,
        // hence the second test; the note then stays.
        m_windows.room<NoteLocks>().relockNote(noteID);
        if (m_windows.isNoteUnlocked(noteID)) {
            qCInfo(lcWindows) << "delete refused: the note could not be locked again";
            return false;
        }
    }
    // Read only now, because committing the edits and relocking may both have changed the record.
    // An earlier copy would lack the last edits.
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    // A locked note's body is sealed away: its empty fields say nothing about what it holds.
    const bool keepCopy = !note->holdsNothingToKeep(defaultImagesOf(m_store));
    // The archive is an extra copy, made only for an unlocked note worth keeping and with the
    // preference on. The shell's own function is used if it is set, the archiver otherwise. If the
    // copy fails, the note is not deleted.
    if (keepCopy && !note->isLocked && m_store.preferences().autoArchiveOnDelete &&
        !(m_shell.deletion.archiveNote
              ? m_shell.deletion.archiveNote(*note)
              : m_archiver.archiveNotes({m_store.materializedRecord(*note)}, {}))) {
        qCWarning(lcWindows) << "delete refused: the archive copy failed";
        return false;
    }
    // The user has already been told of the failure by the time this returns false.
    if (keepCopy && !moveNoteToRecentlyDeleted(*note))
        return false;
    // From here on nothing refuses. Stacks, tour and window let go of the note while its record
    // still exists, and the record goes after them.
    m_windows.stack().removeNoteFromStacks(noteID);
    m_windows.onboardingTour().handleTargetNoteRemoved(noteID);
    m_windows.tearDownNoteWindow(noteID);
    m_store.deleteNote(noteID, keepCopy);
    m_windows.springServices().discardNoteBubble(noteID);
    // A deletion is written at once, not after the save's debounce.
    m_store.flushPendingSaves();
    // Optional: without the function set, no sync is requested here.
    if (m_shell.connections.scheduleUserBoundarySync)
        m_shell.connections.scheduleUserBoundarySync();
    return true;
}

// True only when the copy has been accepted. Both failures fall through to one alert, which gives
// a reason only if the store reported one.
bool NoteDeletion::moveNoteToRecentlyDeleted(const NoteRecord &note)
{
    QString failure;
    if (!m_shell.deletion.recentlyDeleted) {
        qCWarning(lcWindows) << "delete refused: nowhere to keep the note";
    } else if (const auto kept =
                   m_shell.deletion.recentlyDeleted->moveIn(note, m_scheduler.clock().now());
               !kept) {
        qCWarning(lcWindows) << "delete refused: Recently Deleted could not keep the note";
        failure = kept.error().describe();
    } else {
        return true;
    }
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Note Not Deleted");
    alert.informativeText =
        tr("Mirvo could not create a safe recovery copy, so the note was left in place.");
    if (!failure.isEmpty())
        alert.informativeText += QStringLiteral("\n\n") + failure;
    alert.buttons = {tr("OK")};
    m_windows.postAlert(alert);
    return false;
}

// The completion runs only after a real deletion. A note that is missing or refused ends quietly,
// with neither announcement nor completion.
void NoteDeletion::deleteNoteNow(const QUuid &noteID, std::function<void()> completion)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (note && note->isLocked) {
        deleteLockedNoteAfterAuthentication(noteID, std::move(completion));
        return;
    }
    if (!deleteNote(noteID))
        return;
    m_windows.announce(tr("Note deleted"));
    if (completion)
        completion();
}

// Goes to removeNote directly, since deleteNote would refuse the note: authentication does not
// clear its lock flag. Failed authentication leaves the note as it is and skips the completion.
void NoteDeletion::deleteLockedNoteAfterAuthentication(const QUuid &noteID,
                                                       std::function<void()> completion)
{
    m_windows.authentication().authenticate(
        OwnerReasons::deleteLockedNote.text(),
        [self = QPointer(this), noteID,
         completion = std::move(completion)](DeviceOwnerAuthentication::Outcome outcome) {
            if (!self || outcome != DeviceOwnerAuthentication::Outcome::Authenticated ||
                !self->removeNote(noteID))
                return;
            self->m_windows.announce(tr("Note deleted"));
            if (completion)
                completion();
        });
}

// Unlocked notes go first, without waiting for authentication. Given three notes of which one is
// locked, two are handled at once, and a failed authentication keeps only the third.
void NoteDeletion::deleteNotesNow(const QList<QUuid> &noteIDs)
{
    QList<QUuid> locked;
    for (const QUuid &noteID : noteIDs) {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        if (note && note->isLocked)
            locked.append(noteID);
        else
            deleteNoteNow(noteID);
    }
    if (locked.isEmpty())
        return;
    // One question for all of them.
    m_windows.authentication().authenticate(
        OwnerReasons::deleteLockedNotes.text(),
        [self = QPointer(this), locked](DeviceOwnerAuthentication::Outcome outcome) {
            if (!self || outcome != DeviceOwnerAuthentication::Outcome::Authenticated)
                return;
            // Each note stands alone: one that removeNote refuses does not stop those after it.
            for (const QUuid &noteID : locked) {
                if (self->removeNote(noteID))
                    self->m_windows.announce(tr("Note deleted"));
            }
        });
}

void NoteDeletion::deleteNoteIfStillBlank(const QUuid &noteID)
{
    // What the editor still holds decides, not the record as last saved; text still being
    // composed is not blank.
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID))
        return;
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    // A title or content gained since the list was made keeps the note.
    if (!note || !isBlankNote(*note, defaultImagesOf(m_store)))
        return;
    m_windows.stack().removeNoteFromStacks(noteID);
    m_windows.tearDownNoteWindow(noteID);
    m_windows.springServices().discardNoteBubble(noteID);
    // No copy is asked for, as a blank note has nothing to restore. That is why this route skips
    // the archive and Recently Deleted.
    m_store.deleteNote(noteID, false);
}

// Counts titled empty notes too, so it matches both questions of deleteBlankNotes together: three
// untitled and two titled give 5.
int NoteDeletion::cleanableEmptyNoteCount() const
{
    const QList<FloatingImage> defaultImages = defaultImagesOf(m_store);
    return int(std::ranges::count_if(
        m_store.notes(), [&](const NoteRecord &note) { return note.isEmptyNote(defaultImages); }));
}

// Asks up to two questions, one after the other: first about blank notes, then about empty notes
// that have a title. If there are neither, it says so.
void NoteDeletion::deleteBlankNotes()
{
    const QList<FloatingImage> defaultImages = defaultImagesOf(m_store);
    QList<NoteRecord> blank;
    QList<NoteRecord> titledEmpty;
    for (const NoteRecord &note : m_store.notes()) {
        if (!note.isEmptyNote(defaultImages))
            continue;
        (NoteTitles::isPlaceholderTitle(note.title) ? blank : titledEmpty).append(note);
    }

    if (!blank.isEmpty()) {
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Delete %1 blank notes?").arg(blank.size());
        alert.informativeText = tr("Removes notes with no title, body, attachments, or reminders.");
        alert.buttons = {tr("Delete"), tr("Cancel")};
        alert.anchor = m_windows.alertAnchor();
        // The lists are captured by value, because this runs after the method has returned. Cancel
        // also skips the question about titled notes.
        alert.finished = [self = QPointer(this), blank, titledEmpty](int button) {
            if (!self || button != 0)
                return;
            for (const NoteRecord &note : blank)
                self->deleteNoteIfStillBlank(note.id);
            // Posts nothing when the list is empty.
            self->offerTitledEmptyCleanup(titledEmpty);
        };
        m_windows.postAlert(alert);
        return;
    }
    if (!titledEmpty.isEmpty()) {
        offerTitledEmptyCleanup(titledEmpty);
        return;
    }
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("Nothing to delete");
    alert.informativeText = tr("There are no blank notes right now.");
    alert.buttons = {tr("OK")};
    alert.anchor = m_windows.alertAnchor();
    m_windows.postAlert(alert);
}

// Unlike the other questions here, this one runs the completion after either answer, so "Keep"
// does not break the chain. A completion that depends on notes having gone must check that itself,
// as the retry at the note limit does.
void NoteDeletion::offerTitledEmptyCleanup(const QList<NoteRecord> &notes,
                                           std::function<void()> completion)
{
    // Nothing to ask counts as answered, so callers can pass an empty list and still go on.
    if (notes.isEmpty()) {
        if (completion)
            completion();
        return;
    }
    const bool one = notes.size() == 1;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = one ? tr("Delete 1 titled note with no content?")
                        : tr("Delete %1 titled notes with no content?").arg(notes.size());
    alert.informativeText = tr("These notes have a title but no body, attachments, or reminders.");
    alert.buttons = {one ? tr("Delete Note") : tr("Delete %1 Notes").arg(notes.size()), tr("Keep")};
    alert.anchor = m_windows.alertAnchor();
    alert.finished = [self = QPointer(this), notes, completion](int button) {
        if (self && button == 0) {
            const QList<FloatingImage> defaultImages = defaultImagesOf(self->m_store);
            for (const NoteRecord &listed : notes) {
                // A note that gained content (or a lock) while the question was up is no longer
                // empty, and stays.
                const std::optional<NoteRecord> note = self->m_store.noteByID(listed.id);
                // Uses deleteNote, not deleteNoteNow, so a locked note is passed over instead of
                // bringing up authentication.
                if (note && note->isEmptyNote(defaultImages) && self->deleteNote(listed.id))
                    self->m_windows.announce(tr("Note deleted"));
            }
        }
        // Outside the check of self: it runs even if this object is gone and must guard what it
        // captures.
        if (completion)
            completion();
    };
    m_windows.postAlert(alert);
}

void NoteDeletion::confirmDeleteFolder(const QUuid &folderID, std::function<void()> completion)
{
    const QList<NoteFolder> &folders = m_store.preferences().folders;
    const auto folder = std::ranges::find(folders, folderID, &NoteFolder::id);
    // An unknown folder ends here without running the completion.
    if (folder == folders.end())
        return;
    QList<QUuid> noteIDs;
    for (const NoteRecord &note : m_store.notes()) {
        if (note.folderIDs.contains(folderID))
            noteIDs.append(note.id);
    }
    // With no notes at stake, the folder goes without a question.
    if (noteIDs.isEmpty()) {
        m_store.deleteFolder(folderID);
        if (completion)
            completion();
        return;
    }

    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Delete \u201C%1\u201D?").arg(folder->name);
    alert.informativeText = tr("This folder has %1 notes.").arg(noteIDs.size()) + u' ' +
                            tr("Keep the notes or delete them?");
    alert.buttons = {tr("Keep Notes"), OwnerReasons::deleteLockedNotes.text(), tr("Cancel")};
    alert.anchor = m_windows.alertAnchor();
    alert.finished = [self = QPointer(this), folderID, noteIDs, completion](int button) {
        // The values follow the order of the buttons above: 0 keeps, 1 deletes, and 2, Cancel,
        // changes nothing.
        enum { keepNotes, deleteNotes };
        if (!self || (button != keepNotes && button != deleteNotes))
            return;
        // Only the notes that were in the folder when asked; later ones just lose the folder.
        if (button == deleteNotes)
            self->deleteNotesNow(noteIDs);
        // The folder goes whatever became of its notes. A locked note whose authentication fails
        // therefore stays in the store, but without this folder.
        self->m_store.deleteFolder(folderID);
        if (completion)
            completion();
    };
    m_windows.postAlert(alert);
}
