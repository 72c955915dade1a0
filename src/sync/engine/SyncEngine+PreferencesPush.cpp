/*
 * Sends changed preferences to the server and settles disagreements by modification time. A
 * delayed, queued pass fetches the server's copy, then either finds nothing to send, takes the
 * server's values, or saves the local ones laid over that copy. A save refused because the record
 * changed meanwhile leads to a second fetch and a new decision. The state of one push is shared by
 * its callbacks, and each path ends by calling its done callback so the sync queue can go on.
 */
#include "sync/SyncEngine.h"

#include "model/preferences/AppPreferences.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/PreferencesCloudRecord.h"
#include "sync/push/RecordRebase.h"
#include "sync/SyncRecordTypes.h"

#include <QtCore/QPointer>

// Held by shared_ptr because the fetch and save callbacks outlive the function that began the
// push.
struct SyncEngine::PreferencesPush
{
    quint64 generation = 0;
    SyncStatus statusBefore;
    AppPreferences local; // what this push sends; later edits wait for the next
    std::function<void()> done;
};

namespace {

QString preferencesName()
{
    return QString::fromLatin1(SyncRecordTypes::preferencesRecordName);
}

// The synced fields alone: two records with these equal hold the same preferences.
QMap<QString, CloudValue> syncedFields(const AppPreferences &preferences)
{
    QMap<QString, CloudValue> fields = PreferencesCloudRecord::make(preferences).fields;
    // Two computers with the same settings saved at different times would otherwise look different
    // and cause a needless upload.
    fields.remove(QStringLiteral("preferencesModifiedAt"));
    return fields;
}

} // namespace

// Local settings win only if they changed since the baseline and are not older than the server's.
// With baseline 100, local 120 beats server 110; local 100 loses even to server 90, as nothing was
// edited here. Without a baseline the later time wins, and a tie goes to local.
bool SyncEngine::shouldKeepLocalPreferences(Date local, Date server, std::optional<Date> baseline)
{
    if (!baseline)
        return local >= server;
    return local > *baseline && local >= server;
}

std::optional<Date> SyncEngine::preferencesBaseline() const
{
    const std::optional<double> stored =
        m_services.defaults->value<double>(prefsBaselineModifiedAtKey);
    // Zero or a negative number counts as no baseline, the same as a missing value.
    if (!stored || *stored <= 0)
        return std::nullopt;
    return Date::fromUnixSeconds(*stored);
}

// Each call cancels the waiting timer, so a run of quick changes ends in one push after the last
// of them. The generation is read when the timer fires, not when it is set.
void SyncEngine::schedulePreferencesPush()
{
    if (!m_isStarted)
        return;
    m_pendingPreferencesPush.cancel();
    const QPointer<SyncEngine> self(this);
    m_pendingPreferencesPush = m_services.scheduler->schedule(
        Clock::seconds(syncPushDelaySeconds), this, [self] {
            if (!self)
                return;
            self->m_pendingPreferencesPush = {};
            const quint64 generation = self->m_lifecycleGeneration;
            self->enqueueSyncPass([self, generation](std::function<void()> done) {
                self->pushPreferences(generation, std::move(done));
            });
        });
}

void SyncEngine::pushPreferences(quint64 generation, std::function<void()> done)
{
    NoteStore &store = *m_services.store;
    // The dirty flag is checked when the pass runs, since an earlier pass may already have settled
    // the preferences.
    if (!isLive(generation) || !store.syncBookkeeping().dirtyPreferences)
        return done();
    auto push = std::make_shared<PreferencesPush>();
    push->generation = generation;
    push->statusBefore = m_status;
    push->local = store.preferences();
    push->done = std::move(done);
    fetchServerPreferences(push, [this, push](const CloudRecord &server, bool exists) {
        decidePreferencesPush(push, server, exists);
    });
}

void SyncEngine::fetchServerPreferences(const std::shared_ptr<PreferencesPush> &push,
                                        const ServerPreferencesFetched &fetched)
{
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchRecords(
        {preferencesName()}, true, QString(),
        [self, push, fetched](const CloudResult<QHash<QString, CloudRecord>> &found) {
            // A stopped engine or a new generation ends the push quietly, without touching the
            // status.
            if (!self || !self->isLive(push->generation))
                return push->done();
            if (!found)
                return self->failPreferencesPush(push, found.error());
            // A missing record arrives as a default CloudRecord with exists false, so the caller
            // must check exists before reading it.
            fetched(found->value(preferencesName()), found->contains(preferencesName()));
        });
}

void SyncEngine::decidePreferencesPush(const std::shared_ptr<PreferencesPush> &push,
                                       const CloudRecord &server, bool exists)
{
    NoteStore &store = *m_services.store;
    CloudRecord record = PreferencesCloudRecord::make(push->local);
    if (exists) {
        const std::optional<AppPreferences> remote = PreferencesCloudRecord::read(server);
        if (!remote)
            return pausePreferencesPush(push);
        // Equal settings need no save; taking over the server's time as baseline is enough. The
        // dirty flag is cleared only if the preferences were not changed again since this push
        // began.
        if (syncedFields(push->local) == syncedFields(*remote)) {
            setPreferencesBaseline(remote->preferencesModifiedAt);
            if (store.preferences().preferencesModifiedAt == push->local.preferencesModifiedAt)
                store.acknowledgeCloudPreferencesPush();
            return push->done();
        }
        // Only a strictly newer server copy replaces the local one. At 200 against 200 the code
        // goes on and saves the local values.
        if (remote->preferencesModifiedAt > push->local.preferencesModifiedAt) {
            store.applyFetchedPreferences(*remote);
            setPreferencesBaseline(remote->preferencesModifiedAt);
            return push->done();
        }
        // Laid over the fetched copy, whose revision makes a save elsewhere meanwhile refused.
        std::optional<CloudRecord> rebased = RecordRebase::rebasedRecord(server, record);
        if (!rebased)
            return pausePreferencesPush(push);
        record = std::move(*rebased);
    }
    const QPointer<SyncEngine> self(this);
    m_services.database->saveRecords(
        {record}, [self, push](const CloudResult<CloudDatabase::SaveOutcome> &outcome) {
            if (!self || !self->isLive(push->generation))
                return push->done();
            if (!outcome)
                return self->failPreferencesPush(push, outcome.error());
            if (outcome->savedChangeTags.contains(preferencesName()))
                return self->finishPreferencesPush(push);
            const CloudError error = outcome->failures.value(preferencesName());
            // A changed record is a race to be decided afresh, not a failure to report.
            if (error.code == CloudError::Code::serverRecordChanged)
                return self->resolvePreferencesRace(push);
            self->failPreferencesPush(push, error);
        });
}

void SyncEngine::finishPreferencesPush(const std::shared_ptr<PreferencesPush> &push)
{
    NoteStore &store = *m_services.store;
    setPreferencesBaseline(push->local.preferencesModifiedAt);
    // A change made while the save was under way goes out with its own push.
    if (store.preferences().preferencesModifiedAt == push->local.preferencesModifiedAt)
        store.acknowledgeCloudPreferencesPush();
    if (isLocallySettled()) {
        // An earlier error or other status is put back, because a successful settings push says
        // nothing about the problem behind it.
        const SyncStatus::Kind before = push->statusBefore.kind;
        if (before == SyncStatus::Kind::idle || before == SyncStatus::Kind::syncing) {
            setStatus(SyncStatus::idle());
            recordSyncCompleted();
        } else {
            setStatus(push->statusBefore);
        }
    }
    push->done();
}

// With baseline 100, local 120 and server 110, local wins: the baseline becomes 110 and a fresh
// push is scheduled, which fetches again and builds on the new server copy. Saving here directly
// would repeat the refused revision.
void SyncEngine::resolvePreferencesRace(const std::shared_ptr<PreferencesPush> &push)
{
    fetchServerPreferences(push, [this, push](const CloudRecord &server, bool) {
        const std::optional<AppPreferences> remote = PreferencesCloudRecord::read(server);
        if (!remote)
            return pausePreferencesPush(push);
        NoteStore &store = *m_services.store;
        if (shouldKeepLocalPreferences(push->local.preferencesModifiedAt,
                                       remote->preferencesModifiedAt, preferencesBaseline())) {
            setPreferencesBaseline(remote->preferencesModifiedAt);
            store.markForCloudUpload({}, {}, {}, true);
            schedulePreferencesPush();
        } else {
            store.applyFetchedPreferences(*remote);
            setPreferencesBaseline(remote->preferencesModifiedAt);
        }
        push->done();
    });
}

// Arranges no retry and acknowledges nothing, so the preferences stay marked for a later push.
void SyncEngine::pausePreferencesPush(const std::shared_ptr<PreferencesPush> &push)
{
    setStatus(SyncStatus::error(tr("Some data on your sync server has an unexpected format. "
                                   "Sync was paused to protect your notes.")));
    push->done();
}

// The preferences stay dirty here, so the retry arranged from the error still has something to
// send.
void SyncEngine::failPreferencesPush(const std::shared_ptr<PreferencesPush> &push,
                                     const CloudError &error)
{
    qCWarning(lcSync).noquote() << QStringLiteral("Preferences push failed: %1").arg(error.message);
    setStatus(SyncStatus::error(tr("Some settings didn’t sync yet. Mirvo will retry.")));
    scheduleTransientRetry(error);
    push->done();
}
