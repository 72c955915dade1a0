#include "sync/SyncEngine.h"

#include "store/NoteStore.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder 0700; false when something else, or a folder open to others, stands there.
bool ensurePrivateFolder(const QString &path)
{
    const QFileInfo existing(path);
    if (existing.isSymLink())
        return false;
    if (!existing.exists()) {
        if (!QDir().mkpath(path))
            return false;
        QFile::setPermissions(path, privateFolder);
    }
    const QFileInfo made(path);
    return made.isDir() && !made.isSymLink() && made.ownerId() == ::getuid() &&
           (made.permissions() & ~(privateFolder | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser | QFileDevice::ExeUser)) == 0;
}

// A folder that cannot be made is found out by the transfer when it writes there.
QString makeFolderIn(const QString &root, const QString &prefix)
{
    const QString path = QDir::cleanPath(
        QDir(root).filePath(prefix + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (ensurePrivateFolder(root))
        ensurePrivateFolder(path);
    return path;
}

// What a transfer leaves in a staging root: its folder ("fetch-" or "push-" and a UUID) and
// rich-text files. Anything else there is not ours to delete.
bool isStagedEntry(const QFileInfo &entry)
{
    const QString suffix = entry.suffix().toLower();
    if (suffix == u"rtf" || suffix == u"rtfd")
        return true;
    const QString name = entry.fileName();
    return entry.isDir() && !entry.isSymLink() &&
           (name.startsWith(u"fetch-") || name.startsWith(u"push-"));
}

} // namespace

QString SyncEngine::makeStagingDirectory(const QString &prefix)
{
    const QString path = makeFolderIn(m_services.stagingRoot, prefix);
    m_activeStagingDirs.insert(path);
    return path;
}

QString SyncEngine::pushStagingRoot() const
{
    return m_services.store->paths().syncStaging;
}

QString SyncEngine::makePushStagingDirectory()
{
    const QString path = makeFolderIn(pushStagingRoot(), QStringLiteral("push-"));
    m_activeStagingDirs.insert(path);
    return path;
}

void SyncEngine::removeStagingDirectory(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    m_activeStagingDirs.remove(clean);
    // A push of many notes leaves as many files: removing them is no work for the main thread.
    // Whatever a failure leaves, the next start sweeps away.
    (void)QtConcurrent::run([clean] { QDir(clean).removeRecursively(); });
}

void SyncEngine::sweepStagingRoot(const QString &rootPath)
{
    // Only our own private root: other programs' temporary files are not ours to delete.
    if (!QFileInfo::exists(rootPath) || !ensurePrivateFolder(rootPath))
        return;
    QDir root(rootPath);
    const QFileInfoList entries =
        root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = QDir::cleanPath(entry.filePath());
        if (m_activeStagingDirs.contains(path) || !isStagedEntry(entry))
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}
