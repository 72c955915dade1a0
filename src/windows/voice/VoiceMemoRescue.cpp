/*
 * Moves a memo file into a private folder without replacing what is already there, and lists what
 * that folder holds; a move that fails returns none.
 */
#include "windows/voice/VoiceMemoRescue.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace VoiceMemoRescue {

std::optional<QString> keep(const QString &path, const QString &folder, const QString &name)
{
    if (folder.isEmpty() || !PrivateTemporaryRoot(folder).ensure())
        return std::nullopt;
    const QFileInfo wanted(name);
    QString target = QDir(folder).filePath(name);
    // exists() follows links, so isSymLink() is asked too: a dangling link also counts as taken. A
    // taken "Memo 14.07.09.m4a" becomes "Memo 14.07.09 (2).m4a", as only the last dot starts the
    // suffix.
    for (int copy = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++copy)
        target = QDir(folder).filePath(QStringLiteral("%1 (%2).%3")
                                           .arg(wanted.completeBaseName())
                                           .arg(copy)
                                           .arg(wanted.suffix()));
    // A rename where it can, else a copy and a removal.
    if (!QFile::rename(path, target))
        return std::nullopt;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QStringList waiting(const QString &folder)
{
    QStringList memos;
    // A folder that does not exist yet gives an empty list before ensure() is reached.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !PrivateTemporaryRoot(folder).ensure())
        return memos;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries)
        memos << entry.filePath();
    return memos;
}

} // namespace VoiceMemoRescue
