/*
 * Remembers for each note the modification date last set as its sync baseline, along with the set
 * of known cloud folder ids, and mirrors both in one file in the data folder. The first use reads
 * the file into a cache, and later changes stay in memory until persistNoteBaselines writes them
 * out. A failed write is flagged on the engine and in the store and, while the engine is started,
 * arms a retry with a growing delay. Resetting the account state empties the memory first, then
 * removes the file, and reports false if the file can't be removed.
 */
#include "sync/SyncEngine.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/NoteBaselinesFile.h"
#include "sync/PrivateFileWrite.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

QString SyncEngine::baselinesFilePath() const
{
    return QDir(m_services.store->paths().dataFolder)
        .filePath(QString::fromLatin1(NoteBaselinesFile::fileName));
}

const QHash<QUuid, Date> &SyncEngine::loadNoteBaselines()
{
    // An engaged cache means the file was already read, so the disk is touched once until the
    // cache is replaced.
    if (m_noteBaselineCache)
        return *m_noteBaselineCache;
    QFile file(baselinesFilePath());
    std::optional<NoteBaselinesFile::Contents> contents;
    if (file.open(QIODevice::ReadOnly)) {
        QHash<QUuid, Date> current;
        for (const NoteRecord &note : m_services.store->notes())
            current.insert(note.id, note.modifiedAt);
        contents = NoteBaselinesFile::decode(file.readAll(), current);
    }
    if (contents) {
        // The folder ids are only filled here, together with the baselines, so every reader of
        // either has to go through this load first.
        m_noteBaselineCache = std::move(contents->baselines);
        m_knownCloudFolderIDs = std::move(contents->knownCloudFolderIDs);
    } else {
        // An unreadable file never stops sync: the conflict rules guard what it no longer tells.
        m_noteBaselineCache.emplace();
    }
    return *m_noteBaselineCache;
}

std::optional<Date> SyncEngine::noteBaseline(const QUuid &noteID)
{
    const QHash<QUuid, Date> &baselines = loadNoteBaselines();
    const auto found = baselines.constFind(noteID);
    // No entry gives nullopt, which keeps "never recorded" apart from any real date.
    return found == baselines.cend() ? std::nullopt : std::optional(*found);
}

void SyncEngine::setNoteBaseline(const QUuid &noteID, Date modifiedAt)
{
    // Loading first guarantees an engaged optional for the next line. The new date reaches the
    // disk only with the next persist.
    loadNoteBaselines();
    m_noteBaselineCache->insert(noteID, modifiedAt);
}

const QSet<QUuid> &SyncEngine::knownCloudFolderIDs()
{
    loadNoteBaselines();
    return m_knownCloudFolderIDs;
}

void SyncEngine::persistNoteBaselines()
{
    // With nothing loaded there is nothing to write, and the file on disk stays as it is.
    if (!m_noteBaselineCache)
        return;
    const NoteStore &store = *m_services.store;
    // Notes whose deletion is still in the bookkeeping count as live, so their baselines outlast
    // the note itself. Entries for ids in neither set are dropped before writing, which keeps the
    // file from growing.
    QSet<QUuid> liveNotes = store.syncBookkeeping().deletedNoteIDs;
    for (const NoteRecord &note : store.notes())
        liveNotes.insert(note.id);
    m_noteBaselineCache->removeIf(
        [&liveNotes](const auto &entry) { return !liveNotes.contains(entry.key()); });
    QSet<QUuid> liveFolders = store.syncBookkeeping().deletedFolderIDs;
    for (const NoteFolder &folder : store.preferences().folders)
        liveFolders.insert(folder.id);
    m_knownCloudFolderIDs.intersect(liveFolders);

    const auto written = writePrivateFileAtomically(
        baselinesFilePath(), NoteBaselinesFile::encode(*m_noteBaselineCache, m_knownCloudFolderIDs));
    if (written) {
        m_noteBaselinePersistenceFailed = false;
        m_baselinePersistenceRetryAttempt = 0;
        m_pendingBaselineRetry.cancel();
        // Success also drops a waiting retry and restarts the delays, so the next failure begins
        // again at one second.
        m_pendingBaselineRetry = {};
        setStoreBaselineSaveFailed(false);
        return;
    }
    m_noteBaselinePersistenceFailed = true;
    setStoreBaselineSaveFailed(true);
    qCCritical(lcSync).noquote()
        << QStringLiteral("Could not persist note sync baselines: %1").arg(written.error());
    scheduleBaselinePersistenceRetry();
}

bool SyncEngine::flushNoteBaselines()
{
    m_pendingBaselineRetry.cancel();
    m_pendingBaselineRetry = {};
    persistNoteBaselines();
    // The flag tells the outcome of the latest write. If no cache was loaded, the call above wrote
    // nothing and an older outcome is returned.
    return !m_noteBaselinePersistenceFailed;
}

void SyncEngine::scheduleBaselinePersistenceRetry()
{
    if (!m_isStarted || m_pendingBaselineRetry.isPending())
        return;
    // Attempts 0, 1, 2 and so on wait 1, 2, 4, 8, 16 and 32 seconds. From attempt 6 the power is
    // 64, which the cap brings down to 60.
    const int exponent = std::min(std::max(m_baselinePersistenceRetryAttempt, 0), 6);
    const double delay = std::min(60.0, double(1 << exponent));
    ++m_baselinePersistenceRetryAttempt;
    const quint64 generation = m_lifecycleGeneration;
    m_pendingBaselineRetry =
        m_services.scheduler->schedule(Clock::seconds(delay), this, [this, generation] {
            if (!isLive(generation))
                return;
            // The handle is cleared before writing, so that it can't hold up the new retry a
            // failed write asks for.
            m_pendingBaselineRetry = {};
            persistNoteBaselines();
        });
}

void SyncEngine::setStoreBaselineSaveFailed(bool failed)
{
    m_services.store->setCloudBaselineSaveFailed(failed);
}

void SyncEngine::setPreferencesBaseline(std::optional<Date> modifiedAt)
{
    if (modifiedAt)
        m_services.defaults->setValue<double>(prefsBaselineModifiedAtKey, modifiedAt->unixSeconds());
    else
        m_services.defaults->remove(prefsBaselineModifiedAtKey);
}

bool SyncEngine::resetAccountSpecificSyncState()
{
    m_pendingBaselineRetry.cancel();
    m_pendingBaselineRetry = {};
    m_baselinePersistenceRetryAttempt = 0;
    m_noteBaselinePersistenceFailed = false;
    setStoreBaselineSaveFailed(false);
    UserDefaults &defaults = *m_services.defaults;
    defaults.setValue<bool>(didInitialSeedKey, false);
    defaults.remove(tokenKey);
    defaults.remove(prefsBaselineModifiedAtKey);
    // The cache is emplaced empty rather than reset: a disengaged cache would make the next lookup
    // read the old account's file back in, if its removal below fails.
    m_noteBaselineCache.emplace();
    m_knownCloudFolderIDs.clear();
    m_pendingAttachmentDownloads.clear();
    m_cloudPresenceRepairGeneration.reset();
    m_resumeUploadSeedGeneration.reset();

    QFile file(baselinesFilePath());
    // A file that was never written counts as cleared.
    if (!file.exists() || file.remove())
        return true;
    m_noteBaselinePersistenceFailed = true;
    setStoreBaselineSaveFailed(true);
    qCCritical(lcSync).noquote()
        << QStringLiteral("Could not clear account-specific sync baselines: %1")
               .arg(file.errorString());
    setStatus(SyncStatus::error(
        tr("Couldn’t reset sync state. Sync is paused to protect your notes.")));
    return false;
}
