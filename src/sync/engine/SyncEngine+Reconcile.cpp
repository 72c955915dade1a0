/*
 * Compares the notes in the store with the baselines, the modification dates last known to be in
 * sync, before sync goes on. A note with a baseline but no longer in the store counts as deleted
 * here, and its deletion is queued for the server unless too many such losses are unexplained,
 * which pauses sync. Once that check passes, reconcileBaselines has seedResumeUploads mark the
 * differing notes for upload.
 */
#include "sync/SyncEngine.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"

#include <cmath>

namespace {

// Dates closer than this are the same version for sync.
constexpr double baselineTolerance = 0.001;

} // namespace

// A note without a baseline counts as changed, so a note that was never synced gets uploaded.
bool SyncEngine::isUnchangedSinceBaseline(const NoteRecord &note, const QHash<QUuid, Date> &baselines)
{
    const auto baseline = baselines.constFind(note.id);
    return baseline != baselines.cend() &&
           std::abs(note.modifiedAt.secondsSince(*baseline)) <= baselineTolerance;
}

// Of 200 baselines, 30 unexplained losses pass, since 4 * 30 is below 200; of 100 they do not.
// From 100 losses on the answer is no, whatever the number of baselines.
bool SyncEngine::mayReconcileLosses(int unexplained, int baselines, bool convergencePending)
{
    if (unexplained == 0)
        return true;
    return unexplained < 100 && !convergencePending &&
           (baselines == 0 || unexplained < 25 || 4 * unexplained < baselines);
}

bool SyncEngine::reconcileBaselines()
{
    NoteStore &store = *m_services.store;
    if (!store.restorePendingCloudDeletes()) {
        setStatus(SyncStatus::error(tr("Couldn’t restore pending sync deletions. Sync is paused "
                                       "to prevent deleted notes from returning.")));
        return false;
    }
    const QHash<QUuid, Date> &baselines = loadNoteBaselines();
    QSet<QUuid> vanished(baselines.keyBegin(), baselines.keyEnd());
    for (const NoteRecord &note : store.notes())
        vanished.remove(note.id);
    const QSet<QUuid> unexplained = vanished - store.syncBookkeeping().deletedNoteIDs;
    if (!mayReconcileLosses(int(unexplained.size()), int(baselines.size()),
                            m_isInitialConvergencePending)) {
        pauseForUnexplainedRosterDeletion(int(unexplained.size()), QStringLiteral("baseline-reconcile"));
        return false;
    }
    // Deleted here while sync could not hear of it: the server's copies go too.
    if (!vanished.isEmpty())
        store.addPendingCloudNoteDeletions(vanished);
    seedResumeUploads();
    return true;
}

void SyncEngine::seedResumeUploads()
{
    // Seeds once per lifecycle generation; later calls in the same generation return here.
    if (m_resumeUploadSeedGeneration == m_lifecycleGeneration)
        return;
    NoteStore &store = *m_services.store;
    const QHash<QUuid, Date> &baselines = loadNoteBaselines();
    QSet<QUuid> notes;
    QSet<QUuid> attachments;
    for (const NoteRecord &note : store.notes()) {
        if (isUnchangedSinceBaseline(note, baselines))
            continue;
        notes.insert(note.id);
        attachments.unite(NoteStore::attachmentIDsOfNote(note));
    }
    // Folders have no baseline to compare with, so they are all marked.
    QSet<QUuid> folders;
    for (const NoteFolder &folder : store.preferences().folders)
        folders.insert(folder.id);
    store.markForCloudUpload(notes, attachments, folders, true);
    m_resumeUploadSeedGeneration = m_lifecycleGeneration;
}
