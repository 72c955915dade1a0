/*
 * Finds a free name in a chosen folder and makes the export's own folder under it, leaving mkdir
 * to settle who gets a name that others want too.
 */
#include "windows/export/ExportFolder.h"

#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString numberedExportName(const QString &base, int n, QStringView suffix)
{
    if (n <= 1)
        return base + suffix;
    return base + QStringLiteral(" (") + QString::number(n) + u')' + suffix;
}

bool exportNameIsTaken(const QString &path)
{
    // lstat looks at a link itself, not its target. Any error of lstat reads as a free name, and
    // mkdir then reports the real cause.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

std::expected<ExportFolder, QString> makeUniqueExportFolder(const QString &chosen,
                                                            const QString &base, int maximumNames)
{
    for (int n = 1; n <= maximumNames; ++n) {
        const QString name = numberedExportName(base, n);
        const QString path = chosen + u'/' + name;
        if (exportNameIsTaken(path))
            continue;
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            return ExportFolder{path, name};
        // Saved at once, since the lstat in the next check may overwrite errno.
        const int error = errno;
        // Made by someone else in between: the next name.
        if (exportNameIsTaken(path))
            continue;
        return std::unexpected(systemError(error));
    }
    // Also reached without any attempt when maximumNames is below 1.
    return std::unexpected(systemError(EEXIST));
}
