/*
 * Totals the archives lying directly in one folder, together with their companion folders. The
 * first pass adds up file sizes and gathers base names; the second looks for a folder beside the
 * archives for each gathered name and adds its whole tree.
 */
#include "store/notearchive/ArchiveStats.h"

#include "store/notearchive/ArchiveFolder.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

namespace {

qint64 archiveStatsFolderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        // The size of a link would be that of its target, which may lie outside the tree.
        if (entry.isFile() && !entry.isSymLink())
            bytes += entry.size();
    }
    return bytes;
}

} // namespace

ArchiveStats ArchiveStats::measure(const QString &folder)
{
    const QDir dir(folder);
    ArchiveStats stats;
    QSet<QString> names;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!ArchiveFolder::isArchiveFile(entry.absoluteFilePath()))
            continue;
        // Two archives with one base name count once, and their folder is measured once. Only the
        // last suffix goes: "a.b.txt" gives "a.b" and so the folder "a.b_files".
        names.insert(entry.completeBaseName());
        stats.bytes += entry.size();
    }
    for (const QString &name : std::as_const(names)) {
        const QFileInfo files(dir.filePath(name + QStringLiteral("_files")));
        if (files.isDir() && !files.isSymLink())
            stats.bytes += archiveStatsFolderBytes(files.absoluteFilePath());
    }
    stats.count = names.size();
    return stats;
}
