/*
 * Turns a folder path into bytes that can be stored, turns those bytes back into a path if the
 * folder is still there, and picks a name to show. Paths are made absolute and cleaned as text, so
 * symbolic links stay as written.
 */
#include "platform/desktop/FolderBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace FolderBookmark {

QByteArray make(const QString &folderPath)
{
    // "/data/a/../b/" becomes "/data/b"; a relative path is resolved against the current
    // directory.
    return QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()).toUtf8();
}

std::optional<QString> resolve(const QByteArray &bookmark)
{
    // No file path can contain a NUL byte, so such a bookmark is refused before the disk is asked.
    if (bookmark.isEmpty() || bookmark.contains('\0'))
        return std::nullopt;
    const QString path = QString::fromUtf8(bookmark);
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
        return std::nullopt;
    return QDir::cleanPath(path);
}

QString displayName(const QString &folderPath)
{
    // Cleaned in the same way as the standard folders below, so that comparing strings is enough.
    const QString path = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    // The home folder first: where a standard folder is set to it, it still shows as home.
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation,
          QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation,
          QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation,
          QStandardPaths::PicturesLocation}) {
        const QString standard = QStandardPaths::writableLocation(location);
        if (!standard.isEmpty() && QDir::cleanPath(standard) == path)
            return QStandardPaths::displayName(location);
    }
    // The cleaned path has no trailing slash, so the name is empty only for the root.
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QStringLiteral("/") : name;
}

} // namespace FolderBookmark
