/*
 * Tracks unsaved edits as leases keyed by note and token, calling one callback when the first
 * lease appears and the other when the last one goes. An editor acquires with a flush function and
 * releases its lease later. Flushing everything runs those functions and relies on them to
 * release; dropping everything clears the table without running them.
 */
#include "editor/bridge/EditorPersistenceSafety.h"

#include "platform/process/TerminationGuard.h"

#include <memory>

EditorPersistenceSafety::EditorPersistenceSafety(std::function<void()> disableSuddenTermination,
                                                 std::function<void()> enableSuddenTermination)
    : m_disableSuddenTermination(std::move(disableSuddenTermination)),
      m_enableSuddenTermination(std::move(enableSuddenTermination))
{}

EditorPersistenceSafety &EditorPersistenceSafety::shared()
{
    // Built before the instance and so destroyed after it; both callbacks reach it without a
    // capture.
    static auto pending = std::make_shared<TerminationGuard::Token>();
    static EditorPersistenceSafety safety(
        [] { *pending = TerminationGuard::shared().holdPendingEdit(); },
        [] { pending->release(); });
    return safety;
}

void EditorPersistenceSafety::acquire(const QUuid &noteId, const QUuid &token,
                                      std::function<void()> flush)
{
    const bool wasEmpty = m_leasesByNoteID.isEmpty();
    // Acquiring again with the same token replaces its flush, so a single release still ends it.
    m_leasesByNoteID[noteId].insert(token, std::move(flush));
    if (wasEmpty && m_disableSuddenTermination)
        m_disableSuddenTermination();
}

void EditorPersistenceSafety::release(const QUuid &noteId, const QUuid &token)
{
    const auto found = m_leasesByNoteID.find(noteId);
    // An unknown token stops here, so the enabling callback does not run again for a table already
    // empty.
    if (found == m_leasesByNoteID.end() || !found->remove(token))
        return;
    // isEmpty() looks only at the outer table; an empty entry left behind would keep the hold
    // forever.
    if (found->isEmpty())
        m_leasesByNoteID.erase(found);
    if (m_leasesByNoteID.isEmpty() && m_enableSuddenTermination)
        m_enableSuddenTermination();
}

bool EditorPersistenceSafety::hasLease(const QUuid &noteId) const
{
    const auto found = m_leasesByNoteID.constFind(noteId);
    return found != m_leasesByNoteID.cend() && !found->isEmpty();
}

bool EditorPersistenceSafety::flushAll()
{
    // A flush releases its lease and so edits the table: work from a copy.
    QList<std::function<void()>> flushes;
    for (const auto &leases : std::as_const(m_leasesByNoteID)) {
        for (const std::function<void()> &flush : leases) {
            if (flush)
                flushes.append(flush);
        }
    }
    for (const std::function<void()> &flush : std::as_const(flushes))
        flush();
    // False when a flush kept its lease or a holder gave no flush.
    return isEmpty();
}

void EditorPersistenceSafety::dropAll()
{
    if (m_leasesByNoteID.isEmpty())
        return;
    m_leasesByNoteID.clear();
    if (m_enableSuddenTermination)
        m_enableSuddenTermination();
}
