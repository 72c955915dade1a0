/*
 * Writes, reads, copies and removes the store's files and reports failures as StoreError values.
 * Whole-file writes go through QSaveFile; the two replacing copies share copyThroughStaging, which
 * copies the source to a fresh hidden name beside the destination and then renames it over the
 * destination. removeStagingLeftovers finds those names again through isStagingName, so the names
 * built here and the pattern matched there must change together. Nothing is remembered between
 * calls, and the sweep cannot tell a live staging file from an abandoned one, so it must not
 * overlap a copy.
 */
#include "store/files/StoreFiles.h"

#include "model/values/Identifier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

QString StoreError::describe() const
{
    switch (code) {
    case Code::FolderUnavailable:
        return QCoreApplication::translate("StoreError", "The data folder is not available.") +
               u' ' + detail;
    case Code::EncodeFailed:
        return QCoreApplication::translate("StoreError", "The notes could not be encoded.") + u' ' +
               detail;
    case Code::DecodeFailed:
        return QCoreApplication::translate("StoreError", "The file could not be read as notes.") +
               u' ' + detail;
    // The other codes carry a detail that stands as the message by itself, such as the system's
    // error text.
    default:
        return detail;
    }
}

namespace StoreFiles {
namespace {

StoreError failure(StoreError::Code code, const QString &detail)
{
    return StoreError{code, detail};
}

QString systemError()
{
    // Reads errno, so it must be called before anything else that may set it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

// rename(2) replaces the destination in one step; QFile::rename refuses to overwrite.
StoreResult<void> renameReplacing(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return std::unexpected(failure(StoreError::Code::ReplaceFailed, systemError()));
    return {};
}

StoreResult<void> ensureParentFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return std::unexpected(failure(StoreError::Code::FolderUnavailable,
                                       QStringLiteral("cannot create %1").arg(folder)));
    return {};
}

StoreResult<void> copyThroughStaging(const QString &source, const QString &destination,
                                     const QString &stagingName)
{
    if (auto made = ensureParentFolder(destination); !made)
        return made;
    const QString staging = QFileInfo(destination).absolutePath() + u'/' + stagingName;
    QFile input(source);
    // QFile::copy clones copy-on-write (FICLONE) where the file system allows.
    if (!input.copy(staging)) {
        const QString why = input.errorString();
        // The reason is taken first; this then clears whatever part of the copy reached the disk.
        removeItemIgnoringErrors(staging);
        return std::unexpected(failure(StoreError::Code::CopyFailed, why));
    }
    auto renamed = renameReplacing(staging, destination);
    // After a successful rename nothing is left under the staging name and this does nothing;
    // after a failed one it removes the finished copy.
    removeItemIgnoringErrors(staging);
    return renamed;
}

} // namespace

StoreResult<void> writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(failure(StoreError::Code::WriteFailed, file.errorString()));
    // A short write counts as a failure too; cancelWriting then discards the temporary file and
    // leaves the old file at the path as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return std::unexpected(failure(StoreError::Code::WriteFailed, why));
    }
    // The rename over the path happens here, so errors up to this point leave the old file in
    // place.
    if (!file.commit())
        return std::unexpected(failure(StoreError::Code::WriteFailed, file.errorString()));
    return {};
}

StoreResult<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(failure(StoreError::Code::ReadFailed, file.errorString()));
    QByteArray bytes = file.readAll();
    // readAll gives back whatever it got before an error, so only the error state tells a cut-off
    // read from a complete one. An empty file succeeds with empty bytes.
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(failure(StoreError::Code::ReadFailed, file.errorString()));
    return bytes;
}

StoreResult<void> writeRecoveryCopy(const QString &source, const QString &destination)
{
    const QString name = QFileInfo(destination).fileName();
    return copyThroughStaging(source, destination,
                              u'.' + name + u'.' + Identifier::text(Identifier::make()) +
                                  QStringLiteral(".tmp"));
}

StoreResult<void> copyFileReplacingAtomically(const QString &source, const QString &destination)
{
    const QString name = QFileInfo(destination).fileName();
    return copyThroughStaging(source, destination,
                              u'.' + name + QStringLiteral(".cloud-") +
                                  Identifier::text(Identifier::make()));
}

// Walks the tree depth first and stops at the first failure, leaving in place what was already
// copied. A later run skips the files that arrived and goes on with the rest.
StoreResult<void> copyItemTree(const QString &source, const QString &destination)
{
    const QFileInfo info(source);
    // exists() follows links, so a link whose target is gone looks missing; isSymLink keeps it
    // from being passed over in silence.
    if (!info.exists() && !info.isSymLink())
        return {};
    // A link to a folder is not descended into, which also keeps a link back up the tree from
    // recursing without end.
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir().mkpath(destination))
            return std::unexpected(failure(StoreError::Code::FolderUnavailable,
                                           QStringLiteral("cannot create %1").arg(destination)));
        const QDir folder(source);
        // Hidden brings in dot files and System brings in broken links, which the plain listing
        // would leave out.
        const QStringList entries = folder.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            if (auto copied = copyItemTree(folder.filePath(entry), destination + u'/' + entry);
                !copied)
                return copied;
        }
        return {};
    }
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        return {};
    if (auto made = ensureParentFolder(destination); !made)
        return made;
    QFile input(source);
    if (!input.copy(destination))
        return std::unexpected(failure(StoreError::Code::CopyFailed, input.errorString()));
    return {};
}

void removeItemIgnoringErrors(const QString &path)
{
    const QFileInfo info(path);
    // A link to a folder is removed as a link. Emptying it recursively would delete the contents
    // of the folder it points to.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

namespace {

// ".NAME.ID.tmp" or ".NAME.cloud-ID", either case: written beside a file and left by a crash.
// Matched by hand: a pattern would bring in the expression engine at every launch.
bool isStagingName(QStringView name)
{
    constexpr qsizetype idLength = 36;
    // For ".notes.json.ID.tmp" the size is 52, so the identifier would start at 52 - 4 - 36 = 12
    // and the separator is the dot at 11. A negative start means the name is too short for this
    // form.
    const qsizetype tmpIdAt = name.size() - 4 - idLength;
    const qsizetype cloudIdAt = name.size() - idLength;
    qsizetype separator = -1;
    if (tmpIdAt >= 0 && name.endsWith(u".tmp", Qt::CaseInsensitive) &&
        Identifier::parse(name.sliced(tmpIdAt, idLength)))
        separator = tmpIdAt - 1;
    else if (cloudIdAt >= 0 && Identifier::parse(name.sliced(cloudIdAt)) &&
             name.first(cloudIdAt).endsWith(u".cloud-", Qt::CaseInsensitive))
        separator = cloudIdAt - 7;
    // The stem between the leading dot and the separator: one line of at least one character.
    return separator >= 2 && name.startsWith(u'.') && name[separator] == u'.' &&
           !name.first(separator).contains(u'\n');
}

} // namespace

int removeStagingLeftovers(const QString &folder)
{
    int removed = 0;
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &item : items) {
        // The deletion comes last in the condition, so it is tried only on a regular file with a
        // matching name, and a file that cannot be deleted is not counted. A missing folder lists
        // nothing and gives 0.
        if (!item.isSymLink() && isStagingName(item.fileName()) && QFile::remove(item.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace StoreFiles
