#pragma once

#include "model/values/ThreadSafeValue.h"
#include "store/files/PrimarySaveOutcome.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

// What the notes save pipeline asks of its owner. All calls come on the main thread.
class NotesSaveClient
{
public:
    using WriteJob = std::function<PrimarySaveOutcome()>;

    virtual bool savesAreSuspended() const = 0;
    // A job that writes the current notes; taking it must be cheap (copies, no encoding):
    // it runs on the save queue. Generations rise with every job taken.
    virtual WriteJob takeNotesWriteJob(quint64 generation) = 0;
    // A newer outcome than any applied so far: the write of that generation's job.
    virtual void notesWriteSucceeded(quint64 generation) = 0;
    virtual void notesWriteFailed(const std::optional<StoreError> &error) = 0;
    // After every applied outcome, success or failure.
    virtual void notesWriteOutcomeApplied() = 0;
    // After each finished write: the pending cloud work file is due.
    virtual void notesWriteFinished() = 0;
    // Something the busy state depends on changed.
    virtual void saveStateChanged() = 0;

protected:
    ~NotesSaveClient() = default;
};

// Turns requests to save the notes into writes on the serial queue "com.mirvo.notesSave",
// with at most one background write in flight: a request during a write becomes one
// follow-up write with a fresh snapshot. Every write takes the next generation number, and
// an outcome older than one already applied changes nothing, whichever path delivers it.
class NotesSavePipeline : public QObject
{
    Q_OBJECT

public:
    static constexpr auto queueName = "com.mirvo.notesSave";

    explicit NotesSavePipeline(NotesSaveClient &client, QObject *parent = nullptr);
    // Waits for the write in flight; its outcome is not applied.
    ~NotesSavePipeline() override;

    // The debounced action: write in the background now, or ask for a follow-up.
    void saveInBackground();
    // Writes before returning, after any write queued earlier; clears a requested follow-up.
    void saveNow();
    // Writes what is wanted or failed (`pendingWork`: a save was armed) and waits until no
    // write runs. The outcome of a write already in flight is applied here.
    void flush(bool pendingWork);
    // Waits until no write runs.
    void drain();

    bool isWriting() const { return m_backgroundSaveCount > 0; }
    bool followUpRequested() const { return m_deferredBackgroundSaveRequested; }
    bool lastSaveFailed() const { return m_notesSaveFailed; }
    void clearFollowUpRequest() { m_deferredBackgroundSaveRequested = false; }
    quint64 latestAppliedGeneration() const { return m_latestAppliedSaveGeneration; }

private:
    struct Completed
    {
        quint64 generation = 0;
        PrimarySaveOutcome outcome;
    };

    void finishBackgroundSave(quint64 generation, const PrimarySaveOutcome &outcome);
    void applySaveOutcome(quint64 generation, const PrimarySaveOutcome &outcome);

    NotesSaveClient &m_client;
    int m_backgroundSaveCount = 0;
    bool m_deferredBackgroundSaveRequested = false;
    bool m_notesSaveFailed = false;
    quint64 m_nextSaveGeneration = 0;
    quint64 m_latestAppliedSaveGeneration = 0;
    ThreadSafeValue<std::optional<Completed>> m_completedBackgroundSave;
    SerialQueue m_saveQueue;
};
