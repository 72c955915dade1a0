/*
 * Chooses, creates and checks the folder for temporary files, and makes files and folders that
 * only this user can open. The two factories only work out a path and touch nothing on disk;
 * ensure() creates the folder and verifies its owner and mode. createFolder() calls ensure() first
 * each time, whereas createExclusiveFile() takes any path and relies on the exclusive open alone.
 * Errors come back as a TemporaryFilesError, whose describe() gives the text to show.
 */
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads errno, so it must directly follow the call that failed.
static std::unexpected<TemporaryFilesError> systemFailure()
{
    return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::SystemError, errno});
}

QString TemporaryFilesError::describe() const
{
    switch (kind) {
    case Kind::NotPrivate:
        return QCoreApplication::translate(
            "PrivateTemporaryRoot", "The temporary folder is not a private folder of this user.");
    case Kind::AlreadyExists:
        return QCoreApplication::translate("PrivateTemporaryRoot",
                                           "A temporary file of that name already exists.");
    case Kind::SystemError:
        break;
    }
    // Only a system error gets here; the other kinds have returned their own translated text.
    return QString::fromLocal8Bit(std::strerror(systemError));
}

PrivateTemporaryRoot::PrivateTemporaryRoot(QString path) : m_path(std::move(path)) {}

PrivateTemporaryRoot PrivateTemporaryRoot::forCurrentUser()
{
    // Read directly: Qt's runtime location invents a folder in /tmp when the variable is unset.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path would depend on the working directory, so it is treated as if the variable
    // were unset.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return PrivateTemporaryRoot(runtime + u"/Mirvo");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        return PrivateTemporaryRoot(cache + u"/Mirvo");
    // No home folder: a per-user name in the shared temporary folder, which ensure() checks.
    return PrivateTemporaryRoot(QDir::tempPath() + u"/Mirvo-" + QString::number(::geteuid()));
}

PrivateTemporaryRoot PrivateTemporaryRoot::forLargeFiles()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        return PrivateTemporaryRoot(cache + u"/Mirvo/tmp");
    // The suffix keeps this apart from the folder of forCurrentUser(): user 1000 gets
    // "Mirvo-1000-tmp" here and "Mirvo-1000" there.
    return PrivateTemporaryRoot(QDir::tempPath() + u"/Mirvo-" + QString::number(::geteuid()) +
                                u"-tmp");
}

std::expected<void, TemporaryFilesError> PrivateTemporaryRoot::ensure() const
{
    const QByteArray native = QFile::encodeName(m_path);
    // Only the parents are made here, with default permissions. The last folder is left to mkdir()
    // below, so that it is 0700 from its first moment.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return systemFailure();
    // A folder that already exists is the usual case after the first use. Whatever stands there
    // has to pass the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return systemFailure();
    // Checked through a descriptor that refuses symlinks, so the folder checked is the one used.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A symlink or a plain file at the path ends in one of these errors; that makes the folder
        // unsuitable rather than being a failure of the system.
        if (errno == ELOOP || errno == ENOTDIR)
            return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::NotPrivate, 0});
        return systemFailure();
    }
    struct stat info = {};
    const int statResult = ::fstat(fd, &info);
    ::close(fd);
    if (statResult != 0)
        return systemFailure();
    // The mask 077 picks the permissions of group and others: 0700 leaves 0 and passes, 0750
    // leaves 050 and is refused. A wrong mode is reported, not repaired.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::NotPrivate, 0});
    return {};
}

std::expected<QString, TemporaryFilesError>
PrivateTemporaryRoot::createFolder(const QString &prefix) const
{
    if (auto ready = ensure(); !ready)
        return std::unexpected(ready.error());
    // mkdtemp() replaces the six X characters in this buffer, so the same array holds the final
    // name afterwards. The template must end with them.
    QByteArray name = QFile::encodeName(m_path + u'/' + prefix + u"-XXXXXX");
    // mkdtemp makes the folder 0700 under a name nobody else can have taken.
    if (!::mkdtemp(name.data()))
        return systemFailure();
    return QFile::decodeName(name);
}

bool PrivateTemporaryRoot::contains(const QString &path) const
{
    return isInside(path, m_path);
}

std::expected<std::unique_ptr<QFile>, TemporaryFilesError>
PrivateTemporaryRoot::createExclusiveFile(const QString &path, FileAccess access)
{
    const QByteArray native = QFile::encodeName(path);
    const bool readable = access == FileAccess::readWrite;
    // O_CREAT with O_EXCL tests and creates in one step, so nothing can be put at the path in
    // between. The mode applies from creation, so no later chmod is needed.
    const int fd = ::open(native.constData(),
                          (readable ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return std::unexpected(
                TemporaryFilesError{TemporaryFilesError::Kind::AlreadyExists, EEXIST});
        return systemFailure();
    }
    auto file = std::make_unique<QFile>(path);
    // AutoCloseHandle hands the descriptor to the QFile, which closes it from then on. When open()
    // fails the descriptor is still ours and is closed here.
    if (!file->open(fd, readable ? QIODevice::ReadWrite : QIODevice::WriteOnly,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // QFile gives no errno for this, so EIO is used in its place.
        return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::SystemError, EIO});
    }
    return file;
}

bool PrivateTemporaryRoot::isInside(const QString &path, const QString &root)
{
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist. Without this test an empty root
    // would become "/" below and match every absolute path.
    if (canonicalPath.isEmpty() || canonicalRoot.isEmpty())
        return false;
    // The closing slash stops "/run/Mirvo-other/file" from counting as inside "/run/Mirvo", and
    // keeps the root from being inside itself. A root of "/" already has its slash and is left as
    // it is.
    const QString prefix = canonicalRoot.endsWith(u'/') ? canonicalRoot : canonicalRoot + u'/';
    return canonicalPath.startsWith(prefix);
}
