#include "platform/process/InstalledMemory.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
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
    // The blocks are "memoryN"; compared by hand, as a name filter is an expression to compile.
    const QStringList entries = QDir(memoryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const auto isBlock = [](const QString &name) {
        return name.size() > 6 && name.startsWith(u"memory", Qt::CaseInsensitive) &&
               name[6] >= u'0' && name[6] <= u'9';
    };
    return std::uint64_t(std::ranges::count_if(entries, isBlock)) * blockSize;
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
