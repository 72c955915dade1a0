#pragma once

#include <QtCore/QHash>
#include <QtCore/QUuid>
#include <functional>

// The process-wide lease of unpersisted edits: per note, the tokens of the editors that hold
// an edit the store has not received yet. While any lease is held the process must not end
// without flushing; the shared instance holds a pending edit of the termination guard then.
// Main thread only.
class EditorPersistenceSafety
{
public:
    EditorPersistenceSafety(std::function<void()> disableSuddenTermination,
                            std::function<void()> enableSuddenTermination);

    static EditorPersistenceSafety &shared();

    // `flush` hands the holder's edit over at once; flushAll() calls it.
    void acquire(const QUuid &noteId, const QUuid &token, std::function<void()> flush = {});
    void release(const QUuid &noteId, const QUuid &token);
    // Asks every holder to hand its edit over now (the quit path); true when no lease is left.
    bool flushAll();
    // Forgets every lease without flushing: the store the edits were for was reset.
    void dropAll();
    // Some editor of the note holds an edit not yet handed to the store.
    bool hasLease(const QUuid &noteId) const;
    bool isEmpty() const { return m_leasesByNoteID.isEmpty(); }

private:
    std::function<void()> m_disableSuddenTermination;
    std::function<void()> m_enableSuddenTermination;
    // Per note, the holders' tokens with their flushes.
    QHash<QUuid, QHash<QUuid, std::function<void()>>> m_leasesByNoteID;
};
