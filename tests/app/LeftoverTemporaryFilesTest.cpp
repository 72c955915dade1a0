/*
 * Checks which entries the sweeps of leftover temporary files remove and which they leave. Each
 * sweep takes a folder and a time stamp and returns how many entries it removed. The tests lay out
 * files, folders and links under a temporary root, take the stamp from fileClockAfterNow(), and
 * may then change more entries. What was last changed before the stamp may go; what changed after
 * it, belongs to another user or does not fit the sweep has to stay.
 */
#include "FileClockTick.h"
#include "TestSupport.h"
#include "app/LeftoverTemporaryFiles.h"

#include <QtCore/QDateTime>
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
    // One link leads to a folder and the other to a file. Following the first while deleting would
    // take precious.txt with it.
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.filePath("mirvo-folder-archive-1")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("precious.txt"), folder.filePath("mirvo-voice-2")));

    // Taken after the links were made, so both are old enough to go and their age cannot be what
    // saves one of them.
    const FileChangeTime::Stamp launchedAt = fileClockAfterNow();
    // The count is 1 because the media sweep does not take the mirvo-voice- name, which belongs to
    // the other sweep.
    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(folder.path(), launchedAt), 1);
    EXPECT_EQ(LeftoverTemporaryFiles::sweepVoiceRecordings(folder.path(), launchedAt),
              0); // files only
    EXPECT_FALSE(QFileInfo(folder.filePath("mirvo-folder-archive-1")).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath("mirvo-voice-2")).isSymLink());
    EXPECT_EQ(bytesOf(elsewhere.filePath("precious.txt")), "keep");

    // A folder that cannot be read is left as it is.
    EXPECT_EQ(
        LeftoverTemporaryFiles::sweepMedia(root.filePath(QStringLiteral("missing")), launchedAt),
        0);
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

    // The two files match in name pattern and age, so the owner alone decides that one goes and
    // one stays.
    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(folder.path(), fileClockAfterNow()), 1);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("mirvo-shrink-out-mine.mp4")));
    EXPECT_EQ(bytesOf(folder.filePath("mirvo-shrink-out-theirs.mp4")), "theirs");
}

// However late the sweep runs, what this run made stays: a file, a folder this run wrote into,
// and an old file brought in with its old modification time (a copy or an unpacked archive).
TEST(LeftoverTemporaryFiles, NothingChangedSinceTheLaunchGoes)
{
    QTemporaryDir root;
    const QDir folder(root.path());
    // These four entries exist before the stamp. The two that are not touched again,
    // mirvo-shrink-old.mp4 and mirvo-folder-archive-old, make up the 2 that the media sweep must
    // return.
    writeBytes(folder.filePath("mirvo-shrink-old.mp4"), "old");
    ASSERT_TRUE(folder.mkpath("mirvo-folder-archive-old"));
    ASSERT_TRUE(folder.mkpath("mirvo-folder-archive-reused"));
    writeBytes(folder.filePath("mirvo-voice-old.m4a"), "old");
    const FileChangeTime::Stamp launchedAt = fileClockAfterNow();

    writeBytes(folder.filePath("mirvo-shrink-new.mp4"), "new");
    writeBytes(folder.filePath("mirvo-voice-new.m4a"), "new");
    // Adding a file changes the folder that holds it, so the old folder now counts as used by this
    // run.
    writeBytes(folder.filePath("mirvo-folder-archive-reused/Photos.zip"), "new");
    // A rename leaves the content and the modification time as they were, yet the file must count
    // as changed since the launch. That is why the voice sweep returns 0.
    ASSERT_TRUE(QFile::rename(folder.filePath("mirvo-voice-old.m4a"),
                              folder.filePath("mirvo-voice-moved.m4a")));
    QFile touched(folder.filePath("mirvo-pdf-src-backdated.pdf"));
    ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
    // The modification time now lies a year before the stamp, so a sweep that went by it would
    // delete this new file. The file system's own change time cannot be set back this way.
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addYears(-1),
                                    QFileDevice::FileModificationTime));
    touched.close();

    EXPECT_EQ(LeftoverTemporaryFiles::sweepMedia(folder.path(), launchedAt), 2);
    EXPECT_EQ(LeftoverTemporaryFiles::sweepVoiceRecordings(folder.path(), launchedAt), 0);
    // entryList sorts by name, so the expected list is in that order and not in the order of
    // creation.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"mirvo-folder-archive-reused", "mirvo-pdf-src-backdated.pdf",
                           "mirvo-shrink-new.mp4", "mirvo-voice-moved.m4a",
                           "mirvo-voice-new.m4a"}));
    EXPECT_EQ(bytesOf(folder.filePath("mirvo-folder-archive-reused/Photos.zip")), "new");
}
