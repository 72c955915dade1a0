#include "store/attachments/MediaStaging.h"

#include "model/values/Logging.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/AttachmentNames.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThreadPool>
#include <QtCore/QUuid>

namespace {

// -1 when the file cannot be measured, so it never matches a measured size.
qint64 mediaStagingSizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

std::unexpected<MediaStagingFailure> mediaStagingFailure(MediaStagingFailure::Kind kind,
                                                         qint64 expectedSize = 0)
{
    return std::unexpected(MediaStagingFailure{kind, expectedSize});
}

std::expected<void, MediaStagingFailure> mediaStagingCopyChecked(const MediaStagingJob &job)
{
    using Kind = MediaStagingFailure::Kind;
    const QFileInfo source(job.sourcePath);
    if (!source.exists() || !source.isFile()) {
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("Attachment staging copy failed for %1: %2")
                   .arg(privateHash(source.fileName()),
                        QStringLiteral("the source cannot be read"));
        return mediaStagingFailure(Kind::CopyFailed);
    }
    if (source.size() != job.expectedSize)
        return mediaStagingFailure(Kind::SourceChanged);
    if (job.maximumSize < job.expectedSize)
        return mediaStagingFailure(Kind::TooLarge, job.expectedSize);
    QFile input(job.sourcePath);
    // QFile::copy clones copy-on-write where the file system allows.
    if (!input.copy(job.destinationPath)) {
        qCCritical(lcAttachments).noquote()
            << QStringLiteral("Attachment staging copy failed for %1: %2")
                   .arg(privateHash(source.fileName()), input.errorString());
        return mediaStagingFailure(Kind::CopyFailed);
    }
    if (mediaStagingSizeOf(job.destinationPath) != job.expectedSize)
        return mediaStagingFailure(Kind::SourceChanged);
    return {};
}

void mediaStagingDeliver(const MediaStagingJob &job, MediaStagingResult result)
{
    AttachmentIOQueue::postToMainThread(
        [continuation = job.continuation, origin = job.origin, result = std::move(result)] {
            if (continuation)
                continuation(origin, result);
        });
}

void mediaStagingInspect(std::shared_ptr<const MediaFileInspector> inspector, MediaStagingJob job)
{
    QThreadPool::globalInstance()->start([inspector = std::move(inspector), job = std::move(job)] {
        const MediaInspection inspection = inspector->inspect(job.destinationPath, job.audioOnly,
                                                              MediaStaging::inspectionTimeLimit);
        if (inspection.isPlayable) {
            mediaStagingDeliver(job, inspection);
            return;
        }
        StoreFiles::removeItemIgnoringErrors(job.destinationPath);
        mediaStagingDeliver(job, mediaStagingFailure(MediaStagingFailure::Kind::Unplayable));
    });
}

} // namespace

namespace MediaStaging {

std::expected<void, MediaStagingFailure> copySource(const MediaStagingJob &job)
{
    StoreFiles::removeItemIgnoringErrors(job.destinationPath);
    auto copied = mediaStagingCopyChecked(job);
    if (job.removeSource)
        StoreFiles::removeItemIgnoringErrors(job.sourcePath);
    if (!copied)
        StoreFiles::removeItemIgnoringErrors(job.destinationPath);
    return copied;
}

void stage(AttachmentIOQueue &queue, std::shared_ptr<const MediaFileInspector> inspector,
           MediaStagingJob job)
{
    queue.enqueue([inspector = std::move(inspector), job = std::move(job)]() mutable {
        if (auto copied = copySource(job); !copied) {
            mediaStagingDeliver(job, std::unexpected(copied.error()));
            return;
        }
        mediaStagingInspect(std::move(inspector), std::move(job));
    });
}

std::expected<QString, TemporaryFilesError> shrinkSourcePath(const PrivateTemporaryRoot &root,
                                                             QStringView fileExtension)
{
    if (auto ready = root.ensure(); !ready)
        return std::unexpected(ready.error());
    return root.path() + u"/mirvo-shrink-src-" +
           QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' +
           sanitizedFileExtension(fileExtension);
}

} // namespace MediaStaging
