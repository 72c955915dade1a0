/*
 * Turns sync on at the user's request through a chain of steps: local backup, account check,
 * preparation of locked-note keys, a second account check and the first sync pass. One shared
 * attempt travels through the callbacks, and its generation is compared with the engine's counter
 * after each answer to notice that it was superseded. While the engine exists, a begun attempt
 * ends in finishEnable, which settles the switch and the preparing flag and then reports the
 * result. If the engine is gone, the callbacks return without reporting.
 */
#include "sync/SyncEngine.h"

#include "model/note/LockedNoteCloudKeys.h"
#include "model/values/Logging.h"
#include "model/values/text/TextCharacters.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "sync/CloudDatabase.h"

#include <QtCore/QPointer>

namespace R = CloudSyncEnableResult;

// What one attempt carries from step to step. The account name stays empty until the first account
// check has succeeded, and later steps compare against it.
struct SyncEngine::EnableAttempt
{
    quint64 generation = 0;
    std::function<void(const R::Value &)> finished;
    QString accountName;
};

QString SyncEngine::startupFailureMessage() const
{
    // A specific error already on show is preferred to the general text.
    if (m_status.kind == SyncStatus::Kind::error)
        return m_status.message;
    return tr("Sync couldn’t start safely. Your notes are unchanged. Try again.");
}

void SyncEngine::enable(std::function<void(const R::Value &)> finished)
{
    if (!isAvailable()) {
        finished(R::Unavailable{});
        return;
    }
    // A second request is answered directly and not through finishEnable, which would clear the
    // preparing flag that belongs to the running attempt.
    if (m_isPreparingEnable) {
        finished(R::Cancelled{});
        return;
    }
    setPreparingEnable(true);
    breadcrumb(QStringLiteral("Enable started"));
    auto attempt = std::make_shared<EnableAttempt>();
    attempt->generation = ++m_enableAttemptGeneration;
    attempt->finished = std::move(finished);
    // An approval left from an earlier attempt must not carry over to an account that hasn't been
    // checked yet.
    m_explicitlyApprovedAccountRecordName.reset();
    runEnableAttempt(std::move(attempt));
}

void SyncEngine::finishEnable(std::shared_ptr<EnableAttempt> attempt, const R::Value &result)
{
    // Cancelled leaves the switch as it is. AuthenticationCancelled is not in this list, so it
    // turns the switch off even though the breadcrumb below calls it cancelled.
    const bool failed = !std::holds_alternative<R::Enabled>(result) &&
                        !std::holds_alternative<R::EnabledWithPendingWork>(result) &&
                        !std::holds_alternative<R::Cancelled>(result);
    if (failed)
        setSyncSwitch(false);
    if (std::holds_alternative<R::Enabled>(result))
        breadcrumb(QStringLiteral("Enable completed"));
    else if (std::holds_alternative<R::EnabledWithPendingWork>(result))
        breadcrumb(QStringLiteral("Enabled with sync work pending"));
    else if (std::holds_alternative<R::Cancelled>(result) ||
             std::holds_alternative<R::AuthenticationCancelled>(result))
        breadcrumb(QStringLiteral("Enable cancelled"));
    else
        breadcrumb(QStringLiteral("Enable stopped safely"));
    // The flag is cleared before the callback, so a caller that tries again from inside it isn't
    // turned away as a second request.
    setPreparingEnable(false);
    attempt->finished(result);
}

void SyncEngine::runEnableAttempt(std::shared_ptr<EnableAttempt> attempt)
{
    NoteStore &store = *m_services.store;
    // A store that can't save could keep neither the prepared keys nor fetched notes, so the
    // attempt stops before any other step.
    if (store.savesSuspended())
        return finishEnable(attempt, R::LocalStoreReadOnly{});
    breadcrumb(QStringLiteral("Local backup started"));
    // The backup has to succeed before the first account request, so each later step has a copy
    // from before sync behind it.
    if (!store.makePreCloudEnableBackup(m_services.flushLiveEdits))
        return finishEnable(attempt, R::BackupFailed{});
    breadcrumb(QStringLiteral("Local backup completed"));
    breadcrumb(QStringLiteral("Account check started"));

    const QPointer<SyncEngine> self(this);
    auto isCurrent = [self, attempt] {
        // This is also false when the engine is gone, so callers test self first: they need the
        // engine to report Cancelled.
        return self && self->m_enableAttemptGeneration == attempt->generation;
    };
    // Shared by both account requests. A superseded attempt reports Cancelled even when the
    // request failed, so an outdated error can't turn the switch off.
    auto preflightFailed = [self, attempt, isCurrent](const CloudError &error) {
        if (!self)
            return;
        if (!isCurrent())
            return self->finishEnable(attempt, R::Cancelled{});
        qCCritical(lcSync).noquote()
            << QStringLiteral("Explicit sync enable account preflight failed: %1")
                   .arg(error.message);
        self->finishEnable(attempt, R::AccountVerificationFailed{});
    };
    m_services.database->accountStatus([self, attempt, isCurrent, preflightFailed](
                                           CloudResult<CloudDatabase::AccountStatus> status) {
        if (!self)
            return;
        if (!status)
            return preflightFailed(status.error());
        if (!isCurrent())
            return self->finishEnable(attempt, R::Cancelled{});
        if (*status != CloudDatabase::AccountStatus::available)
            return self->finishEnable(attempt, R::AccountUnavailable{});
        self->m_services.database->userRecordName(
            [self, attempt, isCurrent, preflightFailed](CloudResult<QString> name) {
                if (!self)
                    return;
                if (!name)
                    return preflightFailed(name.error());
                if (!isCurrent())
                    return self->finishEnable(attempt, R::Cancelled{});
                // From here on the attempt is bound to this account; the check after key
                // preparation must find the same name.
                attempt->accountName = *name;
                self->continueEnableAfterAccountCheck(attempt);
            });
    });
}

void SyncEngine::continueEnableAfterAccountCheck(std::shared_ptr<EnableAttempt> attempt)
{
    NoteStore &store = *m_services.store;
    const std::optional<QString> recorded = m_services.defaults->value<QString>(accountRecordNameKey);
    const auto locked = std::find_if(store.notes().cbegin(), store.notes().cend(),
                                     [](const NoteRecord &note) { return note.isLocked; });
    const bool hasLockedNote = locked != store.notes().cend();
    // With a locked note present, a recorded name "A" and a current name "B" stop the attempt.
    // With no recorded name, or no locked note, a change of account doesn't stop it here.
    if (hasLockedNote && recorded && *recorded != attempt->accountName)
        return finishEnable(attempt, R::LockedNotesRequireOriginalAccount{});

    breadcrumb(QStringLiteral("Locked-note preparation started"));
    if (!hasLockedNote)
        return continueEnableAfterKeys(attempt);
    // Checked only after the shortcut above, so a computer without these services can still enable
    // sync when no note is locked.
    if (!m_services.keychain || !m_services.authentication)
        return finishEnable(attempt, R::LockedKeyPreparationFailed{startupFailureMessage(), {}, {}});

    const QPointer<SyncEngine> self(this);
    prepareExistingKeysForCloudSync(
        *m_services.keychain, *m_services.authentication, store.notes(), this,
        [self, attempt](LockedNoteCloudPreparationResult prepared) {
            if (!self)
                return;
            // Preparing the keys may involve authentication by the user, so the attempt can have
            // been superseded in the meantime.
            const bool current = self->m_enableAttemptGeneration == attempt->generation;
            if (!current)
                return self->finishEnable(attempt, R::Cancelled{});
            if (!prepared) {
                // The error holds one of two kinds: a general crypto error, which names no note,
                // or a failure tied to one note, whose id and title go into the result.
                if (const auto *error = std::get_if<NoteCryptoError>(&prepared.error())) {
                    if (*error == NoteCryptoError::authenticationCancelled)
                        return self->finishEnable(attempt, R::AuthenticationCancelled{});
                    return self->finishEnable(
                        attempt, R::LockedKeyPreparationFailed{describe(*error), {}, {}});
                }
                const auto &failure = std::get<LockedNoteCloudPreparationError>(prepared.error());
                std::optional<QString> title;
                if (const std::optional<NoteRecord> note = self->m_services.store->noteByID(failure.noteID)) {
                    // A title of only spaces and line breaks is shown as "Untitled". If the note
                    // is no longer in the store, the title stays unset.
                    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(note->title);
                    title = trimmed.isEmpty() ? tr("Untitled") : trimmed;
                }
                return self->finishEnable(
                    attempt, R::LockedKeyPreparationFailed{failure.message, failure.noteID, title});
            }
            // The prepared keys must be in the store before the switch goes on; a refusal ends the
            // attempt while sync is still off.
            if (!self->m_services.store->applyLockedNoteCloudPreparations(*prepared))
                return self->finishEnable(
                    attempt, R::LockedKeyPreparationFailed{
                                 tr("Sync couldn’t start safely. Your notes are unchanged. Try "
                                    "again."),
                                 {},
                                 {}});
            self->continueEnableAfterKeys(attempt);
        });
}

void SyncEngine::continueEnableAfterKeys(std::shared_ptr<EnableAttempt> attempt)
{
    const QPointer<SyncEngine> self(this);
    // The account must still be the one checked before the keys were read.
    m_services.database->userRecordName([self, attempt](CloudResult<QString> name) {
        if (!self)
            return;
        const bool current = self->m_enableAttemptGeneration == attempt->generation;
        if (!name) {
            if (!current)
                return self->finishEnable(attempt, R::Cancelled{});
            qCCritical(lcSync).noquote()
                << QStringLiteral("Post-keyring sync account verification failed: %1")
                       .arg(name.error().message);
            return self->finishEnable(attempt, R::AccountVerificationFailed{});
        }
        if (!current)
            return self->finishEnable(attempt, R::Cancelled{});
        // The keys were prepared with the first account in mind, so another name here ends the
        // attempt before anything is switched on.
        if (*name != attempt->accountName)
            return self->finishEnable(attempt, R::AccountVerificationFailed{});

        // The approval and the switch are set before the start, and the three paths below where
        // the start doesn't hold take the approval back.
        self->m_explicitlyApprovedAccountRecordName = attempt->accountName;
        self->setSyncSwitch(true);
        self->breadcrumb(QStringLiteral("Initial sync started"));
        const SyncPassHandle started = self->start(true);
        if (!started) {
            const QString message = self->startupFailureMessage();
            self->m_explicitlyApprovedAccountRecordName.reset();
            return self->finishEnable(attempt, R::StartupFailed{message});
        }
        started->whenFinished([self, attempt] {
            if (!self)
                return;
            // A superseded attempt that finds the switch still on reports StartupFailed, which
            // makes finishEnable turn it off. If the switch is already off, Cancelled is enough.
            if (self->m_enableAttemptGeneration != attempt->generation) {
                self->m_explicitlyApprovedAccountRecordName.reset();
                if (self->m_services.store->preferences().cloudSyncEnabled)
                    return self->finishEnable(attempt,
                                              R::StartupFailed{self->startupFailureMessage()});
                return self->finishEnable(attempt, R::Cancelled{});
            }
            // The start returned a pass, but the engine was no longer started when that pass
            // ended, so this counts as a failed start.
            if (!self->m_isStarted) {
                const QString message = self->startupFailureMessage();
                self->m_explicitlyApprovedAccountRecordName.reset();
                return self->finishEnable(attempt, R::StartupFailed{message});
            }
            // Sync stays on in all these cases, since finishEnable treats neither result as a
            // failure. A missing account or an error only adds a message about work still to do.
            switch (self->m_status.kind) {
            case SyncStatus::Kind::idle:
            case SyncStatus::Kind::syncing:
                return self->finishEnable(attempt, R::Enabled{});
            case SyncStatus::Kind::noAccount:
                return self->finishEnable(
                    attempt, R::EnabledWithPendingWork{
                                 tr("Sign in to your sync account in Settings to sync.")});
            case SyncStatus::Kind::error:
                return self->finishEnable(attempt,
                                          R::EnabledWithPendingWork{self->m_status.message});
            }
        });
    });
}
