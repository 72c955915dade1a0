/*
 * Lists a folder through readdir(), treating a listing that breaks off as no listing.
 */
#include "platform/files/FolderEntries.h"

#include <QtCore/QFile>
#include <cerrno>
#include <dirent.h>

namespace FolderEntries {

std::optional<QStringList> names(const QString &folder)
{
    DIR *const dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return std::nullopt;
    QStringList entries;
    // readdir() returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared before each call.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.append(QFile::decodeName(name));
        errno = 0;
    }
    // Read before closedir(), which may change errno itself.
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete)
        return std::nullopt;
    return entries;
}

} // namespace FolderEntries
