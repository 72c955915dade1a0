/*
 * Passes, timers and restarts are tied to one number here, the lifecycle generation: each captures
 * it when created and compares it through isLive when it runs, so stale work ends quietly.
 * enqueueSyncPass builds the serial chain by hanging each new pass on the one before it. Failures
 * reach it again through scheduleTransientRetry, which turns a delay into a later pass, and a
 * required full replay arms a set of timed follow-ups. Status and flag setters share the one
 * statusChanged signal. State that must outlive the process goes through the user defaults.
 */
#include "sync/SyncEngine.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/CloudChangeToken.h"
#include "sync/CloudError.h"
#include "sync/NoteBaselinesFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QPointer>
#include <algorithm>

SyncEngine::SyncEngine(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    // These five are used without null checks; the other services are optional or are tested
    // before use in this code.
    Q_ASSERT(m_services.store && m_services.defaults && m_services.scheduler &&
             m_services.database && m_services.accounts);
    if (m_services.stagingRoot.isEmpty())
        m_services.stagingRoot = stagingRootPath();
}

SyncEngine::~SyncEngine()
{
    m_recordBuild.waitForFinished();
    m_pendingCloudRetry.cancel();
    m_pendingBaselineRetry.cancel();
    cancelInitialConvergenceWork();
}

bool SyncEngine::standardAvailability()
{
    static const bool available = [] {
        if (qEnvironmentVariableIsSet("MIRVO_CLOUD_TEST_GENERATION"))
            return false;
        // Asked at launch: Qt's TLS backend is looked for on disk, so the network module and
        // Qt Network load only with the first request.
        const QDir tls(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/tls"));
        // Compared by hand: a name filter is an expression, compiled at every launch.
        return std::ranges::any_of(tls.entryList(QDir::Files), [](const QString &name) {
            // A prefix match lets any file ending through, so libqopensslbackend.so counts.
            return name.startsWith(u"libqopensslbackend", Qt::CaseInsensitive);
        });
    }();
    return available;
}

QString SyncEngine::stagingRootPath()
{
    return QDir(PrivateTemporaryRoot::forLargeFiles().path()).filePath(QStringLiteral("mirvo-sync-staging"));
}

QString SyncEngine::notSyncedText()
{
    return tr("Some changes didn't sync yet. Mirvo will retry.");
}

bool SyncEngine::isAvailable() const
{
    return m_services.availability ? m_services.availability() : standardAvailability();
}

bool SyncEngine::hasPendingLocalChanges(Date now) const
{
    const SyncBookkeeping &sync = m_services.store->syncBookkeeping();
    // A dirty attachment still waiting out its retry does not count on its own, while a note,
    // folder or preference change counts at once.
    const bool attachmentDue = std::any_of(sync.dirtyAttachmentIDs.cbegin(), sync.dirtyAttachmentIDs.cend(),
                                           [&](const QUuid &id) { return isAttachmentDue(id, now); });
    return !sync.dirtyNoteIDs.isEmpty() || !sync.deletedNoteIDs.isEmpty() || attachmentDue ||
           !sync.deletedAttachmentIDs.isEmpty() ||
           !sync.dirtyFolderIDs.isEmpty() || !sync.deletedFolderIDs.isEmpty() ||
           sync.dirtyPreferences;
}

bool SyncEngine::isEditingInProgress() const
{
    const Date now = m_services.scheduler->clock().now();
    // The comparison is strict: after an edit at 10.0 s, 12.4 s is still editing and 12.5 s is
    // not. The last edit starts at the distant past, so a fresh engine does not look busy. Text
    // being composed counts however long ago the last edit was.
    return now.secondsSince(m_lastLocalEditAt) < editingQuietWindowSeconds ||
           (m_services.isComposingText && m_services.isComposingText());
}

void SyncEngine::afterNotesWrite(std::function<void()> next)
{
    NoteStore &store = *m_services.store;
    // With no write under way, next runs before this call returns, so callers must be ready for
    // both an immediate and a later continuation.
    if (!store.isWritingNotes())
        return next();
    connect(
        &store, &NoteStore::notesWriteEnded, this,
        [this, next = std::move(next)]() mutable { afterNotesWrite(std::move(next)); },
        Qt::SingleShotConnection);
}

void SyncEngine::setStatus(SyncStatus status)
{
    if (m_status == status)
        return;
    m_status = std::move(status);
    // Indexed by the numeric value of the status kind, so the order must match that enumeration
    // and a new kind needs a name here.
    static constexpr const char *kindNames[] = {"idle", "syncing", "noAccount", "error"};
    qCInfo(lcSync).noquote() << QStringLiteral("Sync status %1 %2")
                                    .arg(QLatin1StringView(kindNames[int(m_status.kind)]),
                                         m_status.message)
                                    .trimmed();
    Q_EMIT statusChanged();
}

void SyncEngine::setInitialConvergencePending(bool pending)
{
    if (assignIfChanged(m_isInitialConvergencePending, pending))
        Q_EMIT statusChanged();
}

void SyncEngine::setPreparingEnable(bool preparing)
{
    if (assignIfChanged(m_isPreparingEnable, preparing))
        Q_EMIT statusChanged();
}

void SyncEngine::recordSyncCompleted()
{
    m_lastSyncedAt = m_services.scheduler->clock().now();
    Q_EMIT statusChanged();
}

// The connection lasts as long as both the engine and context live, so the callback may use what
// context owns.
void SyncEngine::observeChanges(QObject *context, std::function<void()> changed)
{
    connect(this, &SyncEngine::statusChanged, context, std::move(changed));
}

// logFormat needs a %1 for the server's message, which goes to the log only; the user sees
// statusText.
void SyncEngine::failCheck(const QString &logFormat, const CloudError &error,
                           const QString &statusText)
{
    qCCritical(lcSync).noquote() << logFormat.arg(error.message);
    setStatus(SyncStatus::error(statusText));
    scheduleTransientRetry(error);
}

bool SyncEngine::storeRecoveryFlag(const char *key)
{
    UserDefaults &defaults = *m_services.defaults;
    defaults.setValue<bool>(key, true);
    // Success needs both the value read back and the sync of the defaults; a caller that gets
    // false must not rely on the flag surviving a restart.
    return defaults.value<bool>(key, false) && defaults.sync();
}

// One trace is enough: a single flag, a stored token, a preferences baseline or the baselines
// file.
bool SyncEngine::hasLocalCloudState() const
{
    const UserDefaults &defaults = *m_services.defaults;
    return defaults.value<bool>(zoneCreatedKey, false) ||
           defaults.value<bool>(subscriptionCreatedKey, false) ||
           defaults.value<bool>(didInitialSeedKey, false) || defaults.contains(tokenKey) ||
           defaults.contains(prefsBaselineModifiedAtKey) || QFileInfo::exists(baselinesFilePath());
}

SyncPassHandle SyncEngine::enqueueSyncPass(PassOperation operation)
{
    // Taken before m_syncChain is replaced below, otherwise the pass would wait for itself.
    const SyncPassHandle predecessor = m_syncChain;
    const quint64 generation = m_lifecycleGeneration;
    auto pass = std::make_shared<SyncPass>();
    const QPointer<SyncEngine> self(this);
    auto run = [self, pass, generation, operation = std::move(operation)] {
        // A stale pass skips its operation but still finishes; left unfinished, it would hold up
        // every pass queued behind it.
        if (!self || !self->isLive(generation)) {
            pass->finish();
            return;
        }
        // The chain moves on only when the operation calls done, so each of its paths, failures
        // included, has to call it.
        operation([pass] { pass->finish(); });
    };
    // Always on a later turn of the main loop, never inside the call that enqueues.
    auto queue = [self, pass, run = std::move(run)]() mutable {
        if (!self) {
            pass->finish();
            return;
        }
        self->m_services.scheduler->post(self, std::move(run));
    };
    if (predecessor)
        predecessor->whenFinished(std::move(queue));
    else
        queue();
    m_syncChain = pass;
    return pass;
}

void SyncEngine::scheduleTransientRetry(const CloudError &error)
{
    if (!m_isStarted || m_pendingCloudRetry.isPending())
        return;
    // The count is passed before it is raised, so with a count of 0 the first failure asks for
    // attempt 0 and the next for 1. No delay means the error is not worth retrying, and the count
    // stays as it was.
    const std::optional<double> delay = transientRetryDelay(error, m_cloudRetryAttempt);
    if (!delay)
        return;
    ++m_cloudRetryAttempt;
    const quint64 generation = m_lifecycleGeneration;
    qCInfo(lcSync).noquote()
        << QStringLiteral("Retrying transient sync failure in %1 seconds").arg(*delay);
    m_pendingCloudRetry =
        m_services.scheduler->schedule(Clock::seconds(*delay), this, [this, generation] {
            if (!isLive(generation))
                return;
            // Cleared before the pass is queued, so that a failure inside that pass finds no
            // pending retry and can schedule the next one.
            m_pendingCloudRetry = {};
            enqueueSyncPass([this, generation](std::function<void()> done) {
                runRetryPass(generation, std::move(done));
            });
        });
}

bool SyncEngine::requireInitialFullReplay(quint64 generation)
{
    if (!isLive(generation))
        return false;
    // Stored before any state in memory changes: a refusal leaves no follow-ups armed.
    if (!storeRecoveryFlag(fullReplayPendingKey)) {
        setStatus(SyncStatus::error(
            tr("Couldn’t save sync recovery state. Sync is paused to protect your notes.")));
        return false;
    }
    // The first call in a generation finds none or an older number and arms the follow-ups. A
    // repeat in the same generation finds its own number and leaves the running timers alone, so
    // they are not pushed back.
    const std::optional<quint64> previous =
        std::exchange(m_initialConvergenceRequiredGeneration, generation);
    setInitialConvergencePending(true);
    if (previous != generation)
        scheduleInitialConvergencePasses(generation);
    return true;
}

void SyncEngine::scheduleInitialConvergencePasses(quint64 generation)
{
    cancelInitialConvergenceWork();
    const qsizetype count = std::size(convergenceFollowUpSeconds);
    // All delays count from now, not from each other: the passes come due 2, 6, 15 and 30 seconds
    // after this call, and only the one at index 3 is final.
    for (qsizetype i = 0; i < count; ++i) {
        const bool isFinal = i == count - 1;
        m_pendingInitialConvergenceWork.append(m_services.scheduler->schedule(
            Clock::seconds(convergenceFollowUpSeconds[i]), this,
            [this, generation, isFinal] { runConvergenceFollowUp(generation, isFinal); }));
    }
}

void SyncEngine::cancelInitialConvergenceWork()
{
    for (ScheduledWork &work : m_pendingInitialConvergenceWork)
        work.cancel();
    m_pendingInitialConvergenceWork.clear();
}

std::optional<CloudChangeToken> SyncEngine::loadServerChangeToken() const
{
    const std::optional<QJsonObject> stored = m_services.defaults->value<QJsonObject>(tokenKey);
    return stored ? CloudChangeToken::fromJson(*stored) : std::nullopt;
}

void SyncEngine::saveServerChangeToken(const std::optional<CloudChangeToken> &token)
{
    // Without a token the key is removed, not left empty, because hasLocalCloudState takes its
    // mere presence as a sign of earlier sync.
    if (token)
        m_services.defaults->setValue<QJsonObject>(tokenKey, token->toJson());
    else
        m_services.defaults->remove(tokenKey);
}

std::expected<void, QString> SyncEngine::setAccount(const QUrl &serverURL,
                                                    const QString &userName,
                                                    const QString &password)
{
    const std::expected<bool, QString> changed =
        m_services.accounts->setAccount(serverURL, userName, password);
    if (!changed)
        return std::unexpected(changed.error());
    // The inner value says whether the account differs; saving the same one again does not restart
    // sync, and a stopped engine stays stopped.
    if (*changed && m_isStarted)
        accountChanged();
    return {};
}

void SyncEngine::accountChanged()
{
    // Passes of the old account end at their next check; the start runs every gate again.
    const QPointer<SyncEngine> self(this);
    m_services.scheduler->post(this, [self] {
        if (!self)
            return;
        // Stopping first retires the old generation, and the start is not an explicit enable. Both
        // run in a later turn, after setAccount has returned to its caller.
        self->stop();
        self->start(false);
    });
}

void SyncEngine::breadcrumb(const QString &event) const
{
    qCInfo(lcSync).noquote() << QStringLiteral("sync enable: %1").arg(event);
    if (m_services.recordBreadcrumb)
        m_services.recordBreadcrumb(QStringLiteral("Sync: ") + event);
}
