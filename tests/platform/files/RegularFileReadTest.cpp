/*
 * Checks that reading a file whole under a size cap allocates by the file's size, refuses what
 * exceeds the cap, and turns away anything that is not a regular file.
 */
#include "platform/files/RegularFileRead.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The buffer follows the file, not the cap: a small file read under a gigabyte's cap keeps
// about its own size.
TEST(RegularFileRead, TheResultIsSizedFromTheFileNotFromTheCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'a'));
    file.close();

    const auto read = RegularFileRead::readRegularFile(path, qint64(1) << 30);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, QByteArray(1000, 'a'));
    // Leaves up to 4096 bytes of slack for rounding by the allocator; a buffer sized from the cap
    // would be far over it.
    EXPECT_LE(read->capacity(), 1000 + 4096);

    // The cap is inclusive: 1000 bytes fail under 999 and pass under 1000.
    EXPECT_EQ(RegularFileRead::readRegularFile(path, 999).error(), RegularFileRead::Failure::tooLarge);
    EXPECT_EQ(RegularFileRead::readRegularFile(path, 1000)->size(), 1000);
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(RegularFileRead::readRegularFile(empty, 10)->size(), 0);
}

TEST(RegularFileRead, APipeIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    // Nothing opens the pipe for writing, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(RegularFileRead::readRegularFile(path, 10).error(),
              RegularFileRead::Failure::notARegularFile);
}

} // namespace
