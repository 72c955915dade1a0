/*
 * Checks the helpers that write, copy and clean up files in the store's folder. Replacing a file
 * goes through a hidden staging file beside it, so the tests compare the folder's whole listing as
 * well as the bytes, and a forgotten staging file makes them fail. Failing calls must leave what
 * was there before.
 */
#include "TestSupport.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StoreFilesTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(StoreFilesTest, AtomicWriteReplacesAndLeavesNoStagingFile)
{
    writeBytes(path("notes.json"), "old");
    ASSERT_TRUE(StoreFiles::writeFileAtomically(path("notes.json"), "new"));
    EXPECT_EQ(bytesOf(path("notes.json")), "new");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"notes.json"});
}

TEST_F(StoreFilesTest, AtomicWriteFailsWhereNoFileCanBeMade)
{
    // A file where the folder should be stops even a root test run.
    writeBytes(path("blocker"), "a file");
    const auto written = StoreFiles::writeFileAtomically(path("blocker/notes.json"), "new");
    ASSERT_FALSE(written);
    // The failure comes back as an error value, and the file in the way is neither removed nor
    // replaced.
    EXPECT_EQ(written.error().code, StoreError::Code::WriteFailed);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"blocker"});
}

TEST_F(StoreFilesTest, OnlyStagingCopiesNamedAfterTheirFileGoAsLeftovers)
{
    const QString id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
    // Two forms count as staging copies: a dot, the file's name, a dot, an id and ".tmp"; or a
    // dot, the name, ".cloud-" and an id. Letter case does not matter, and the name may itself
    // contain dots.
    const QStringList leftovers{
        u"." + QStringLiteral("notes.json.") + id + u".tmp", u".n." + id.toLower() + u".TMP",
        u".a.b." + QStringLiteral("Cloud-") + id, u".n.cloud-" + id.toLower()};
    // These names each break one rule: an empty name, no name at all, no dot before the id, no
    // leading dot, an id one character short or long, a further suffix, no hyphen after "cloud",
    // an empty name again, a line break in the name, and a "G" in the id, which is not a hex
    // digit.
    const QStringList kept{u".." + id + u".tmp",
                           u"." + id + u".tmp",
                           u".n" + id + u".tmp",
                           QStringLiteral("notes.json.") + id + u".tmp",
                           u".n." + id.chopped(1) + u".tmp",
                           u".n." + id + u"0.tmp",
                           u".n." + id + u".tmp.bak",
                           u".n.cloud" + id,
                           u"..cloud-" + id,
                           u".n\nx.cloud-" + id,
                           u".n." + id.left(35) + u"G.tmp"};
    for (const QString &name : leftovers + kept)
        writeBytes(path(name), "bytes");
    // The call returns how many files it removed, here 4.
    EXPECT_EQ(StoreFiles::removeStagingLeftovers(dir.path()), leftovers.size());
    QStringList expected = kept;
    // Both lists are sorted the same way, so the order in which the folder is listed does not
    // matter.
    expected.sort();
    QStringList remaining = folderEntries(dir.path());
    remaining.sort();
    EXPECT_EQ(remaining, expected);
}

TEST_F(StoreFilesTest, RecoveryCopyReplacesTheDestinationThroughAHiddenStagingFile)
{
    writeBytes(path("notes.json"), "current");
    writeBytes(path("notes.recovery.json"), "older");
    ASSERT_TRUE(StoreFiles::writeRecoveryCopy(path("notes.json"), path("notes.recovery.json")));
    EXPECT_EQ(bytesOf(path("notes.recovery.json")), "current");
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"notes.json", "notes.recovery.json"}));

    // The folder "sub" does not exist yet, so the copy has to make it.
    ASSERT_TRUE(StoreFiles::copyFileReplacingAtomically(path("notes.json"), path("sub/copy")));
    EXPECT_EQ(bytesOf(path("sub/copy")), "current");
    EXPECT_EQ(folderEntries(path("sub")), QStringList{"copy"});
}

TEST_F(StoreFilesTest, RecoveryCopyOfAMissingSourceFailsAndKeepsTheDestination)
{
    writeBytes(path("notes.recovery.json"), "older");
    // The missing source must be noticed before the destination is touched, or the last good copy
    // would be lost.
    EXPECT_FALSE(StoreFiles::writeRecoveryCopy(path("missing.json"), path("notes.recovery.json")));
    EXPECT_EQ(bytesOf(path("notes.recovery.json")), "older");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"notes.recovery.json"});
}

TEST_F(StoreFilesTest, ItemTreeCopiesFoldersButNeverReplacesAFile)
{
    QDir().mkpath(path("src/inner"));
    writeBytes(path("src/inner/b.txt"), "bee");
    writeBytes(path("src/a.txt"), "source a");
    // The target exists and already has an a.txt, so the copy merges into it: inner/b.txt is added
    // and a.txt keeps its own bytes.
    QDir().mkpath(path("dst"));
    writeBytes(path("dst/a.txt"), "kept");

    ASSERT_TRUE(StoreFiles::copyItemTree(path("src"), path("dst")));
    EXPECT_EQ(bytesOf(path("dst/a.txt")), "kept");
    EXPECT_EQ(bytesOf(path("dst/inner/b.txt")), "bee");
    // A missing source counts as success and makes no target folder, so callers can copy a folder
    // that may not be there.
    EXPECT_TRUE(StoreFiles::copyItemTree(path("nothing"), path("dst2")));
    EXPECT_FALSE(QFileInfo::exists(path("dst2")));
}

} // namespace
