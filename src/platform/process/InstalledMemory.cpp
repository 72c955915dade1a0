#include "platform/process/InstalledMemory.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <unistd.h>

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
    const QStringList blocks =
        QDir(memoryFolder)
            .entryList({QStringLiteral("memory[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    return std::uint64_t(blocks.size()) * blockSize;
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
