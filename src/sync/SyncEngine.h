#pragma once

#include "model/values/Date.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/ScheduledWork.h"
#include "store/StoreLinks.h"
#include "sync/CloudDatabase.h"
#include "sync/CloudSyncEnabling.h"
#include "sync/SyncPassChain.h"
#include "sync/SyncStatus.h"

#include <QtCore/QFuture>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class CloudAccountStore;
class DeviceOwnerAuthentication;
class Keychain;
class NoteStore;
class Scheduler;
class UserDefaults;
struct CloudChangeToken;
struct FetchChangesSnapshot;
struct NoteRecord;
struct CloudRecord;
struct CloudError;

// The one owner of sync in the process. Every unit of sync work is a pass on one serial chain;
// start and stop each begin a new lifecycle generation, and every pass, timer and server answer
// checks it still belongs to the running generation before it touches anything, so a stop makes
// all earlier work harmless without aborting it. Before a pass fetches anything it checks the
// account, the account's identity (the guard against mixing two accounts), the zone and the
// change feed. Starting checks the gates that keep an unprepared store away from the server and
// decides whether an initial convergence (a full replay, then follow-up passes at 2, 6, 15 and
// 30 s) is needed; enabling adds backups and account checks and reports one result. Passing
// server failures are retried once at a time with a growing delay. The engine keeps the note
// baselines file and the staging folder of transfers. Main thread only.
class SyncEngine final : public QObject, public CloudSyncLink, public CloudSyncEnabling
{
    Q_OBJECT

public:
    struct Services
    {
        NoteStore *store = nullptr;
        UserDefaults *defaults = nullptr;
        Scheduler *scheduler = nullptr;
        CloudDatabase *database = nullptr;
        CloudAccountStore *accounts = nullptr;
        // Locked notes' keys: checked before a start, read and proved before enabling.
        Keychain *keychain = nullptr;
        DeviceOwnerAuthentication *authentication = nullptr;
        // Writes every open editor and the store before a backup; false stops the backup.
        std::function<bool()> flushLiveEdits;
        std::function<void(const QString &event)> recordBreadcrumb;
        // An input method is composing text in one of the program's windows.
        std::function<bool()> isComposingText;
        // Whether the process may use the server; standardAvailability() when left empty.
        std::function<bool()> availability;
        // The staging root; the standard one (stagingRootPath()) when empty.
        QString stagingRoot;
        // Writes the open editor of a note into the store before a fetched version replaces
        // it; false while it cannot (text being composed). Every edit counts as written when
        // left empty.
        std::function<bool(const QUuid &noteID)> commitPendingEdits;
        // Whether the note is an untouched Welcome note that may go after the first download:
        // not the window in front, its edits written, still as it was made.
        std::function<bool(const QUuid &noteID)> mayRetireWelcomeNote;
        // Keeps a note deleted elsewhere restorable in Recently Deleted.
        std::function<std::expected<void, QString>(const NoteRecord &note, Date deletedAt)>
            stageDeletedNote;
    };

    // Keys of the engine's own state in the user defaults.
    static constexpr auto tokenKey = "ck_serverChangeToken";
    static constexpr auto zoneCreatedKey = "ck_zoneCreated";
    static constexpr auto subscriptionCreatedKey = "ck_zoneSubscriptionCreatedV2";
    static constexpr auto accountRecordNameKey = "ck_accountRecordName";
    static constexpr auto prefsBaselineModifiedAtKey = "ck_prefsBaselineModifiedAt";
    static constexpr auto didInitialSeedKey = "ck_didInitialSeed";
    static constexpr auto fullReplayPendingKey = "mirvo.cloudInitialFullReplayPending";
    static constexpr auto convergenceGateVersionKey = "mirvo.cloudInitialConvergenceGateVersion";
    static constexpr auto replacementPendingKey = "mirvo.cloudLocalStoreReplacementPending";
    static constexpr auto replacementResetCompletedKey =
        "mirvo.cloudLocalStoreReplacementResetCompleted";
    static constexpr qint64 convergenceGateVersion = 5;
    static constexpr double syncPushDelaySeconds = 0.5;
    static constexpr double editingQuietWindowSeconds = 2.5;
    static constexpr double convergenceFollowUpSeconds[] = {2, 6, 15, 30};
    static constexpr int deleteChunkSize = 200;
    // The conflict gate: this many conflicts, and at least a quarter of the overlapping notes,
    // look like a wrong or replaced copy on one side rather than edits.
    static constexpr int conflictGateMinimum = 25;
    static bool isConflictStorm(int prospectiveConflicts, int overlappingNotes);

    enum class FetchMode { incremental, fullReplay };

    explicit SyncEngine(Services services, QObject *parent = nullptr);
    ~SyncEngine() override;

    // The test-build marker MIRVO_CLOUD_TEST_GENERATION, set to anything (empty too), makes
    // sync unavailable; so does a system without Qt's TLS backend. Computed once per process.
    static bool standardAvailability();
    // "$XDG_CACHE_HOME/Mirvo/tmp/mirvo-sync-staging".
    static QString stagingRootPath();

    // CloudSyncLink.
    bool isAvailable() const override;
    bool isStarted() const override { return m_isStarted; }
    bool hasPendingLocalChanges(Date now) const override;
    void schedulePush(Date lastLocalEditAt) override;
    void schedulePreferencesPush() override;
    void requestPushPass() override;
    void start() override { start(false); }
    void stop() override;

    // CloudSyncEnabling.
    void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) override;
    std::expected<void, QString> setAccount(const QUrl &serverURL, const QString &userName,
                                            const QString &password) override;
    const SyncStatus &status() const override { return m_status; }
    bool isInitialConvergencePending() const override { return m_isInitialConvergencePending; }
    std::optional<Date> lastSyncedAt() const override { return m_lastSyncedAt; }
    bool isPreparingEnable() const override { return m_isPreparingEnable; }
    void observeChanges(QObject *context, std::function<void()> changed) override;

    // Starts behind the gates; the chain's last pass, or none when a gate refused (the reason
    // is in status()) or sync is unavailable.
    SyncPassHandle start(bool explicitEnable);
    // The account changed: stop, then start again for the new one.
    void accountChanged();

    // A change arrived on the feed: a pass that only fetches it, once the user has not typed
    // for the editing quiet window (each check while typing waits that long again).
    void requestRemoteFetch();
    // Arms the push as an edit made now would, when anything waits to be sent.
    void schedulePushIfPending();
    // The end of a user interaction (a window closed, a note deleted, the library opened…):
    // a sync once any typing has settled, unless one ended moments ago or one is running; a
    // later call replaces the armed one (SyncEngine+BoundarySync.cpp).
    void scheduleUserBoundarySync();
    static constexpr double userBoundaryMinimumDelaySeconds = 0.35;
    static constexpr double userBoundaryRecentSyncSeconds = 3;
    // The user came back to the program (it became active, its tray menu opened): a full pass
    // now, without waiting out the backoff of a failed one.
    void requestFullSync();

    // The status of a pass that left work for later.
    static QString notSyncedText();

    bool isSyncing() const { return m_isSyncing; }
    quint64 lifecycleGeneration() const { return m_lifecycleGeneration; }
    int cloudRetryAttempt() const { return m_cloudRetryAttempt; }
    bool isCloudRetryPending() const { return m_pendingCloudRetry.isPending(); }
    SyncPassHandle syncChain() const { return m_syncChain; }
    bool isEditingInProgress() const;

    // The pass chain: `operation` runs after every pass enqueued before it, and only while the
    // engine is still started in the generation of now; it calls `done` when it ends.
    using PassOperation = std::function<void(std::function<void()> done)>;
    SyncPassHandle enqueueSyncPass(PassOperation operation);
    // Schedules one retry pass when the failure is passing and none is scheduled yet.
    void scheduleTransientRetry(const CloudError &error);
    // Records that the generation must converge and arms its follow-ups; false when the
    // recovery flag could not be stored (the status says so).
    bool requireInitialFullReplay(quint64 generation);
    void scheduleInitialConvergencePasses(quint64 generation);

    // The four checks of a pass, in their order; each answers false (the pass ends) after
    // setting the status, except the change feed, whose answer no pass waits for.
    void checkAccountStatus(quint64 generation, std::function<void(bool)> next);
    void verifyAccountIdentity(quint64 generation, std::function<void(bool)> next);
    void ensureZone(quint64 generation, std::function<void(bool)> next);
    void ensureSubscription(quint64 generation, std::function<void(bool)> next);

    // Note baselines (SyncEngine+Baselines.cpp).
    const QHash<QUuid, Date> &loadNoteBaselines();
    std::optional<Date> noteBaseline(const QUuid &noteID);
    void setNoteBaseline(const QUuid &noteID, Date modifiedAt);
    void persistNoteBaselines();
    bool flushNoteBaselines();
    const QSet<QUuid> &knownCloudFolderIDs();
    bool noteBaselinePersistenceFailed() const { return m_noteBaselinePersistenceFailed; }
    bool isBaselineRetryPending() const { return m_pendingBaselineRetry.isPending(); }
    void setPreferencesBaseline(std::optional<Date> modifiedAt);

    // The change token, kept as JSON; an unreadable one is absent.
    std::optional<CloudChangeToken> loadServerChangeToken() const;
    void saveServerChangeToken(const std::optional<CloudChangeToken> &token);

    // Pulls what changed on the server since the stored change token (everything in a full
    // replay) and merges it; true only when all of it was applied and the new token stored.
    // Nothing is applied while the user types, and a failed pull leaves the token as it was.
    void fetchChanges(FetchMode mode, std::function<void(bool)> done);
    // The first download brought `imported`: the Welcome notes this computer made on its own
    // give way (deleted on the server too when they went there).
    void retirePristineWelcomeNotes(const QSet<QUuid> &imported);
    // Files merged notes point at that are not here yet (their record comes on a later page, or
    // is still on its way from another computer): asked for by id in a pass after the pull,
    // and again after each later pull until they come. The notes keep pointing at them.
    void queueMissingAttachmentDownloads(const QSet<QUuid> &noteIDs);
    const QSet<QUuid> &pendingAttachmentDownloads() const { return m_pendingAttachmentDownloads; }
    // What a pass does after a successful pull: the account's first upload, the presence
    // repair of a convergence, the push; true when nothing is left to sync.
    void followUpAfterPull(quint64 generation, bool convergence, bool forcePresenceRepair,
                           std::function<void(bool)> done);
    void completeInitialConvergence(quint64 generation, bool passSucceeded);

    // Settling (SyncEngine+PresenceRepair.cpp, +Reconcile.cpp).
    bool storeHasNoPendingChanges() const;
    // Nothing left to send and every record of what is pending safely on disk.
    bool isLocallySettled() const;
    // Pushes the shared preferences when they changed here; see PreferencesPush.
    void pushPreferences(quint64 generation, std::function<void()> done);
    // After a refused save: whether this computer's preferences still win over the server's.
    static bool shouldKeepLocalPreferences(Date local, Date server, std::optional<Date> baseline);
    // Marks for upload what this computer holds and the server lacks; a note synced before and
    // unchanged since is taken as deleted elsewhere and left alone. False when it paused.
    void repairCloudPresence(std::function<void(bool)> done);
    // Notes deleted here while sync did not hear of it become pending deletions, unless so
    // many vanished that something else must be wrong: then sync is turned off.
    bool reconcileBaselines();
    static bool mayReconcileLosses(int unexplained, int baselines, bool convergencePending);
    // The roster gate (SyncEngine+Roster.cpp): the notes seen at the last checkpoint. A note
    // that left the store since without a pending deletion stops sync before its absence can
    // reach the server; new notes always pass. The first check after a start only records.
    bool checkRoster(const QString &phase);
    void recordLiveRoster(const QString &phase);
    void pauseForUnexplainedRosterDeletion(int missing, const QString &phase);
    // Notes this computer let go of for the server's sake: their absence is explained even if
    // the pull that removed them fails before it can record the roster.
    void forgetObservedNotes(const QSet<QUuid> &noteIDs);
    // Once per generation: marks every note that differs from its baseline, every folder and
    // the preferences for upload.
    void seedResumeUploads();

    // Forgets what this computer knows of the account's zone; false when the baselines file
    // could not be deleted (the status says so).
    bool resetAccountSpecificSyncState();
    // A new folder for one transfer, registered as in use until released.
    QString makeStagingDirectory(const QString &prefix);
    // A push stages beside the attachments (the data folder's hidden ".sync-staging") so its
    // files are hard links, not copies; see AttachmentUploads.
    QString makePushStagingDirectory();
    void removeStagingDirectory(const QString &path);

    // The attachment retry (SyncEngine+AttachmentRetry.cpp): an attachment that could not be
    // staged waits a minute; one timer runs a push at the earliest of those times. A time
    // more than a minute ahead (the clock was set back) counts as due.
    static constexpr double attachmentRetrySeconds = 60;
    bool isAttachmentDue(const QUuid &id, Date now) const;
    const QHash<QUuid, Date> &attachmentRetryAfter() const { return m_attachmentRetryAfter; }
    void scheduleAttachmentRetry();
    bool isAttachmentRetryPending() const { return m_pendingAttachmentRetry.isPending(); }
    // Whether some attachment that waits for its retry is still to be sent.
    bool hasAttachmentAwaitingRetry() const;

Q_SIGNALS:
    // The status, the last sync, the pending first sync or an enable in preparation changed.
    void statusChanged();
    // The turned-off notices; the UI shows them queued.
    void alertRequested(const AlertRequest &alert);

private:
    struct StartContext;
    struct EnableAttempt;

    bool isLive(quint64 generation) const { return m_isStarted && m_lifecycleGeneration == generation; }
    // Runs `next` once no write of the notes file is under way: a step that writes the store
    // before it returns would otherwise hold the main thread while a write of many notes ends.
    void afterNotesWrite(std::function<void()> next);
    void setStatus(SyncStatus status);
    // Sets the published flags and the last sync, announcing only a real change.
    void setInitialConvergencePending(bool pending);
    void setPreparingEnable(bool preparing);
    void recordSyncCompleted();
    void failCheck(const QString &logFormat, const CloudError &error, const QString &statusText);
    // Writes the flag true, reads it back and syncs the defaults.
    bool storeRecoveryFlag(const char *key);
    bool hasLocalCloudState() const;

    // Starting and stopping (SyncEngine+Lifecycle.cpp).
    bool lockedNotesAreReadyForSync() const;
    void runStartPass(const StartContext &context, std::function<void()> done);
    void runConvergenceFollowUp(quint64 generation, bool isFinal);
    void runConvergencePass(quint64 generation, bool isFinal, std::function<void()> done);
    void runRetryPass(quint64 generation, std::function<void()> done);
    void cancelInitialConvergenceWork();
    // The pull and what follows it: fetch in `mode`, merge, the follow-up uploads and the
    // completion of a convergence. Answers whether the pass may count as converged.
    void pullAndFollowUp(quint64 generation, FetchMode mode, bool convergence,
                         bool forcePresenceRepair, std::function<void(bool)> done);

    // The account checks (SyncEngine+Account.cpp).
    void recordAccountIdentity(const QString &current, const std::optional<QString> &recorded,
                               std::function<void(bool)> next);

    // Turning off with a notice (SyncEngine+TurnOff.cpp).
    void turnOffWithNotice(const QString &notice);
    void setSyncSwitch(bool on);

    // Enabling (SyncEngine+Enable.cpp).
    void runEnableAttempt(std::shared_ptr<EnableAttempt> attempt);
    void continueEnableAfterAccountCheck(std::shared_ptr<EnableAttempt> attempt);
    void continueEnableAfterKeys(std::shared_ptr<EnableAttempt> attempt);
    void finishEnable(std::shared_ptr<EnableAttempt> attempt,
                      const CloudSyncEnableResult::Value &result);
    QString startupFailureMessage() const;
    void breadcrumb(const QString &event) const;
    void logRoster(const QString &phase);

    // Baselines (SyncEngine+Baselines.cpp).
    QString baselinesFilePath() const;
    void scheduleBaselinePersistenceRetry();
    void setStoreBaselineSaveFailed(bool failed);

    // Staging (SyncEngine+Staging.cpp).
    void sweepStagingRoot(const QString &root);
    QString pushStagingRoot() const;

    // Pulling (SyncEngine+Fetch.cpp, +Merge.cpp, +FollowUp.cpp).
    struct Pull;
    void completeFetch(const std::shared_ptr<Pull> &pull,
                       const CloudResult<CloudDatabase::ZoneChanges> &answer,
                       std::function<void(bool)> done);
    void mergeFetchedSnapshot(const std::shared_ptr<Pull> &pull,
                              const std::function<void(bool)> &done);
    // The status of a pull that could not keep what it fetched.
    static QString couldNotSaveFetchedText();
    void handleVanishedZone(const std::shared_ptr<Pull> &pull);
    bool mergeSnapshot(const FetchChangesSnapshot &snapshot, const Pull &pull);
    // Applies the notes in batches that double in size, so that a first pull of many notes
    // rewrites the notes file a few times only; `unreadable` are left out.
    bool applyFetchedNoteBatches(const FetchChangesSnapshot &snapshot, const QSet<QUuid> &unreadable);
    // Notes here whose "Untitled" title a note of `retitled` now shares take the next one.
    void renumberUntitledClashes(const QSet<QUuid> &retitled);
    // The note as the pull kept it; when it cannot be read back, sets the status and answers nothing.
    std::optional<CloudRecord> readFetchedNoteRecord(const FetchChangesSnapshot &snapshot,
                                                     const QUuid &id);
    // The records set aside (SyncEngine+SetAside.cpp): kept in the skipped-records file by the
    // revision that could not be read, those read again forgotten; the user hears once of each
    // revision newly set aside, by the note's name.
    void keepSetAsideRecords(const QList<CloudDatabase::SetAsideDocument> &setAside,
                             const QSet<QString> &readNames);
    QString skippedRecordsFilePath() const;
    QHash<QString, QString> &skippedRecords();
    QString setAsideNoteName(const CloudDatabase::SetAsideDocument &document) const;

    bool applyFetchedDeletions(const FetchChangesSnapshot &snapshot);
    void endPull(const Pull &pull, bool succeeded);
    void finishSyncPass(quint64 generation, bool succeeded);
    void scheduleRebuildPass(quint64 generation);
    void reportUndecodableNoteRecord(const CloudRecord &record);
    void downloadPendingAttachments(quint64 generation, std::function<void()> done);
    void adoptDownloadedAttachments(const QHash<QString, CloudRecord> &records,
                                    const QString &stagingFolder);
    bool commitPendingEditsBeforeMerge(const QList<QUuid> &noteIDs);
    bool markMissingRecords(const QHash<QString, QString> &expected, const QList<NoteRecord> &notes,
                            const QHash<QString, CloudRecord> &found);
    static bool isUnchangedSinceBaseline(const NoteRecord &note, const QHash<QUuid, Date> &baselines);

    // The shared preferences (SyncEngine+PreferencesPush.cpp): fetched first, saved only when
    // this computer's are newer, against the fetched revision.
    struct PreferencesPush;
    std::optional<Date> preferencesBaseline() const;
    // Hands `fetched` the server's copy, and whether there is one, unless the push went stale
    // or the fetch failed, which end the push here.
    using ServerPreferencesFetched = std::function<void(const CloudRecord &server, bool exists)>;
    void fetchServerPreferences(const std::shared_ptr<PreferencesPush> &push,
                                const ServerPreferencesFetched &fetched);
    void decidePreferencesPush(const std::shared_ptr<PreferencesPush> &push,
                               const CloudRecord &server, bool exists);
    void finishPreferencesPush(const std::shared_ptr<PreferencesPush> &push);
    void resolvePreferencesRace(const std::shared_ptr<PreferencesPush> &push);
    void pausePreferencesPush(const std::shared_ptr<PreferencesPush> &push);
    void failPreferencesPush(const std::shared_ptr<PreferencesPush> &push, const CloudError &error);

    // Pushing (SyncEngine+Push*.cpp).
    struct PushPass;
    void firePendingPush();
    // The user-boundary sync (SyncEngine+BoundarySync.cpp).
    bool mayArmUserBoundarySync(Date now) const;
    void fireUserBoundarySync(quint64 requestGeneration);
    // An interval pass: none when a sync ended less than `minimumInterval` ago.
    void syncNow(double minimumInterval, std::function<void()> done);
    void runPushPass(quint64 generation, std::function<void()> done);
    void resolvePrefetch(const std::shared_ptr<PushPass> &pass,
                         const QHash<QString, CloudRecord> &existing);
    void buildPushRecords(const std::shared_ptr<PushPass> &pass);
    void saveNextSlice(const std::shared_ptr<PushPass> &pass);
    // The server's copies of the records a slice saw refused as changed: a note's goes to the
    // next pass's conflict gate (SyncEngine+PushConflicts.cpp).
    void fetchSaveConflicts(const std::shared_ptr<PushPass> &pass, const QStringList &names);
    static void recordPushFailure(PushPass &pass, const CloudError &error);
    void deleteNextChunk(const std::shared_ptr<PushPass> &pass);
    void applyPushResults(const std::shared_ptr<PushPass> &pass);
    void finishPushPass(const std::shared_ptr<PushPass> &pass);
    // Attachments of a push (SyncEngine+PushAttachments.cpp): missing files restored from the
    // server, the rest staged, the existing documents' revisions fetched, then the slices.
    void prepareAttachments(const std::shared_ptr<PushPass> &pass);
    void restoreMissingAttachments(const std::shared_ptr<PushPass> &pass,
                                   const QHash<QString, CloudRecord> &fetched);
    void stageAttachments(const std::shared_ptr<PushPass> &pass);
    void sendPushRecords(const std::shared_ptr<PushPass> &pass);
    void saveRecordSlices(const std::shared_ptr<PushPass> &pass);
    // Each record laid over the server's copy; refused where that copy is of another kind, left
    // home where the server's folder is newer.
    QList<CloudRecord> rebaseRecordsOntoExisting(PushPass &pass);
    // Puts back the missing file of an attachment waiting for upload from its server record.
    bool restoreMissingLocalAttachment(const CloudRecord &record, const QUuid &id,
                                       const QString &fileExtension, const QString &stagingFolder);
    QSet<QUuid> confirmedAttachmentUploads(const PushPass &pass) const;

    Services m_services;

    SyncStatus m_status;
    bool m_isSyncing = false;
    std::optional<Date> m_lastSyncedAt;
    bool m_isInitialConvergencePending = false;
    Date m_lastLocalEditAt = Date::distantPast();

    bool m_isStarted = false;
    quint64 m_lifecycleGeneration = 0;
    SyncPassHandle m_syncChain;

    std::optional<QString> m_explicitlyApprovedAccountRecordName;
    quint64 m_enableAttemptGeneration = 0;
    bool m_isPreparingEnable = false;

    ScheduledWork m_pendingDeferredFetch;
    ScheduledWork m_pendingPush;
    ScheduledWork m_pendingPreferencesPush;
    ScheduledWork m_pendingBoundarySync;
    // Each arming's number: only the newest fires. The number whose sync runs, if one does.
    quint64 m_boundarySyncRequestGeneration = 0;
    std::optional<quint64> m_activeBoundarySyncGeneration;
    // The generation whose push pass waits on the chain: one at a time is enough.
    std::optional<quint64> m_pushPassQueuedGeneration;
    bool m_lastPushWasRefused = false;
    ScheduledWork m_pendingCloudRetry;
    int m_cloudRetryAttempt = 0;
    QList<ScheduledWork> m_pendingInitialConvergenceWork;
    std::optional<quint64> m_initialConvergenceRequiredGeneration;
    std::optional<quint64> m_finalConvergenceReplayAttemptedGeneration;
    std::optional<quint64> m_finalConvergenceReplayCompletedGeneration;
    std::optional<quint64> m_cloudPresenceRepairGeneration;
    std::optional<quint64> m_resumeUploadSeedGeneration;
    std::optional<quint64> m_subscriptionVerifiedGeneration;
    std::optional<QString> m_zoneEpoch;
    std::optional<QHash<QString, QString>> m_skippedRecords;
    std::optional<QSet<QUuid>> m_observedLiveNoteIDs;
    QSet<QUuid> m_pendingAttachmentDownloads;
    std::optional<quint64> m_attachmentDownloadQueuedGeneration;

    std::optional<QHash<QUuid, Date>> m_noteBaselineCache;
    QSet<QUuid> m_knownCloudFolderIDs;
    ScheduledWork m_pendingBaselineRetry;
    int m_baselinePersistenceRetryAttempt = 0;
    bool m_noteBaselinePersistenceFailed = false;

    QSet<QString> m_activeStagingDirs;
    // The push's records being built off the main thread: waited for before the engine goes,
    // since the build borrows the store's crypto.
    QFuture<void> m_recordBuild;
    QHash<QUuid, Date> m_attachmentRetryAfter;
    ScheduledWork m_pendingAttachmentRetry;
};
