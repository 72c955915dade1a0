#include "TestSupport.h"
#include "app/LeftoverTemporaryFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(LeftoverTemporaryFiles, ALinkNamedLikeALeftoverGoesAsALinkAndItsTargetStays)
{
    QTemporaryDir root;
    const QDir folder(root.filePath(QStringLiteral("runtime")));
    const QDir elsewhere(root.filePath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(folder.mkpath(".") && elsewhere.mkpath("."));
    writeBytes(elsewhere.filePath("precious.txt"), "keep");
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.filePath("mirvo-folder-archive-1")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("precious.txt"), folder.filePath("mirvo-voice-2")));

    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(folder.path()), 1);
    EXPECT_EQ(LeftoverTemporaryFiles::sweepVoiceRecordings(folder.path()), 0); // files only
    EXPECT_FALSE(QFileInfo(folder.filePath("mirvo-folder-archive-1")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("mirvo-voice-2")).isSymLink());
    EXPECT_EQ(bytesOf(elsewhere.filePath("precious.txt")), "keep");

    // A folder that cannot be read is left as it is.
    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(root.filePath(QStringLiteral("missing"))), 0);
}

TEST(LeftoverTemporaryFiles, OnlyTheUsersOwnEntriesGo)
{
    QTemporaryDir root;
    const QDir folder(root.path());
    writeBytes(folder.filePath("mirvo-shrink-out-mine.mp4"), "mine");
    writeBytes(folder.filePath("mirvo-shrink-out-theirs.mp4"), "theirs");
    // Handing a file to another user takes the superuser; elsewhere there is nothing to show.
    if (::chown(QFile::encodeName(folder.filePath("mirvo-shrink-out-theirs.mp4")).constData(),
                65534, 65534) != 0)
        GTEST_SKIP() << "files cannot be given to another user here";

    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(folder.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("mirvo-shrink-out-mine.mp4")));
    EXPECT_EQ(bytesOf(folder.filePath("mirvo-shrink-out-theirs.mp4")), "theirs");
}
