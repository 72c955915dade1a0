#include "app/ApplicationFolders.h"

#include "platform/Logging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

AppDelegate::Folders standardApplicationFolders()
{
    const QString data =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Mirvo";
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QString dataForDisplay = data;
    const QString home = QDir::homePath();
    if (dataForDisplay.startsWith(home + u'/'))
        dataForDisplay = u'~' + dataForDisplay.mid(home.size());
    return {data, runtime + u"/Mirvo", dataForDisplay};
}

bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0)
        return false;
    const bool ours = S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
    if (!ours)
        qCWarning(lcLifecycle) << "private runtime folder refused: not a private folder of this user";
    return ours;
}
