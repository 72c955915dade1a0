/*
 * Queues the notes writes and applies their outcomes on the owner's thread. A background write
 * delivers its outcome twice: in a queued call to this object, and in a thread-safe slot that a
 * flush can read without the event loop. Both ways meet in one apply step, where generation
 * numbers make the later delivery harmless.
 */
#include "store/files/NotesSavePipeline.h"

NotesSavePipeline::NotesSavePipeline(NotesSaveClient &client, QObject *parent)
    : QObject(parent), m_client(client), m_saveQueue(QString::fromLatin1(queueName))
{}

NotesSavePipeline::~NotesSavePipeline()
{
    // The write in flight completes; the finish it posts is discarded with this object.
    m_saveQueue.drain();
}

void NotesSavePipeline::saveInBackground()
{
    if (m_client.savesAreSuspended()) {
        // Suspension also drops a follow-up asked for earlier.
        m_deferredBackgroundSaveRequested = false;
        m_client.saveStateChanged();
        return;
    }
    if (m_backgroundSaveCount != 0) {
        m_deferredBackgroundSaveRequested = true;
        m_client.saveStateChanged();
        return;
    }
    const quint64 generation = ++m_nextSaveGeneration;
    // Taken here rather than on the queue, so the job holds the notes as of this call.
    NotesSaveClient::WriteJob job = m_client.takeNotesWriteJob(generation);
    ++m_backgroundSaveCount;
    m_client.saveStateChanged();
    m_saveQueue.async([this, job = std::move(job), generation] {
        const PrimarySaveOutcome outcome = job();
        // Set within the job, so the outcome is in place as soon as the queue has drained.
        m_completedBackgroundSave.setValue(Completed{generation, outcome});
        // `this` outlives the job (the destructor drains the queue); a finish still queued
        // when this object goes is discarded with it.
        QMetaObject::invokeMethod(
            this, [this, generation, outcome] { finishBackgroundSave(generation, outcome); },
            Qt::QueuedConnection);
    });
}

void NotesSavePipeline::finishBackgroundSave(quint64 generation, const PrimarySaveOutcome &outcome)
{
    // The count falls only here. After a flush it stays up until this queued call arrives, and a
    // background request made in between becomes a follow-up.
    m_backgroundSaveCount = std::max(0, m_backgroundSaveCount - 1);
    applySaveOutcome(generation, outcome);
    m_client.notesWriteFinished();
    if (m_deferredBackgroundSaveRequested) {
        m_deferredBackgroundSaveRequested = false;
        saveInBackground();
    }
}

void NotesSavePipeline::applySaveOutcome(quint64 generation, const PrimarySaveOutcome &outcome)
{
    // If saveNow has applied generation 5 before the queued finish of 4 arrives, 5 >= 4 holds and
    // the older outcome cannot change the failure flag.
    if (m_latestAppliedSaveGeneration >= generation) {
        m_client.saveStateChanged();
        return;
    }
    m_latestAppliedSaveGeneration = generation;
    if (outcome.didSave) {
        m_notesSaveFailed = false;
        m_client.notesWriteSucceeded(generation);
    } else {
        m_notesSaveFailed = true;
        m_client.notesWriteFailed(outcome.error);
    }
    m_client.notesWriteOutcomeApplied();
    m_client.saveStateChanged();
}

void NotesSavePipeline::saveNow()
{
    if (m_client.savesAreSuspended())
        return;
    m_deferredBackgroundSaveRequested = false;
    const quint64 generation = ++m_nextSaveGeneration;
    NotesSaveClient::WriteJob job = m_client.takeNotesWriteJob(generation);
    PrimarySaveOutcome outcome;
    // The queue is serial, so this newer snapshot lands after a write in flight. Capturing the
    // local by reference works because sync returns only once the job has run.
    m_saveQueue.sync([&] { outcome = job(); });
    applySaveOutcome(generation, outcome);
    m_client.notesWriteFinished();
}

void NotesSavePipeline::flush(bool pendingWork)
{
    const int inFlight = m_backgroundSaveCount;
    const bool notesWork = pendingWork || m_deferredBackgroundSaveRequested || m_notesSaveFailed;
    m_deferredBackgroundSaveRequested = false;
    if (notesWork) {
        // No separate drain is needed: the job waits behind the write in flight.
        saveNow();
    } else if (inFlight > 0) {
        m_saveQueue.drain();
        if (const std::optional<Completed> completed = m_completedBackgroundSave.value())
            applySaveOutcome(completed->generation, completed->outcome);
    }
}

void NotesSavePipeline::drain()
{
    m_saveQueue.drain();
}
