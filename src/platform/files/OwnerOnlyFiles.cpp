#include "platform/files/OwnerOnlyFiles.h"

#include <QtCore/QFile>
#include <ftw.h>
#include <sys/stat.h>

namespace {

constexpr mode_t othersAccess = S_IRWXG | S_IRWXO;
constexpr int openFolderLimit = 16;

int closeEntry(const char *path, const struct stat *info, int type, FTW *)
{
    // A link's own mode means nothing, and what it points at need not be ours.
    if (type != FTW_SL && (info->st_mode & othersAccess))
        ::chmod(path, info->st_mode & 07777 & ~othersAccess);
    return 0;
}

} // namespace

namespace OwnerOnlyFiles {

void forNewFiles()
{
    ::umask(othersAccess);
}

bool closeFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info = {};
    if (folder.isEmpty() || ::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        !(info.st_mode & othersAccess))
        return false;
    // Depth first, so the folder itself is closed last: a walk cut short is tried again.
    ::nftw(path.constData(), closeEntry, openFolderLimit, FTW_PHYS | FTW_DEPTH);
    return true;
}

} // namespace OwnerOnlyFiles
