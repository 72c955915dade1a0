/*
 * Fetches attachment files that notes refer to but the disk lacks. queueMissingAttachmentDownloads
 * gathers their ids in m_pendingAttachmentDownloads and puts a pass on the chain;
 * downloadPendingAttachments fetches them into a staging folder, and adoptDownloadedAttachments
 * moves the results into the store. An id leaves the set only when its file is adopted or found on
 * disk, so a failed download loses nothing.
 */
#include "sync/SyncEngine.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/cloud/SyncBookkeeping.h"
#include "sync/CloudError.h"
#include "sync/NoteCloudCodec.h"

#include <QtCore/QPointer>

void SyncEngine::queueMissingAttachmentDownloads(const QSet<QUuid> &noteIDs)
{
    NoteStore &store = *m_services.store;
    QSet<QUuid> missing = store.missingAttachmentFiles(noteIDs);
    // A file deleted here waits for its deletion to reach the server, not for a download.
    missing.subtract(store.syncBookkeeping().deletedAttachmentIDs);
    m_pendingAttachmentDownloads.unite(missing);
    // Whatever came meanwhile, in this pull or another way, is no longer awaited.
    for (const QUuid &id : store.attachmentFileExtensionsOnDisk(m_pendingAttachmentDownloads).keys())
        m_pendingAttachmentDownloads.remove(id);
    // One queued pass per generation is enough, because it reads the set when it runs. If A queues
    // a pass and B is added before it starts, that pass fetches both.
    if (m_pendingAttachmentDownloads.isEmpty() ||
        m_attachmentDownloadQueuedGeneration == m_lifecycleGeneration)
        return;
    const quint64 generation = m_lifecycleGeneration;
    m_attachmentDownloadQueuedGeneration = generation;
    enqueueSyncPass([this, generation](std::function<void()> done) {
        downloadPendingAttachments(generation, std::move(done));
    });
}

void SyncEngine::downloadPendingAttachments(quint64 generation, std::function<void()> done)
{
    // Cleared before the early return and before the fetch, so ids found while this download is
    // running can queue a pass of their own.
    m_attachmentDownloadQueuedGeneration.reset();
    if (!isLive(generation) || m_pendingAttachmentDownloads.isEmpty())
        return done();
    QStringList names;
    for (const QUuid &id : std::as_const(m_pendingAttachmentDownloads))
        names.append(Identifier::text(id));
    const QString staging = makeStagingDirectory(QStringLiteral("fetch-"));
    const QPointer<SyncEngine> self(this);
    m_services.database->fetchRecords(
        names, true, staging,
        [self, generation, staging,
         done = std::move(done)](const CloudResult<QHash<QString, CloudRecord>> &answer) {
            // `done` is called on every path, even without an engine, because the chain waits for
            // it before it can move on.
            if (!self)
                return done();
            if (!answer)
                qCWarning(lcSync).noquote()
                    << QStringLiteral("Attachment download failed: %1").arg(answer.error().message);
            else if (self->isLive(generation))
                self->adoptDownloadedAttachments(*answer, staging);
            // Comes after adoption, which still needs the staged files, and runs after a failed
            // fetch too.
            self->removeStagingDirectory(staging);
            done();
        });
}

void SyncEngine::adoptDownloadedAttachments(const QHash<QString, CloudRecord> &records,
                                            const QString &stagingFolder)
{
    NoteStore &store = *m_services.store;
    // One commit covers the whole batch, and it is left out when nothing was adopted.
    bool adopted = false;
    for (const CloudRecord &record : records) {
        const std::optional<CloudAttachmentReference> attachment =
            NoteCloudCodec::decodeAttachment(record);
        // A record that cannot be decoded or adopted is passed over without stopping the rest: of
        // three ids with two adopted, one stays pending.
        if (!attachment || !store.adoptCloudAttachment(attachment->attachmentID,
                                                       attachment->fileExtension,
                                                       attachment->localFile, stagingFolder))
            continue;
        m_pendingAttachmentDownloads.remove(attachment->attachmentID);
        adopted = true;
    }
    // Files the server does not have yet stay queued for the next pull.
    if (adopted && !store.commitCloudApply())
        setStatus(SyncStatus::error(
            tr("Some data from your sync server couldn’t be saved on this computer. "
               "Mirvo will retry without discarding local data.")));
    qCInfo(lcSync).noquote() << QStringLiteral("Attachment downloads left pending=%1")
                                    .arg(m_pendingAttachmentDownloads.size());
}
