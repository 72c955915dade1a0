/*
 * Checks the account, its identity, the zone and the change feed, each as an asynchronous step
 * that hands its outcome to `next`: true to go on, false to stop. Server answers pass through
 * whileLive, which drops those of a stopped engine or an older generation. Identity has to be
 * settled before the zone and the feed, because a change of account clears the marks by which
 * those two steps skip their server calls. What is known about the account, zone and feed is kept
 * partly in the defaults and partly in members that last only as long as the engine.
 */
#include "sync/SyncEngine.h"

#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "sync/CloudDatabase.h"

#include <QtCore/QPointer>

namespace {

// Every server answer is handled only while the engine is alive and in the pass's generation.
template<class Result>
std::function<void(Result)> whileLive(SyncEngine *engine, quint64 generation,
                                      std::function<void(bool)> next,
                                      std::function<void(Result, std::function<void(bool)>)> body)
{
    // The pointer turns null once the engine is deleted, so a late answer cannot reach it. The
    // bodies capture a plain `this` and rely on the check below having run just before them.
    const QPointer<SyncEngine> self(engine);
    return [self, generation, next = std::move(next), body = std::move(body)](Result result) {
        // A stale answer still calls `next`, so whoever waits for the step is released. As the
        // engine may be gone by then, `next` must not assume it exists.
        if (!self || !self->isStarted() || self->lifecycleGeneration() != generation) {
            next(false);
            return;
        }
        body(std::move(result), next);
    };
}

} // namespace

void SyncEngine::checkAccountStatus(quint64 generation, std::function<void(bool)> next)
{
    using Result = CloudResult<CloudDatabase::AccountStatus>;
    m_services.database->accountStatus(whileLive<Result>(
        this, generation, std::move(next), [this](Result result, std::function<void(bool)> next) {
            if (!result) {
                failCheck(QStringLiteral("Account status check failed: %1"), result.error(),
                          result.error().message);
                next(false);
                return;
            }
            if (*result != CloudDatabase::AccountStatus::available) {
                setStatus(SyncStatus::noAccount());
                next(false);
                return;
            }
            // Only the missing-account status is lifted here; an error from elsewhere stays
            // visible.
            if (m_status.kind == SyncStatus::Kind::noAccount)
                setStatus(SyncStatus::idle());
            next(true);
        }));
}

// Compares the account the server reports with the one recorded in the defaults. The same account
// passes straight through, and so does a first account with no local sync state. With A recorded
// and B reported, sync is turned off unless B was approved and no note is locked. Each path that
// continues ends in recordAccountIdentity.
void SyncEngine::verifyAccountIdentity(quint64 generation, std::function<void(bool)> next)
{
    using Result = CloudResult<QString>;
    m_services.database->userRecordName(whileLive<Result>(
        this, generation, std::move(next),
        [this, generation](Result result, std::function<void(bool)> next) {
            if (!result) {
                failCheck(QStringLiteral("Could not identify the sync account: %1"),
                          result.error(),
                          tr("Couldn’t verify the current sync account. Sync is paused to "
                             "protect your notes."));
                next(false);
                return;
            }
            const QString current = *result;
            const std::optional<QString> recorded =
                m_services.defaults->value<QString>(accountRecordNameKey);
            NoteStore &store = *m_services.store;
            const bool hasLockedNote =
                std::any_of(store.notes().cbegin(), store.notes().cend(),
                            [](const NoteRecord &note) { return note.isLocked; });

            if (recorded && *recorded != current) {
                // Tested before the approval, so even an approved account does not take over while
                // a single note is locked.
                if (hasLockedNote) {
                    turnOffWithNotice(tr(
                        "To protect your locked notes, Mirvo can’t move them automatically to a "
                        "different sync account. Switch back to the previous sync account, or "
                        "remove the locks before enabling sync with this account. Nothing was "
                        "changed."));
                    next(false);
                    return;
                }
                // Without an approval the comparison also differs, so the change is refused. An
                // approval holds for one name only: approving B does not let C in.
                if (m_explicitlyApprovedAccountRecordName != current) {
                    turnOffWithNotice(tr(
                        "Mirvo detected a different sync account on this computer. Sync was "
                        "turned off before any notes were uploaded. Your notes are unchanged. To "
                        "combine this computer’s notes with the new account, turn Sync notes "
                        "across devices back on in Settings."));
                    next(false);
                    return;
                }
                // The user approved the new account: back up, forget the old zone, replay.
                if (!store.makePreCloudEnableBackup(m_services.flushLiveEdits)) {
                    // Nothing has been reset yet at this point, and the approval is kept, so a
                    // later check starts this branch again from the beginning.
                    setStatus(SyncStatus::error(
                        tr("Couldn’t back up your notes before changing sync accounts. Sync is "
                           "paused. Your notes are unchanged.")));
                    next(false);
                    return;
                }
                // Stored before anything is cleared, so that an interruption during the resets
                // still leaves a mark that a full replay is owed.
                if (!storeRecoveryFlag(fullReplayPendingKey)) {
                    setStatus(SyncStatus::error(tr(
                        "Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
                    next(false);
                    return;
                }
                // These marks describe the old account's zone. ensureZone skips the server only
                // when this flag is set and the epoch is known, so clearing the flag alone makes
                // it ask again.
                m_services.defaults->setValue<bool>(zoneCreatedKey, false);
                m_services.defaults->setValue<bool>(subscriptionCreatedKey, false);
                // Without this, ensureSubscription would take the feed as already verified in this
                // generation and keep the old account's listener.
                m_subscriptionVerifiedGeneration.reset();
                // The order matters: the replay is requested only after the old account's state
                // was reset successfully.
                if (!resetAccountSpecificSyncState() || !requireInitialFullReplay(generation)) {
                    next(false);
                    return;
                }
            } else if (!recorded && hasLocalCloudState()) {
                // Sync state of an account nobody recorded: adopt it, safely.
                if (!store.makePreCloudEnableBackup(m_services.flushLiveEdits)) {
                    setStatus(SyncStatus::error(
                        tr("Couldn’t back up your notes before verifying Sync. Sync is paused. "
                           "Your notes are unchanged.")));
                    next(false);
                    return;
                }
                // No recorded name contradicts the current one here, so neither an approval nor a
                // reset of the zone and feed marks is needed, only the backup and the replay.
                if (!requireInitialFullReplay(generation)) {
                    next(false);
                    return;
                }
            }
            recordAccountIdentity(current, recorded, std::move(next));
        }));
}

void SyncEngine::recordAccountIdentity(const QString &current,
                                       const std::optional<QString> &recorded,
                                       std::function<void(bool)> next)
{
    // Pending work is switched before the new name is written. If the switch fails, the old name
    // stays recorded and the next check sees the same difference again.
    if (!m_services.store->switchPendingCloudWork(current, recorded)) {
        setStatus(SyncStatus::error(
            tr("Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
        next(false);
        return;
    }
    m_services.defaults->setValue<QString>(accountRecordNameKey, current);
    // An approval serves for one change only; the next different account needs a new one.
    m_explicitlyApprovedAccountRecordName.reset();
    next(true);
}

void SyncEngine::ensureZone(quint64 generation, std::function<void(bool)> next)
{
    // The zone's epoch is asked once per process even when the zone is known to exist: a
    // change token of another epoch belongs to a zone made anew.
    if (m_services.defaults->value<bool>(zoneCreatedKey, false) && m_zoneEpoch) {
        // Both conditions are needed: the flag is kept in the defaults, while the epoch is a
        // member and is unknown in a fresh engine.
        next(true);
        return;
    }
    using Result = CloudResult<CloudDatabase::Zone>;
    m_services.database->ensureZone(whileLive<Result>(
        this, generation, std::move(next), [this](Result result, std::function<void(bool)> next) {
            if (!result) {
                failCheck(QStringLiteral("Zone creation failed: %1"), result.error(),
                          result.error().message);
                next(false);
                return;
            }
            // Epoch and flag are set only on success, so after a failed answer neither is changed
            // and a later pass can ask again.
            m_zoneEpoch = result->epoch;
            m_services.defaults->setValue<bool>(zoneCreatedKey, true);
            next(true);
        }));
}

// Starts the change feed and reports success once per generation. After a restart in a new
// generation the listener is set up anew, since the callbacks of the old one ignore whatever they
// receive.
void SyncEngine::ensureSubscription(quint64 generation, std::function<void(bool)> next)
{
    if (m_subscriptionVerifiedGeneration == generation) {
        next(true);
        return;
    }
    // The two callbacks below can fire long after this step has ended, so they check the engine
    // and the generation themselves on every call.
    const QPointer<SyncEngine> self(this);
    auto changed = [self, generation] {
        if (self && self->isLive(generation))
            self->requestRemoteFetch();
    };
    // An answer that cannot be read (a login page in the way) is shown; others pass quietly.
    auto failed = [self, generation](const CloudError &error) {
        // While a pass is running the error is not shown, so it does not replace the status of
        // that pass.
        if (self && self->isLive(generation) && !self->m_isSyncing &&
            (error.code == CloudError::Code::badServerAnswer ||
             error.code == CloudError::Code::limitExceeded))
            self->setStatus(SyncStatus::error(error.message));
    };
    using Result = CloudResult<void>;
    m_services.database->listenForChanges(
        std::move(changed), std::move(failed),
        whileLive<Result>(this, generation, std::move(next),
                          [this, generation](Result result, std::function<void(bool)> next) {
                              if (!result) {
                                  // The verified generation is not set on this path, so the next
                                  // call in the same generation tries the feed again.
                                  m_services.defaults->setValue<bool>(subscriptionCreatedKey,
                                                                      false);
                                  failCheck(QStringLiteral("Change feed check failed: %1"),
                                            result.error(),
                                            tr("Couldn’t set up change notifications. Sync will "
                                               "continue when Mirvo is active."));
                                  next(false);
                                  return;
                              }
                              m_services.defaults->setValue<bool>(subscriptionCreatedKey, true);
                              m_subscriptionVerifiedGeneration = generation;
                              next(true);
                          }));
}
