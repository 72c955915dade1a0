#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

QByteArray clipboardStagingRead(const QUrl &url)
{
    QFile file(url.toLocalFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(ClipboardFileStaging, StagesCopiesAndBytesPrivately)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const QString source = temporary.filePath(QStringLiteral("source"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("contents");
    file.close();

    const auto copy = ClipboardFileStaging::stageFileCopy(root, source, u"../Notes.txt");
    const auto bytes = ClipboardFileStaging::stageBytes(root, u"a.png", QByteArray("png"));
    ASSERT_TRUE(copy && bytes);
    EXPECT_EQ(clipboardStagingRead(*copy), QByteArray("contents"));
    EXPECT_EQ(clipboardStagingRead(*bytes), QByteArray("png"));
    // The name cannot lead out of its own fresh folder.
    EXPECT_EQ(copy->fileName(), QStringLiteral("Notes.txt"));
    EXPECT_TRUE(PrivateTemporaryRoot::isInside(copy->toLocalFile(),
                                               root.path() + QStringLiteral("/MirvoClipboard")));
    EXPECT_NE(QFileInfo(copy->toLocalFile()).path(), QFileInfo(bytes->toLocalFile()).path());
    EXPECT_EQ(QFile::permissions(copy->toLocalFile()) & (QFile::ReadOther | QFile::ReadGroup), 0);

    EXPECT_FALSE(ClipboardFileStaging::stageFileCopy(
        root, temporary.filePath(QStringLiteral("missing")), u"x"));
}

TEST(ClipboardFileStaging, StagingRemovesEntriesOlderThanTenMinutes)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const auto old = ClipboardFileStaging::stageBytes(root, u"old.txt", QByteArray("old"));
    const auto recent = ClipboardFileStaging::stageBytes(root, u"recent.txt", QByteArray("new"));
    ASSERT_TRUE(old && recent);
    const QString oldFolder = QFileInfo(old->toLocalFile()).path();
    const std::filesystem::path oldPath = QFile::encodeName(oldFolder).toStdString();
    std::filesystem::last_write_time(oldPath, std::filesystem::last_write_time(oldPath) -
                                                  std::chrono::seconds(601));

    ASSERT_TRUE(ClipboardFileStaging::stageBytes(root, u"next.txt", QByteArray("next")));

    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_TRUE(QFileInfo::exists(recent->toLocalFile()));
}
