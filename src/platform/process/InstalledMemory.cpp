#include "platform/process/InstalledMemory.h"

#include <QtCore/QFile>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isBlockName(const char *name)
{
    return strncasecmp(name, "memory", 6) == 0 && name[6] >= '0' && name[6] <= '9';
}

// Asked of the file system only where it does not say an entry's type as it lists it.
bool isFolderEntry(DIR &folder, const dirent &entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status = {};
    return fstatat(dirfd(&folder), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

namespace InstalledMemory {

std::uint64_t bytesFromMemoryBlocks(const QString &memoryFolder)
{
    QFile blockSizeFile(memoryFolder + u"/block_size_bytes");
    if (!blockSizeFile.open(QIODevice::ReadOnly))
        return 0;
    bool parsed = false;
    // The kernel writes the size in hexadecimal without a prefix.
    const std::uint64_t blockSize = blockSizeFile.readAll().trimmed().toULongLong(&parsed, 16);
    if (!parsed || blockSize == 0)
        return 0;
    // The blocks are the folders "memoryN", a few hundred of them: counted straight off the
    // directory, since a sorted list of their names and file infos was a cost of every launch.
    DIR *folder = opendir(QFile::encodeName(memoryFolder).constData());
    if (!folder)
        return 0;
    std::uint64_t blocks = 0;
    while (const dirent *entry = readdir(folder)) {
        if (isBlockName(entry->d_name) && isFolderEntry(*folder, *entry))
            ++blocks;
    }
    closedir(folder);
    return blocks * blockSize;
}

std::uint64_t bytes()
{
    if (const std::uint64_t fromBlocks =
            bytesFromMemoryBlocks(QStringLiteral("/sys/devices/system/memory")))
        return fromBlocks;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return std::uint64_t(pages) * std::uint64_t(pageSize);
}

double gibibytes()
{
    return double(bytes()) / double(1ULL << 30);
}

} // namespace InstalledMemory
