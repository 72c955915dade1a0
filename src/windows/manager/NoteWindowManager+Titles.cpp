#include "windows/manager/NoteWindowManager.h"

#include "model/note/UniqueNoteTitle.h"
#include "model/values/Identifier.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

void NoteWindowManager::scheduleTitleCommit(const QUuid &noteID, const QString &title)
{
    // A new keystroke replaces the pending write; the note keeps its place in the flush order.
    auto pending = std::find_if(m_pendingTitleCommits.begin(), m_pendingTitleCommits.end(),
                                [&noteID](const auto &commit) { return commit.noteID == noteID; });
    if (pending == m_pendingTitleCommits.end()) {
        m_pendingTitleCommits.append({noteID, {}, {}, {}});
        pending = std::prev(m_pendingTitleCommits.end());
    }
    pending->work.cancel();
    const QUuid token = Identifier::make();
    pending->title = title;
    pending->token = token;
    // Tied to the manager: gone with it, the typed title is not written.
    pending->work =
        m_scheduler.schedule(Clock::seconds(titleCommitDelaySeconds), this,
                             [this, noteID, token] { commitScheduledTitle(noteID, token); });
}

bool NoteWindowManager::hasPendingTitleCommit(const QUuid &noteID) const
{
    return std::any_of(m_pendingTitleCommits.cbegin(), m_pendingTitleCommits.cend(),
                       [&noteID](const auto &commit) { return commit.noteID == noteID; });
}

std::optional<NoteWindowManager::PendingTitleCommit>
NoteWindowManager::takePendingTitleCommit(const QUuid &noteID)
{
    for (qsizetype i = 0; i < m_pendingTitleCommits.size(); ++i) {
        if (m_pendingTitleCommits.at(i).noteID == noteID) {
            PendingTitleCommit taken = m_pendingTitleCommits.takeAt(i);
            taken.work.cancel();
            return taken;
        }
    }
    return std::nullopt;
}

void NoteWindowManager::commitScheduledTitle(const QUuid &noteID, const QUuid &token)
{
    // A later keystroke, a commit, a restore or a flush has taken over.
    if (!std::any_of(m_pendingTitleCommits.cbegin(), m_pendingTitleCommits.cend(),
                     [&](const auto &c) { return c.noteID == noteID && c.token == token; }))
        return;
    commitTitle(noteID);
}

void NoteWindowManager::commitTitle(const QUuid &noteID)
{
    // Nothing typed since the last write: nothing to write.
    if (const std::optional<PendingTitleCommit> pending = takePendingTitleCommit(noteID))
        writeTitle(noteID, uniqueNoteTitle(pending->title, noteID));
}

void NoteWindowManager::restoreTitle(const QUuid &noteID, const QString &title)
{
    takePendingTitleCommit(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && record->title == title)
        return;
    // The title as it was before editing began: neither trimmed nor numbered.
    writeTitle(noteID, title);
}

void NoteWindowManager::flushPendingTitleCommits()
{
    QList<PendingTitleCommit> pending = std::exchange(m_pendingTitleCommits, {});
    // One at a time, so titles written earlier in the flush count as taken.
    for (PendingTitleCommit &commit : pending) {
        commit.work.cancel();
        writeTitle(commit.noteID, uniqueNoteTitle(commit.title, commit.noteID));
    }
}

QString NoteWindowManager::uniqueNoteTitle(const QString &proposed, const QUuid &noteID) const
{
    return ::uniqueNoteTitle(proposed, noteID, m_store.notes());
}

void NoteWindowManager::writeTitle(const QUuid &noteID, const QString &title)
{
    // A note deleted meanwhile has no record to change and no window to follow.
    m_store.updateNote(noteID, true, [&title](NoteRecord &record) { record.title = title; });
    refreshWindowTitle(noteID);
}
