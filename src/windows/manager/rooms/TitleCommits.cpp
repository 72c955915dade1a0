#include "windows/manager/rooms/TitleCommits.h"

#include "model/note/UniqueNoteTitle.h"
#include "model/values/Identifier.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

#include <algorithm>

TitleCommits::TitleCommits(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

void TitleCommits::scheduleTitleCommit(const QUuid &noteID, const QString &title)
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
    // Tied to the room: gone with the manager, the typed title is not written.
    pending->work =
        m_scheduler.schedule(Clock::seconds(titleCommitDelaySeconds), this,
                             [this, noteID, token] { commitScheduledTitle(noteID, token); });
}

bool TitleCommits::hasPendingTitleCommit(const QUuid &noteID) const
{
    return std::any_of(m_pendingTitleCommits.cbegin(), m_pendingTitleCommits.cend(),
                       [&noteID](const auto &commit) { return commit.noteID == noteID; });
}

std::optional<QString> TitleCommits::pendingTitle(const QUuid &noteID) const
{
    const auto typing =
        std::ranges::find(m_pendingTitleCommits, noteID, &PendingTitleCommit::noteID);
    return typing != m_pendingTitleCommits.end() ? std::optional(typing->title) : std::nullopt;
}

std::optional<TitleCommits::PendingTitleCommit>
TitleCommits::takePendingTitleCommit(const QUuid &noteID)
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

void TitleCommits::commitScheduledTitle(const QUuid &noteID, const QUuid &token)
{
    // A later keystroke, a commit, a restore or a flush has taken over.
    if (!std::any_of(m_pendingTitleCommits.cbegin(), m_pendingTitleCommits.cend(),
                     [&](const auto &c) { return c.noteID == noteID && c.token == token; }))
        return;
    commitTitle(noteID);
}

void TitleCommits::commitTitle(const QUuid &noteID)
{
    // Nothing typed since the last write: nothing to write.
    if (const std::optional<PendingTitleCommit> pending = takePendingTitleCommit(noteID))
        writeTitle(noteID, uniqueNoteTitle(pending->title, noteID));
}

void TitleCommits::restoreTitle(const QUuid &noteID, const QString &title)
{
    takePendingTitleCommit(noteID);
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && record->title == title)
        return;
    // The title as it was before editing began: neither trimmed nor numbered.
    writeTitle(noteID, title);
}

void TitleCommits::flushPendingTitleCommits()
{
    QList<PendingTitleCommit> pending = std::exchange(m_pendingTitleCommits, {});
    // One at a time, so titles written earlier in the flush count as taken.
    for (PendingTitleCommit &commit : pending) {
        commit.work.cancel();
        writeTitle(commit.noteID, uniqueNoteTitle(commit.title, commit.noteID));
    }
}

QString TitleCommits::uniqueNoteTitle(const QString &proposed, const QUuid &noteID) const
{
    return ::uniqueNoteTitle(proposed, noteID, m_store.notes());
}

void TitleCommits::writeTitle(const QUuid &noteID, const QString &title)
{
    // A note deleted meanwhile has no record to change and no window to follow.
    m_store.updateNote(noteID, true, [&title](NoteRecord &record) { record.title = title; });
    m_windows.refreshWindowTitle(noteID);
}
