/*
 * Copies a media file to its staged place and finds out whether it can be played, without holding
 * up the main thread. stage runs the copy on the attachment queue, then hands the inspection to
 * the global thread pool so the queue is free for the next job, and finally posts the outcome to
 * the main thread for the job's continuation. Each failure on the way removes the staged copy,
 * ignoring errors, before it is reported. The path and move helpers at the end work on their own
 * and block their caller.
 */
#include "store/attachments/MediaStaging.h"

#include "model/values/Logging.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/AttachmentNames.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThreadPool>
#include <QtCore/QUuid>
#include <cstdio>

namespace {

// -1 when the file cannot be measured, so it never matches a measured size.
qint64 mediaStagingSizeOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

// Only TooLarge passes a size; the other kinds leave it at 0.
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
    // Compared before the limit, so a file that changed is reported as changed even if it is now
    // also too large.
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
    // Measured afresh, because the source may change while it is copied: with 1000 bytes expected
    // and 1200 written, the job fails here and copySource removes the copy.
    if (mediaStagingSizeOf(job.destinationPath) != job.expectedSize)
        return mediaStagingFailure(Kind::SourceChanged);
    return {};
}

void mediaStagingDeliver(const MediaStagingJob &job, MediaStagingResult result)
{
    // The closure takes its own continuation, origin and result, since the job may be gone by the
    // time the main thread runs it. Without a continuation the result is dropped.
    AttachmentIOQueue::postToMainThread(
        [continuation = job.continuation, origin = job.origin, result = std::move(result)] {
            if (continuation)
                continuation(origin, result);
        });
}

// Inspects on a pool thread within the time limit; `then` runs there with the inspection.
void mediaStagingInspectOffMain(std::shared_ptr<const MediaFileInspector> inspector,
                                const QString &path, bool audioOnly,
                                std::function<void(const MediaInspection &)> then)
{
    // The closure shares ownership of the inspector, which keeps it alive until the inspection has
    // finished, whatever the caller does with its own pointer.
    QThreadPool::globalInstance()->start(
        [inspector = std::move(inspector), path, audioOnly, then = std::move(then)] {
            then(inspector->inspect(path, audioOnly, MediaStaging::inspectionTimeLimit));
        });
}

std::expected<QString, TemporaryFilesError>
mediaStagingTemporaryPath(const PrivateTemporaryRoot &root, QStringView prefix,
                          QStringView fileExtension)
{
    // The root has to exist before a path inside it is of use, so a failure to set it up is
    // returned instead of a path.
    if (auto ready = root.ensure(); !ready)
        return std::unexpected(ready.error());
    // Only a name is made, no file. The fresh UUID keeps two calls from getting the same path.
    return root.path() + u'/' + prefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' +
           sanitizedFileExtension(fileExtension);
}

} // namespace

namespace MediaStaging {

std::expected<void, MediaStagingFailure> copySource(const MediaStagingJob &job)
{
    // QFile::copy refuses to overwrite, so a leftover at the destination would make the copy fail.
    StoreFiles::removeItemIgnoringErrors(job.destinationPath);
    auto copied = mediaStagingCopyChecked(job);
    // Comes after the copy has been made and checked, and applies to a failed copy as well: with
    // removeSource set, the source is gone in both cases.
    if (job.removeSource)
        StoreFiles::removeItemIgnoringErrors(job.sourcePath);
    if (!copied)
        StoreFiles::removeItemIgnoringErrors(job.destinationPath);
    return copied;
}

void stage(AttachmentIOQueue &queue, std::shared_ptr<const MediaFileInspector> inspector,
           MediaStagingJob job)
{
    // Mutable because the inspector and the job are moved on out of this closure; a const closure
    // would copy them instead.
    queue.enqueue([inspector = std::move(inspector), job = std::move(job)]() mutable {
        if (auto copied = copySource(job); !copied) {
            mediaStagingDeliver(job, std::unexpected(copied.error()));
            return;
        }
        // Read out before the call below: the order in which arguments are evaluated is not fixed,
        // so the job could already be moved from when its path is read.
        const QString staged = job.destinationPath;
        const bool audioOnly = job.audioOnly;
        mediaStagingInspectOffMain(
            std::move(inspector), staged, audioOnly,
            [job = std::move(job)](const MediaInspection &inspection) {
                if (inspection.isPlayable) {
                    mediaStagingDeliver(job, inspection);
                    return;
                }
                // Removed before the result is posted, so the removal has been attempted by the
                // time the continuation hears of the failure.
                StoreFiles::removeItemIgnoringErrors(job.destinationPath);
                mediaStagingDeliver(job,
                                    mediaStagingFailure(MediaStagingFailure::Kind::Unplayable));
            });
    });
}

// Leaves the file in place whatever the outcome. `onMainThread` must hold a function, as it is
// called without a check.
void inspect(std::shared_ptr<const MediaFileInspector> inspector, const QString &path,
             bool audioOnly, std::function<void(const MediaInspection &)> onMainThread)
{
    mediaStagingInspectOffMain(
        std::move(inspector), path, audioOnly,
        [onMainThread = std::move(onMainThread)](const MediaInspection &inspection) {
            AttachmentIOQueue::postToMainThread(
                [onMainThread, inspection] { onMainThread(inspection); });
        });
}

std::expected<QString, TemporaryFilesError> shrinkSourcePath(const PrivateTemporaryRoot &root,
                                                             QStringView fileExtension)
{
    return mediaStagingTemporaryPath(root, u"mirvo-shrink-src-", fileExtension);
}

bool moveIntoPlace(const QString &from, const QString &to)
{
    // rename(2) replaces the stored place in one step when both lie on one file system.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // Rename fails across file systems, among other reasons, so the content is copied instead.
    // `from` is removed only after that copy succeeded; on failure it is still there. A leftover
    // `from` that cannot be removed does not turn success into failure.
    if (!StoreFiles::copyFileReplacingAtomically(from, to))
        return false;
    StoreFiles::removeItemIgnoringErrors(from);
    return true;
}

} // namespace MediaStaging
