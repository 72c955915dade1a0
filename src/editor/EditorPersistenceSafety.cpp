/*
 * Counts leases by note and token, and runs one callback when the first lease of all is taken and
 * the other when the last is gone, so overlapping edits share a single hold on the termination
 * guard.
 */
#include "editor/EditorPersistenceSafety.h"

#include "platform/TerminationGuard.h"

#include <memory>

EditorPersistenceSafety::EditorPersistenceSafety(std::function<void()> disableSuddenTermination,
                                                 std::function<void()> enableSuddenTermination)
    : m_disableSuddenTermination(std::move(disableSuddenTermination)),
      m_enableSuddenTermination(std::move(enableSuddenTermination))
{}

EditorPersistenceSafety &EditorPersistenceSafety::shared()
{
    static auto pending = std::make_shared<TerminationGuard::Token>();
    static EditorPersistenceSafety safety(
        [] { *pending = TerminationGuard::shared().holdPendingEdit(); },
        [] { pending->release(); });
    return safety;
}

void EditorPersistenceSafety::acquire(const QUuid &noteId, const QUuid &token)
{
    // Read before the insert below makes the note's entry; a second note or a repeated token finds
    // the map filled and runs no callback.
    const bool wasEmpty = m_tokensByNoteID.isEmpty();
    m_tokensByNoteID[noteId].insert(token);
    if (wasEmpty && m_disableSuddenTermination)
        m_disableSuddenTermination();
}

void EditorPersistenceSafety::release(const QUuid &noteId, const QUuid &token)
{
    const auto found = m_tokensByNoteID.find(noteId);
    // An unknown note or a token already released stops here, so a second release cannot run the
    // enabling callback again.
    if (found == m_tokensByNoteID.end() || !found->remove(token))
        return;
    if (found->isEmpty())
        m_tokensByNoteID.erase(found);
    if (m_tokensByNoteID.isEmpty() && m_enableSuddenTermination)
        m_enableSuddenTermination();
}

bool EditorPersistenceSafety::hasLease(const QUuid &noteId) const
{
    const auto found = m_tokensByNoteID.constFind(noteId);
    return found != m_tokensByNoteID.cend() && !found->isEmpty();
}
