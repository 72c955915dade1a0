#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

// A folder shortcut's bookmark on this desktop: the folder's absolute path in UTF-8. It
// resolves only to a folder that is still at that path, so a folder moved or renamed since
// is unavailable until the shortcut is pointed at it again.
namespace FolderBookmark {

QByteArray make(const QString &folderPath);
// The folder's path; none when the bookmark is empty, not an absolute path or names no folder.
std::optional<QString> resolve(const QByteArray &bookmark);
// The name to show for a folder: a standard folder's (home, desktop, documents, downloads,
// music, movies, pictures) as the desktop names it, else its last path component ("/" for
// the root).
QString displayName(const QString &folderPath);

} // namespace FolderBookmark
