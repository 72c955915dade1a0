/*
 * Guards against notes that disappear from the local list without a recorded deletion.
 * m_observedLiveNoteIDs holds the note IDs seen last; checkRoster compares the store with it and
 * either takes over the new list or turns sync off. recordLiveRoster replaces the list without a
 * check, and forgetObservedNotes takes out notes whose absence is expected.
 */
#include "sync/SyncEngine.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "model/values/RecordIDs.h"
#include "store/NoteStore.h"
#include "store/cloud/SyncBookkeeping.h"

namespace {

QSet<QUuid> liveRoster(const NoteStore &store)
{
    return recordIDSet(store.notes());
}

} // namespace

void SyncEngine::logRoster(const QString &phase)
{
    // Returns early so that the baselines are not loaded just for a line that would not be logged.
    if (!lcSync().isInfoEnabled())
        return;
    const NoteStore &store = *m_services.store;
    const SyncBookkeeping &sync = store.syncBookkeeping();
    qCInfo(lcSync).noquote()
        << QStringLiteral("Sync roster phase=%1 live=%2 baselines=%3 dirty=%4 pendingDeletes=%5 "
                          "convergence=%6")
               .arg(phase)
               .arg(store.notes().size())
               .arg(loadNoteBaselines().size())
               .arg(sync.dirtyNoteIDs.size())
               .arg(sync.deletedNoteIDs.size())
               .arg(m_isInitialConvergencePending ? u"true" : u"false");
}

void SyncEngine::recordLiveRoster(const QString &phase)
{
    m_observedLiveNoteIDs = liveRoster(*m_services.store);
    logRoster(phase);
}

bool SyncEngine::checkRoster(const QString &phase)
{
    QSet<QUuid> live = liveRoster(*m_services.store);
    // With nothing observed yet there is nothing to compare, so the current list becomes the
    // reference and the check passes.
    if (!m_observedLiveNoteIDs) {
        m_observedLiveNoteIDs = std::move(live);
        logRoster(phase + u"-initial");
        return true;
    }
    // With A, B and C observed, A and D live and B pending deletion, only C is missing and sync
    // pauses. New notes such as D do not matter here.
    const QSet<QUuid> missing =
        *m_observedLiveNoteIDs - live - m_services.store->syncBookkeeping().deletedNoteIDs;
    if (!missing.isEmpty()) {
        pauseForUnexplainedRosterDeletion(int(missing.size()), phase);
        return false;
    }
    m_observedLiveNoteIDs = std::move(live);
    logRoster(phase);
    return true;
}

// Call this before the next checkRoster, or the removed notes count as missing there.
void SyncEngine::forgetObservedNotes(const QSet<QUuid> &noteIDs)
{
    if (m_observedLiveNoteIDs)
        m_observedLiveNoteIDs->subtract(noteIDs);
}

void SyncEngine::pauseForUnexplainedRosterDeletion(int missing, const QString &phase)
{
    qCCritical(lcSync).noquote()
        << QStringLiteral("Paused sync before unexplained roster deletion phase=%1 missing=%2")
               .arg(phase)
               .arg(missing);
    // Stopping also forgets the roster, so the next start observes afresh.
    turnOffWithNotice(tr("Mirvo noticed an unexpected change to the local note list. Sync was "
                         "turned off before deleting anything from your sync server. Your notes "
                         "on this computer were left unchanged."));
}
