/*
 * Picks a free name beside a damaged file and renames the file to it, leaving its bytes untouched.
 */
#include "platform/files/FileQuarantine.h"

#include "model/values/Identifier.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cstdio>

namespace FileQuarantine {

QString uniquePath(const QString &candidate)
{
    // exists() follows links and is false for a dangling one, so links are tested separately to
    // count their names as taken.
    const auto taken = [](const QString &path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    if (!taken(candidate))
        return candidate;
    // With "a" and "a-2" taken, the result is "a-3".
    for (int n = 2; n <= 1000; ++n) {
        const QString numbered = candidate + u'-' + QString::number(n);
        if (!taken(numbered))
            return numbered;
    }
    // Used without another look at the disk, relying on the identifier being unique.
    return candidate + u'-' + Identifier::text(Identifier::make());
}

std::optional<QString> moveAside(const QString &path, qint64 unixSeconds)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const QString target =
        uniquePath(path + QStringLiteral(".corrupt-") + QString::number(unixSeconds));
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) !=
        0)
        return std::nullopt;
    return target;
}

} // namespace FileQuarantine
