/*
 * Names, dates, recognises and clears out the archives kept in one folder. A run takes a stamp,
 * turns it into a free base name and builds its files in a private staging folder. Pruning goes
 * the other way: it lists the folder, keeps only what `isArchiveFile` accepts, compares dates and
 * removes a text together with its files folder.
 */
#include "store/notearchive/ArchiveFolder.h"

#include "platform/files/FileDescriptor.h"
#include "store/files/StoreFiles.h"
#include "model/archive/ArchiveNoteText.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <QtCore/QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unicode/udat.h>
#include <unistd.h>

namespace ArchiveFolder {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The later of birth and change of content, of the entry itself; none when unknown.
std::optional<QDateTime> archiveDate(const QString &path)
{
    struct statx status = {};
    if (::statx(AT_FDCWD, encoded(path).constData(), AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_MTIME | STATX_BTIME, &status) != 0)
        return std::nullopt;
    std::optional<qint64> milliseconds;
    const auto consider = [&milliseconds](const struct statx_timestamp &time) {
        // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12345.
        const qint64 value = time.tv_sec * 1000 + time.tv_nsec / 1000000;
        milliseconds = std::max(milliseconds.value_or(value), value);
    };
    // The mask tells which times the file system really supplied; a field without its bit must not
    // be read as a date.
    if (status.stx_mask & STATX_MTIME)
        consider(status.stx_mtime);
    if (status.stx_mask & STATX_BTIME)
        consider(status.stx_btime);
    if (!milliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*milliseconds, QTimeZone::utc());
}

} // namespace

QString stamp(const QDateTime &time)
{
    // The C locale fixes digits and AM/PM, and `h` with `AP` counts twelve hours, so five past
    // midnight starts "12.05". Two runs within one second get the same stamp; `freeBaseName` tells
    // them apart.
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd 'at' h.mm.ss AP"));
}

QString freeBaseName(const QString &folder, const QString &stamp,
                     const QSet<QString> &namesInProgress)
{
    const QDir dir(folder);
    const QString plain = QStringLiteral("Archive ") + stamp;
    QString name = plain;
    // The plain name is tested before any number is added. If it is taken and only "(2)_files"
    // exists for the next, the result ends in " (3)". Nothing is reserved here: the caller has to
    // record the name in `namesInProgress`.
    for (int n = 2; dir.exists(name + QStringLiteral(".txt")) ||
                    dir.exists(name + QStringLiteral("_files")) || namesInProgress.contains(name);
         ++n)
        name = plain + QStringLiteral(" (%1)").arg(n);
    return name;
}

QString headerDate(const QDateTime &time)
{
    UErrorCode status = U_ZERO_ERROR;
    UDateFormat *format = udat_open(UDAT_SHORT, UDAT_LONG, nullptr, nullptr, -1, nullptr, 0, &status);
    if (U_FAILURE(status))
        return QLocale().toString(time, QLocale::LongFormat);
    UChar buffer[256];
    const int32_t length = udat_format(format, UDate(time.toMSecsSinceEpoch()), buffer,
                                       int32_t(std::size(buffer)), nullptr, &status);
    // Closed before the status is looked at, so the formatter is released on failure too. A text
    // longer than the buffer counts as a failure and takes the Qt fallback.
    udat_close(format);
    if (U_FAILURE(status))
        return QLocale().toString(time, QLocale::LongFormat);
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

std::expected<QString, QString> createStagingRoot(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return std::unexpected(QStringLiteral("The folder “%1” could not be created.").arg(folder));
    const QString root = folder + u'/' + QLatin1StringView(stagingPrefix) +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // Unlike `mkpath`, `mkdir` fails on an existing entry, so a returned folder is always new, and
    // 0700 keeps other users out.
    if (::mkdir(encoded(root).constData(), 0700) != 0)
        return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    return root;
}

int removeStagingLeftovers(const QString &folder)
{
    int removed = 0;
    // The prefix begins with a dot, so without `Hidden` nothing would be listed. The pattern also
    // matches the folder of a run still at work, hence the rule about launch.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {QLatin1StringView(stagingPrefix) + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        StoreFiles::removeItemIgnoringErrors(entry.filePath());
        ++removed;
    }
    return removed;
}

bool isArchiveFile(const QString &path)
{
    if (!hasArchiveFileName(path))
        return false;
    // A pipe or a device answers nothing useful and could block a plain open.
    const FileDescriptor file(
        ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    // Asks the open descriptor, not the path, so the file checked is the very file read below.
    struct stat status = {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char bytes[archiveRecognitionLength];
    ssize_t count = 0;
    do
        count = ::read(file.get(), bytes, sizeof bytes);
    while (count < 0 && errno == EINTR);
    return count > 0 && beginsAsArchive(QByteArrayView(bytes, count));
}

int pruneArchives(int days, const QString &folder, const QDateTime &now)
{
    // Negative days count as 0. The multiplication is done in 64 bits because 24856 days already
    // exceed a 32-bit count of seconds.
    const QDateTime cutOff = now.addSecs(-qint64(std::max(days, 0)) * 86400);
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !isArchiveFile(entry.filePath()))
            continue;
        const std::optional<QDateTime> date = archiveDate(entry.filePath());
        // An archive without a known date is kept, as is one exactly at the cut-off.
        if (!date || *date >= cutOff)
            continue;
        // The text goes first; if it cannot be removed, its files folder stays and the archive
        // remains whole.
        if (!QFile::remove(entry.filePath()))
            continue;
        // `completeBaseName` cuts only at the last dot. The stamp has dots of its own, so
        // `baseName` would stop at "Archive 2026-01-05 at 3".
        StoreFiles::removeItemIgnoringErrors(folder + u'/' + entry.completeBaseName() +
                                             QStringLiteral("_files"));
        ++removed;
    }
    return removed;
}

} // namespace ArchiveFolder
