#include "windows/export/ExportFolder.h"

#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool somethingExistsAt(const QString &path)
{
    // A dangling link holds the name too.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::expected<ExportFolder, QString> makeUniqueExportFolder(const QString &chosen,
                                                            const QString &base, int maximumNames)
{
    for (int n = 1; n <= maximumNames; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral(" (%1)").arg(n);
        const QString path = chosen + u'/' + name;
        if (somethingExistsAt(path))
            continue;
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            return ExportFolder{path, name};
        const int error = errno;
        // Made by someone else in between: the next name.
        if (somethingExistsAt(path))
            continue;
        return std::unexpected(systemError(error));
    }
    return std::unexpected(systemError(EEXIST));
}
