#include "platform/process/InstalledMemory.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A sysfs-like memory folder: the block size as the kernel writes it, the blocks, and the
// neighbours that are not blocks.
QString makeMemoryFolder(const QTemporaryDir &root, const QByteArray &blockSize, int blocks)
{
    const QString folder = root.filePath(QStringLiteral("memory"));
    QDir().mkpath(folder + u"/power");
    for (int index = 0; index < blocks; ++index)
        QDir().mkpath(folder + u"/memory" + QString::number(index * 3));
    QFile sizeFile(folder + u"/block_size_bytes");
    if (sizeFile.open(QIODevice::WriteOnly))
        sizeFile.write(blockSize);
    QFile autoOnline(folder + u"/auto_online_blocks");
    if (autoOnline.open(QIODevice::WriteOnly))
        autoOnline.write("online\n");
    return folder;
}

} // namespace

TEST(InstalledMemoryTest, BlocksAddUpToTheInstalledMemory)
{
    struct Case
    {
        QByteArray blockSize;
        int blocks;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"8000000\n", 64, 8ULL << 30},  // 128 MiB blocks: exactly 8 GiB, not the usable part
        {"80000000\n", 8, 16ULL << 30}, // 2 GiB blocks
        {"8000000\n", 0, 0},            // no blocks listed
        {"not hex\n", 64, 0},
        {"0\n", 64, 0},
    };
    for (const Case &c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        EXPECT_EQ(
            InstalledMemory::bytesFromMemoryBlocks(makeMemoryFolder(root, c.blockSize, c.blocks)),
            c.expected)
            << c.blockSize.constData() << " x " << c.blocks;
    }
}

TEST(InstalledMemoryTest, AMissingFolderCountsNothingAndTheMachineStillReadsSomeMemory)
{
    EXPECT_EQ(InstalledMemory::bytesFromMemoryBlocks(QStringLiteral("/nonexistent/memory")), 0U);
    EXPECT_GT(InstalledMemory::bytes(), 0U);
}
