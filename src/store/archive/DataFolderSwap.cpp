/*
 * Replaces the live data folder with a checked copy of a backup and keeps the old data beside it.
 * replace copies the backup into a hidden staging folder, validates the copy, has swapIn trade it
 * for the live folder by renames, moves the folders an import leaves alone back in, and at the end
 * prunes old backups and clears staging. The renames come in as Operations, so a caller can
 * substitute them. The flag oldDataAtStaging ties swapIn to the clean-up: while it is set, the
 * staging folder holds the user's old data.
 */
#include "store/archive/DataFolderSwap.h"

#include "model/values/Logging.h"
#include "store/files/StorePaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>

namespace DataFolderSwap {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString corruptBackupText()
{
    return QCoreApplication::translate("DataFolderSwap",
                                       "The backup could not be read because it is corrupt.");
}

bool pathExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The stamp and the count of a backup's name: "2026-03-01 101500) (3)" gives the stamp and 3.
std::pair<QString, int> ageOf(const QString &backupFolderName)
{
    const QString rest = backupFolderName.mid(qsizetype(std::strlen(backupPrefix)));
    const qsizetype close = rest.indexOf(u')');
    // In the example the closing bracket is at 17 and the tail ") (3)" is stripped to 3. A name
    // without a count leaves an empty text, which toInt reads as 0 and the max below lifts to 1.
    const int count = rest.mid(close).remove(u'(').remove(u')').trimmed().toInt();
    return {rest.left(close), std::max(count, 1)};
}

// Keeps the new backup and the two newest older ones, newest by the stamp in the name.
void pruneBackups(const QString &parentFolder, const QString &newBackupName)
{
    QStringList older = QDir(parentFolder)
                            .entryList({QLatin1String(backupPrefix) + u'*'},
                                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    // Taking the new backup out first protects it even when the clock went back and its stamp
    // sorts below the others.
    older.removeAll(newBackupName);
    // Stamps run from year to second in fixed width, so comparing them as text compares times.
    // Equal stamps are ordered by the count as a number, which puts (10) ahead of (9).
    std::ranges::sort(older, std::greater{}, ageOf);
    for (qsizetype index = keptBackups - 1; index < older.size(); ++index)
        QDir(QDir(parentFolder).filePath(older[index])).removeRecursively();
}

// replace skips these folders when it copies the backup and later moves the old ones over. Both
// steps need the same list: a folder that is skipped but not moved would vanish from the live
// data.
QStringList foldersLeftAlone()
{
    return {QLatin1StringView(archivesFolderName)};
}

// Moves the old data's folders that an import leaves alone into the new data folder. One that
// cannot move stays with the old data, which is kept.
void carryOverFoldersLeftAlone(const QString &oldData, const QString &live,
                               const Operations &operations)
{
    for (const QString &name : foldersLeftAlone()) {
        const QString from = QDir(oldData).filePath(name);
        if (!pathExists(from))
            continue;
        // The new data is live by now, so a failed move is logged and the import still counts as
        // done.
        if (auto moved = operations.move(from, QDir(live).filePath(name)); !moved)
            qCWarning(lcExport) << "import: could not keep" << name << errnoText(moved.error());
    }
}

// oldDataAtStaging is set when the old data could be neither named nor put back: the staging
// folder then holds it and must stay.
std::expected<void, QString> swapIn(const QString &staging, const QString &live,
                                    const QString &backup, const Operations &operations,
                                    bool &oldDataAtStaging)
{
    if (!pathExists(live)) {
        if (auto moved = operations.move(staging, live); !moved)
            return std::unexpected(errnoText(moved.error()));
        return {};
    }
    // The exchange trades both paths in one step, leaving no moment without a live folder. Some
    // file systems do not support it; the two renames further down then do the work, with a short
    // gap between them.
    if (operations.exchange(staging, live)) {
        // The old data now sits at the staging path.
        auto kept = operations.move(staging, backup);
        if (kept)
            return {};
        // A second exchange undoes the first: the old data is live again, and the new copy is back
        // at staging for replace to remove.
        if (operations.exchange(staging, live))
            return std::unexpected(errnoText(kept.error()));
        oldDataAtStaging = true;
        return {};
    }
    if (auto aside = operations.move(live, backup); !aside)
        return std::unexpected(errnoText(aside.error()));
    if (auto moved = operations.move(staging, live); !moved) {
        // The old data goes back only while the live path is still free. If this move fails too,
        // the data stays under the backup name.
        if (!pathExists(live))
            (void)operations.move(backup, live);
        return std::unexpected(errnoText(moved.error()));
    }
    return {};
}

} // namespace

// excludedChildren applies to folders directly inside source: the recursive call does not pass it
// on, so a deeper folder of the same name is copied. Links and special files are skipped. The
// first failure ends the copy and leaves what was written so far, which replace clears away.
std::expected<void, QString> copyFilesAndFolders(const QString &source, const QString &destination,
                                                 const QStringList &excludedChildren)
{
    if (!QDir().mkpath(destination))
        return std::unexpected(
            QCoreApplication::translate("DataFolderSwap", "Could not create %1.").arg(destination));
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString target = QDir(destination).filePath(entry.fileName());
        if (entry.isDir()) {
            if (excludedChildren.contains(entry.fileName()))
                continue;
            if (auto copied = copyFilesAndFolders(entry.filePath(), target); !copied)
                return copied;
        } else if (entry.isFile()) {
            QFile file(entry.filePath());
            if (!file.copy(target))
                return std::unexpected(file.errorString());
        }
    }
    return {};
}

QString timeStamp(const QDateTime &time)
{
    return time.toString(u"yyyy-MM-dd HHmmss");
}

QString backupName(const QString &parentFolder, const QString &stamp)
{
    const QString base = QLatin1String(backupPrefix) + stamp + u')';
    QString name = base;
    // Counting starts at 2 because the plain name is the first: three backups with one stamp end
    // in no count, (2) and (3), which ageOf reads as 1, 2 and 3.
    for (int k = 2; pathExists(QDir(parentFolder).filePath(name)); ++k)
        name = base + QStringLiteral(" (%1)").arg(k);
    return name;
}

Operations systemOperations()
{
    const auto exchange = [](const QString &from, const QString &to) -> std::expected<void, int> {
        if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                        QFile::encodeName(to).constData(), RENAME_EXCHANGE) != 0)
            return std::unexpected(errno);
        return {};
    };
    const auto move = [](const QString &from, const QString &to) -> std::expected<void, int> {
        if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
            return std::unexpected(errno);
        return {};
    };
    return {exchange, move};
}

std::expected<void, QString> replace(const Request &request, const Operations &operations)
{
    const QString parent = QFileInfo(request.liveFolder).absolutePath();
    const QString backup = QDir(parent).filePath(backupName(parent, request.stamp));
    // Staging sits beside the live folder because a rename cannot cross file systems. The random
    // part keeps separate runs apart.
    const QString staging = QDir(parent).filePath(
        u".Mirvo import " + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());

    bool oldDataAtStaging = false;
    auto outcome = [&]() -> std::expected<void, QString> {
        if (!BackupImport::isValidDataFolder(request.backupFolder, request.limits))
            return std::unexpected(corruptBackupText());
        if (auto copied = copyFilesAndFolders(request.backupFolder, staging,
                                              foldersLeftAlone());
            !copied)
            return copied;
        // The copy is what goes live, so it is checked as well: the backup may have changed while
        // it was being copied.
        if (!BackupImport::isValidDataFolder(staging, request.limits))
            return std::unexpected(corruptBackupText());
        // This has to be read before the swap, since a successful swap leaves a live folder in
        // either case.
        const bool hadLiveData = pathExists(request.liveFolder);
        auto swapped = swapIn(staging, request.liveFolder, backup, operations, oldDataAtStaging);
        if (swapped && hadLiveData)
            carryOverFoldersLeftAlone(oldDataAtStaging ? staging : backup, request.liveFolder,
                                      operations);
        return swapped;
    }();
    // Old backups are deleted after a success alone, so a failed import costs none of them.
    if (outcome)
        pruneBackups(parent, QFileInfo(backup).fileName());
    // Clears a partial or refused copy after a failure. After a normal success the staging path is
    // already gone.
    if (!oldDataAtStaging && pathExists(staging))
        QDir(staging).removeRecursively();
    return outcome;
}

} // namespace DataFolderSwap
