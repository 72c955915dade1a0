/*
 * Restores and permanently removes deleted notes on behalf of the window manager. A restored note
 * gets its stack membership back before it is opened, since openRestoredNote chooses between stack
 * and single window by it. Emptying is a removal of all current entries, so it passes the same
 * check for locked notes and asks at most once. Alerts leave as a signal.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteCrypto.h"
#include "platform/security/OwnerReasons.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/StackServices.h"

std::optional<QUuid> NoteWindowManager::restoreDeletedNote(const DeletedNoteEntry &entry)
{
    RecentlyDeletedStore *deleted = m_shell.recentlyDeleted;
    if (!deleted)
        return std::nullopt;
    const auto restored = deleted->restore(entry.id);
    if (!restored) {
        // The id is returned as for a real restore, though the saved membership is not applied and
        // no announcement is made.
        if (restored.error().code == RecentlyDeletedError::Code::NoteAlreadyExists) {
            // The same note is live: its stale copy is gone, the note shows.
            openRestoredNote(entry.id);
            return entry.id;
        }
        showRecentlyDeletedAlert(tr("Note Could Not Be Restored"),
                                 tr("The recovery copy was left in Recently Deleted."),
                                 restored.error().describe());
        return std::nullopt;
    }
    // Uses the id the store gave back together with the membership saved in the entry;
    // openRestoredNote then sees the result.
    stack().restoreDeletedNoteMembership(*restored, entry.stackMembership);
    openRestoredNote(*restored);
    announce(tr("Note restored"));
    return *restored;
}

void NoteWindowManager::openRestoredNote(const QUuid &noteID)
{
    // Asks for the membership as it is now, not as the entry saved it, so a note that did not get
    // back into its stack opens alone.
    if (stack().isStackMember(noteID))
        openNoteRestoringStack(noteID, true, true);
    else
        openNoteWindow(noteID, true, true, false);
}

void NoteWindowManager::permanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs)
{
    RecentlyDeletedStore *deleted = m_shell.recentlyDeleted;
    // Repeated ids collapse here, so each is removed once; an empty request stops before any
    // question or announcement.
    const QSet<QUuid> unique(entryIDs.cbegin(), entryIDs.cend());
    if (!deleted || unique.isEmpty())
        return;
    const QList<QUuid> ids = unique.values();
    // Any locked note among them makes the whole batch wait for one authentication.
    const bool anyLocked =
        std::ranges::any_of(deleted->entries(), [&unique](const DeletedNoteEntry &entry) {
            // Both conditions matter: a locked entry outside the request must not cause a
            // question.
            return entry.isLocked && unique.contains(entry.id);
        });
    if (!anyLocked) {
        removeDeletedNotesNow(ids);
        return;
    }
    // All or nothing: without authentication the unlocked entries of the batch stay too. The
    // lambda keeps its own copy of the ids for the later answer.
    NoteCrypto::authenticate(authentication(), OwnerReasons::deleteLockedNotePermanently.text(),
                             this, [this, ids](bool authenticated) {
                                 if (authenticated)
                                     removeDeletedNotesNow(ids);
                             });
}

void NoteWindowManager::emptyRecentlyDeleted()
{
    if (!m_shell.recentlyDeleted)
        return;
    // A separate list of ids, so that removing entries does not disturb the loop over them.
    QList<QUuid> ids;
    for (const DeletedNoteEntry &entry : m_shell.recentlyDeleted->entries())
        ids.append(entry.id);
    permanentlyDeleteDeletedNotes(ids);
}

void NoteWindowManager::removeDeletedNotesNow(const QList<QUuid> &entryIDs)
{
    RecentlyDeletedStore *deleted = m_shell.recentlyDeleted;
    // The store is fetched anew, as the call may come from the authentication callback and not
    // straight from the request.
    if (!deleted)
        return;
    for (const QUuid &id : entryIDs)
        deleted->remove(id);
    announce(tr("Note permanently deleted"));
}

void NoteWindowManager::showRecentlyDeletedAlert(const QString &title, const QString &message,
                                                 const QString &errorDescription)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = title;
    alert.informativeText = message;
    // The error's own words follow after a blank line; with none, the message stands without
    // trailing space.
    if (!errorDescription.isEmpty())
        alert.informativeText += QStringLiteral("\n\n") + errorDescription;
    alert.buttons = {tr("OK")};
    Q_EMIT alertRequested(alert);
}
