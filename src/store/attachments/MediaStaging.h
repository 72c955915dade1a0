#pragma once

#include "platform/process/MediaFileInspector.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QString>
#include <expected>
#include <functional>
#include <memory>

class PrivateTemporaryRoot;
struct TemporaryFilesError;

// How a staging ended when it gave no playable file. Nothing of the copy is left behind.
struct MediaStagingFailure
{
    enum class Kind { TooLarge, Unplayable, SourceChanged, CopyFailed };
    Kind kind = Kind::CopyFailed;
    // For TooLarge: the expected size in bytes.
    qint64 expectedSize = 0;

    bool operator==(const MediaStagingFailure &) const = default;
};

using MediaStagingResult = std::expected<MediaInspection, MediaStagingFailure>;

// A video or audio file to copy to its staging place (its stored file on the direct road, a
// temporary file for the shrinker otherwise) and to inspect there.
struct MediaStagingJob
{
    AttachmentJobOrigin origin;
    QString sourcePath;
    QString destinationPath;
    // The size the intake measured.
    qint64 expectedSize = 0;
    qint64 maximumSize = 0;
    // The source is a temporary file of the program, deleted once the copy has been tried.
    bool removeSource = false;
    bool audioOnly = false;
    // Runs on the main thread with the result; a playable result leaves the staged file for it.
    std::function<void(const AttachmentJobOrigin &, MediaStagingResult)> continuation;
};

namespace MediaStaging {

inline constexpr qint64 directRoadMaximum = 300'000'000;
inline constexpr qint64 shrinkRoadMaximum = 1'000'000'000;
inline constexpr std::chrono::seconds inspectionTimeLimit{10};

// The copy with its checks, on the calling thread: clears the destination, refuses a source
// whose size moved or exceeds the maximum, copies, checks the copy's size, deletes the source
// when asked and the destination after a failure. Only unexpected errors are logged.
std::expected<void, MediaStagingFailure> copySource(const MediaStagingJob &job);

// Copies on `queue`, inspects a good copy on a pool thread within the time limit (deleting an
// unplayable one), and hands the result to the job's continuation on the main thread.
void stage(AttachmentIOQueue &queue, std::shared_ptr<const MediaFileInspector> inspector,
           MediaStagingJob job);

// Inspects `path` on a pool thread within the time limit and hands the inspection to
// `onMainThread`.
void inspect(std::shared_ptr<const MediaFileInspector> inspector, const QString &path,
             bool audioOnly, std::function<void(const MediaInspection &)> onMainThread);

// A fresh path for a shrink road's temporary source, "mirvo-shrink-src-<UUID>.<extension>"
// directly in `root`, which is made when missing.
std::expected<QString, TemporaryFilesError> shrinkSourcePath(const PrivateTemporaryRoot &root,
                                                             QStringView fileExtension);

// Moves a finished file to its stored place, replacing what lies there. Across file systems
// it is copied beside the stored place and renamed, then the original is deleted, so the
// stored place never holds half a file. Blocks: never on the main thread.
bool moveIntoPlace(const QString &from, const QString &to);

} // namespace MediaStaging
