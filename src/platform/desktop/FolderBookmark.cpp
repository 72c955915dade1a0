#include "platform/desktop/FolderBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace FolderBookmark {

QByteArray make(const QString &folderPath)
{
    return QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()).toUtf8();
}

std::optional<QString> resolve(const QByteArray &bookmark)
{
    if (bookmark.isEmpty() || bookmark.contains('\0'))
        return std::nullopt;
    const QString path = QString::fromUtf8(bookmark);
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
        return std::nullopt;
    return QDir::cleanPath(path);
}

QString displayName(const QString &folderPath)
{
    const QString name = QFileInfo(QDir::cleanPath(folderPath)).fileName();
    return name.isEmpty() ? QStringLiteral("/") : name;
}

} // namespace FolderBookmark
