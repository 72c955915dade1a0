#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <expected>
#include <functional>
#include <optional>

class PrivateTemporaryRoot;
class QObject;

// Turns a folder dropped or pasted into a note into one zip file that the note can carry as a
// file attachment. Each archive lives alone in a fresh "mirvo-folder-archive-" folder under the
// private temporary root until the caller has copied it and removes it again.
namespace FolderAttachmentArchive {

inline constexpr auto directoryPrefix = "mirvo-folder-archive";
// The limit the note intake passes: a folder may hold four times this in files.
inline constexpr qint64 noteMaximumBytes = 300'000'000;

struct ArchiveError
{
    enum class Kind {
        // `size` is the measured byte count that broke the limit: the running total of the
        // folder's files, or the size of the finished zip file.
        TooLarge,
        // The temporary folder, the zip file or reading the folder failed; `message` says how.
        FileSystem,
    };
    Kind kind = Kind::FileSystem;
    qint64 size = 0;
    QString message;

    bool operator==(const ArchiveError &) const = default;
};

using Result = std::expected<QString, ArchiveError>;
// Hands a job to a serial background queue.
using QueueSubmit = std::function<void(std::function<void()>)>;

// The limit on the folder's files before anything is zipped; none when 4 × maximum overflows.
std::optional<qint64> rawLimit(qint64 maximumBytes);
// The running total of the regular files below `folder` (links not followed, unreadable items
// skipped) at the first file that takes it over `limit`; none when it never does. Reads sizes
// only.
std::optional<qint64> fileTotalOverLimit(const QString &folder, qint64 limit);

// Zips `folder` (entries under the folder's name; links are neither stored nor followed) into
// "<folder name>.zip" inside a new archive folder of `root`. Refuses a folder whose regular
// files add up to more than the raw limit before writing anything, and a zip file larger than
// `maximumBytes`. On failure nothing of the archive is left. Blocking: run it off the main
// thread.
Result archiveFolder(const QString &folder, const PrivateTemporaryRoot &root, qint64 maximumBytes);

// archiveFolder on `queue`; `done` runs on the main thread while `context` lives. A result
// that finds `context` gone removes its archive, so no archive outlives its import.
void create(const QString &folder, const PrivateTemporaryRoot &root, qint64 maximumBytes,
            const QueueSubmit &queue, QObject *context, std::function<void(Result)> done);

// Removes the archive folder holding `archivePath` with everything in it, only when that
// folder is an archive folder lying directly in `root`; anything else is left alone. Failures
// are ignored. Returns whether a folder was removed.
bool removeTemporaryArchive(const QString &archivePath, const PrivateTemporaryRoot &root);

} // namespace FolderAttachmentArchive
