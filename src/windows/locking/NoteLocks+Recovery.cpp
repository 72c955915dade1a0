/*
 * Brings notes back from Recently Deleted or removes them for good. A restore goes through the
 * deleted store first, then the note's stack membership, then its window, because the window route
 * depends on the membership. Both ways of removing meet in permanentlyDeleteDeletedNotes, which
 * puts one authentication before removeDeletedNotesNow when a locked entry is among them. Without
 * a deleted store each of these requests ends quietly.
 */
#include "windows/locking/NoteLocks.h"

#include "model/note/NoteCrypto.h"
#include "platform/security/OwnerReasons.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/services/SavedStackAnswers.h"
#include "windows/services/StackMembership.h"
#include "windows/services/StackServices.h"

#include <algorithm>

std::optional<QUuid> NoteLocks::restoreDeletedNote(const DeletedNoteEntry &entry)
{
    RecentlyDeletedStore *deleted = m_shell.deletion.recentlyDeleted;
    if (!deleted)
        return std::nullopt;
    const auto restored = deleted->restore(entry.id);
    if (!restored) {
        // To the caller this error is a success: the id comes back as if restored, but the
        // membership is left as it is and nothing is announced.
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
    // Must come before openRestoredNote, which asks for the current membership; the other way
    // round, a stack's note would open in a window of its own.
    if (SavedStackAnswers *saved = m_windows.stack().savedStackAnswers())
        saved->restoreDeletedNoteMembership(*restored, entry.stackMembership);
    openRestoredNote(*restored);
    m_windows.announce(tr("Note restored"));
    return *restored;
}

void NoteLocks::openRestoredNote(const QUuid &noteID)
{
    if (m_windows.stackMembership().isStackMember(noteID))
        m_windows.openNoteRestoringStack(noteID, true, true);
    else
        m_windows.openNoteWindow(noteID, true, true, false);
}

void NoteLocks::permanentlyDeleteDeletedNotes(const QList<QUuid> &entryIDs)
{
    RecentlyDeletedStore *deleted = m_shell.deletion.recentlyDeleted;
    // The set drops repeated ids: A, B, A becomes two removals. It also loses the caller's order.
    const QSet<QUuid> unique(entryIDs.cbegin(), entryIDs.cend());
    if (!deleted || unique.isEmpty())
        return;
    const QList<QUuid> ids = unique.values();
    // Any locked note among them makes the whole batch wait for one authentication.
    const bool anyLocked =
        std::ranges::any_of(deleted->entries(), [&unique](const DeletedNoteEntry &entry) {
            // A locked entry that was not asked for does not count, nor does an id without an
            // entry.
            return entry.isLocked && unique.contains(entry.id);
        });
    if (!anyLocked) {
        removeDeletedNotesNow(ids);
        return;
    }
    // A refusal keeps the whole batch, its unlocked entries included. The ids are captured by
    // value because the caller's list may be gone by the time of the answer.
    NoteCrypto::authenticate(m_windows.authentication(),
                             OwnerReasons::deleteLockedNotePermanently.text(), this,
                             [this, ids](bool authenticated) {
                                 if (authenticated)
                                     removeDeletedNotesNow(ids);
                             });
}

void NoteLocks::emptyRecentlyDeleted()
{
    if (!m_shell.deletion.recentlyDeleted)
        return;
    // The ids are gathered before anything is removed, so the entries are not changed while they
    // are walked. An empty list ends in permanentlyDeleteDeletedNotes without an announcement.
    QList<QUuid> ids;
    for (const DeletedNoteEntry &entry : m_shell.deletion.recentlyDeleted->entries())
        ids.append(entry.id);
    permanentlyDeleteDeletedNotes(ids);
}

void NoteLocks::removeDeletedNotesNow(const QList<QUuid> &entryIDs)
{
    RecentlyDeletedStore *deleted = m_shell.deletion.recentlyDeleted;
    // Looked up again because this can run well after the caller's own test, once the owner has
    // answered.
    if (!deleted)
        return;
    for (const QUuid &id : entryIDs)
        deleted->remove(id);
    // Said once per batch, however many entries it held.
    m_windows.announce(tr("Note permanently deleted"));
}

void NoteLocks::showRecentlyDeletedAlert(const QString &title, const QString &message,
                                         const QString &errorDescription)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = title;
    alert.informativeText = message;
    if (!errorDescription.isEmpty())
        alert.informativeText += QStringLiteral("\n\n") + errorDescription;
    alert.buttons = {tr("OK")};
    m_windows.postAlert(alert);
}
