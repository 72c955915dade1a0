/*
 * Turns changes in memory into files and deals with the outcome of each write. Edits arm a delayed
 * save; when it runs, takeNotesWriteJob hands out a job working on its own snapshot, and the
 * outcome methods apply the result to the store. The generation number ties a finished write to
 * the snapshot it came from, so sidecars are written for exactly those notes. Preferences are
 * written directly instead, and flushPendingSaves brings both kinds to an end and reports whether
 * everything reached the disk.
 */
#include "store/NoteStore.h"

#include "model/values/Logging.h"
#include "store/StoreAlerts.h"
#include "store/StoreLinks.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesFileWriter.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QScopeGuard>

void NoteStore::scheduleNotesSave()
{
    // The credit is zero except while updateNoteAfterTypingPause is running.
    m_pendingNotesSave.poke(m_notesSaveWaitCredit);
}

void NoteStore::updateNoteAfterTypingPause(const QUuid &id, Clock::Duration quiet,
                                           const std::function<void(NoteRecord &)> &mutation)
{
    // Passed on through a member because scheduleNotesSave takes no argument. With a quiet time of
    // 2 seconds, a save scheduled inside updateNote is poked with 2 seconds; the guard then sets
    // zero again on every way out, so later edits get no credit.
    m_notesSaveWaitCredit = quiet;
    const auto reset = qScopeGuard([this] { m_notesSaveWaitCredit = Clock::Duration::zero(); });
    updateNote(id, true, mutation);
}

NotesSaveClient::WriteJob NoteStore::takeNotesWriteJob(quint64 generation)
{
    // Outcomes up to the latest applied one are in or discarded.
    std::erase_if(m_notesWritesInFlight, [this](const auto &entry) {
        return entry.first <= m_notesSave.latestAppliedGeneration();
    });
    // Kept here until the outcome arrives, because m_notes and the dirty sets may have moved on by
    // then.
    m_notesWritesInFlight[generation] = {m_notes, m_sync.rtfdSidecarDirtyIDs,
                                         m_sync.rtfdSidecarDeletedIDs};
    // Copies share their data until written to, so the snapshot is cheap here; merging the
    // viewed dates and encoding happen on the save queue.
    return [notes = m_notes, lastViewed = m_liveLastViewed, writer = m_env.notesWriter,
            crypto = m_env.crypto, skipRecoveryCopy = m_primaryQuarantineFailed,
            location = NotesFileLocation{m_paths.notes, m_paths.notesRecovery}]() mutable {
        // Viewed dates are held apart from the records, so they are merged into the job's own
        // copy. The store's list stays as it was.
        if (!lastViewed.isEmpty()) {
            for (NoteRecord &note : notes) {
                if (const auto viewed = lastViewed.constFind(note.id);
                    viewed != lastViewed.constEnd())
                    note.lastViewedAt = *viewed;
            }
        }
        return writer->save([&] { return NotesFile::encode(notes, *crypto); }, location,
                            skipRecoveryCopy);
    };
}

void NoteStore::notesWriteSucceeded(quint64 generation)
{
    // Jobs taken while this flag was set told the writer to skip the recovery copy. A finished
    // write ends that.
    m_primaryQuarantineFailed = false;
    // The sidecars follow the notes file just written, never edits made since.
    if (const auto written = m_notesWritesInFlight.find(generation);
        written != m_notesWritesInFlight.end()) {
        const NotesWriteSnapshot snapshot = std::move(written->second);
        // Earlier entries go as well, since this newer write replaces them. With 4, 5 and 6 in
        // flight, success of 5 removes 4 and 5 and leaves 6. The snapshot was moved out first
        // because erasing destroys the entry.
        m_notesWritesInFlight.erase(m_notesWritesInFlight.begin(), std::next(written));
        flushRTFDSidecars(snapshot.notes, snapshot.sidecarDirtyIDs, snapshot.sidecarDeletedIDs);
    }
    savePendingCloudDeletes();
    if (!m_sync.spotlightDirtyNoteIDs.isEmpty()) {
        if (!m_preferences.spotlightIndexingEnabled) {
            // With indexing off, nothing would use these marks, so they are dropped. If indexing
            // is on but not possible right now, they stay for a later write.
            m_sync.spotlightDirtyNoteIDs.clear();
        } else if (m_env.searchIndex->canIndexNow()) {
            QList<NoteRecord> records;
            for (const QUuid &id : std::as_const(m_sync.spotlightDirtyNoteIDs)) {
                // A note deleted since it was marked has no record to index and is left out.
                if (std::optional<NoteRecord> record = noteByID(id))
                    records.append(std::move(*record));
            }
            // Emptied before indexing starts, so notes marked in the meantime collect in the new
            // set. A failure adds the old IDs back to it.
            const QSet<QUuid> ids = std::exchange(m_sync.spotlightDirtyNoteIDs, {});
            QPointer<NoteStore> self(this);
            m_env.searchIndex->indexNotes(records, [self, ids](bool succeeded) {
                if (succeeded || !self)
                    return;
                // Queued, so the set is changed from the store's own event loop and not inside the
                // index callback.
                QMetaObject::invokeMethod(
                    self, [self, ids] { self->m_sync.spotlightDirtyNoteIDs.unite(ids); },
                    Qt::QueuedConnection);
            });
        }
    }
    if (!m_suppressSyncPush && isCloudSyncStarted() &&
        m_env.cloudSync->hasPendingLocalChanges(now()))
        m_env.cloudSync->schedulePush(now());
}

void NoteStore::notesWriteFailed(const std::optional<StoreError> &error)
{
    // A failure without an error gets no alert.
    if (error)
        postAlert(StoreAlerts::saveFailure(m_paths.dataFolder, error->describe()));
}

void NoteStore::notesWriteOutcomeApplied()
{
    if (isCloudSyncAvailable())
        return;
    // Without sync nothing will ever push these; keeping them would only grow.
    m_sync.dirtyNoteIDs.clear();
    m_sync.dirtyAttachmentIDs.clear();
    setDeletedNoteIDs({});
    setDeletedAttachmentIDs({});
}

void NoteStore::notesWriteFinished()
{
    savePendingCloudDeletes();
    Q_EMIT notesWriteEnded();
}

void NoteStore::saveNotesNow()
{
    // The delayed save is cancelled first, as this one already covers its changes.
    m_pendingNotesSave.cancel();
    m_notesSave.saveNow();
    updateSuddenTermination();
}

void NoteStore::savePreferencesNow()
{
    // While saving is suspended, nothing is written and the pending save stays armed.
    if (m_savesSuspended)
        return;
    const StoreResult<void> written = StoreFiles::writeFileAtomically(
        m_paths.preferences, serializeJson(Json<AppPreferences>::write(m_preferences)));
    if (!written) {
        // Makes flushPendingSaves try again even when no new change is pending, and return false
        // until a write succeeds.
        m_preferencesSaveFailed = true;
        qCCritical(lcSaveLoad) << "savePreferencesNow failed:"
                               << privateHash(written.error().describe());
        postAlert(StoreAlerts::saveFailure(m_paths.dataFolder, written.error().describe()));
    } else {
        m_preferencesSaveFailed = false;
    }
    if (!m_suppressSyncPush && m_env.cloudSync)
        m_env.cloudSync->schedulePreferencesPush();
    if (!isCloudSyncAvailable())
        m_sync.dirtyPreferences = false;
    m_pendingPreferencesSave.cancel();
    updateSuddenTermination();
}

bool NoteStore::flushPendingSaves()
{
    // Read before the timers are cancelled, since cancelling loses the fact that work was due.
    const bool notesArmed = m_pendingNotesSave.isPending();
    const bool preferencesWork = m_pendingPreferencesSave.isPending() || m_preferencesSaveFailed;
    m_pendingNotesSave.cancel();
    m_pendingPreferencesSave.cancel();
    m_notesSave.flush(notesArmed);
    if (preferencesWork)
        savePreferencesNow();
    // The notes queue is drained before the flags below are read; a write still running could
    // change the result.
    m_notesSave.drain();
    savePendingCloudDeletes();
    updateSuddenTermination();
    return !(m_notesSave.lastSaveFailed() || m_preferencesSaveFailed ||
             m_cloudPendingDeletesSaveFailed || m_cloudPendingDeletesReadFailed ||
             m_cloudBaselineSaveFailed);
}

void NoteStore::applyWindowFrames(const QHash<QUuid, Rect> &frames)
{
    if (frames.isEmpty())
        return;
    QList<NoteRecord> notes = m_notes;
    bool changed = false;
    for (NoteRecord &note : notes) {
        const auto frame = frames.constFind(note.id);
        // Notes without an entry and frames that are equal don't count, so a call that moves
        // nothing causes no save.
        if (frame != frames.constEnd() && !(note.frame == *frame)) {
            note.frame = *frame;
            changed = true;
        }
    }
    if (!changed)
        return;
    // Placement only: no stamp, no sync mark, no search update.
    setNotes(std::move(notes));
    scheduleNotesSave();
    updateSuddenTermination();
}
