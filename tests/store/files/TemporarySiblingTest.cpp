/*
 * Exercises writing, copying and filling a file by way of a uniquely named hidden sibling next to
 * its destination, using real files in a temporary folder. The tests look at the returned result
 * first and then at the disk, because a refusal must leave old contents and the folder listing as
 * they were. An existing destination and a missing folder are each governed by an optional
 * argument, and both the defaults and the explicit choices are covered. Failures arrive as a
 * StoreError whose code or detail is checked.
 */
#include "TestSupport.h"
#include "store/files/TemporarySibling.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class TemporarySiblingTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // Every test gets its own empty directory, deleted with the fixture, so whole-folder listings
    // can be compared exactly.
    QTemporaryDir dir;
};

TEST_F(TemporarySiblingTest, SiblingsAreHiddenBesideTheDestinationAndNewEachTime)
{
    const auto first = temporarySiblingPath(path("new/report.pdf"));
    const auto second = temporarySiblingPath(path("new/report.pdf"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(path("new")).isDir()) << "the folder is made";
    EXPECT_EQ(QFileInfo(*first).absolutePath(), QFileInfo(path("new")).absoluteFilePath());
    // Fits a name such as .report.pdf.mirvo-, then an upper-case UUID in groups of 8, 4, 4, 4 and
    // 12 digits, then .tmp. The leading dot is what hides it.
    static const QRegularExpression form(
        QStringLiteral("^\\.report\\.pdf\\.mirvo-[0-9A-F]{8}-(?:[0-9A-F]{4}-){3}[0-9A-F]{12}"
                       "\\.tmp$"));
    EXPECT_TRUE(form.match(QFileInfo(*first).fileName()).hasMatch()) << first->toStdString();
    EXPECT_TRUE(folderEntries(path("new")).isEmpty()) << "only a name, no file";
}

TEST_F(TemporarySiblingTest, WritesMakeTheFolderAndNeverOverwrite)
{
    // The umask belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early. With 022, a new file's usual 0666 becomes 0644.
    const mode_t previous = ::umask(022);
    const auto written = writeFileThroughTemporarySibling("fresh", path("a/b/new.txt"));
    ::umask(previous);
    ASSERT_TRUE(written) << written.error().detail.toStdString();
    EXPECT_EQ(bytesOf(path("a/b/new.txt")), "fresh");
    EXPECT_EQ(folderEntries(path("a/b")), QStringList{"new.txt"});
    struct stat made{};
    ASSERT_EQ(::stat(QFile::encodeName(path("a/b/new.txt")).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0644u) << "as any new file of the user";

    writeBytes(path("kept.txt"), "old contents");
    // Without a third argument an existing destination is refused, and its bytes must survive.
    const auto refused = writeFileThroughTemporarySibling("new", path("kept.txt"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, StoreError::Code::ReplaceFailed);
    EXPECT_FALSE(refused.error().detail.isEmpty());
    EXPECT_EQ(bytesOf(path("kept.txt")), "old contents");

    ASSERT_TRUE(
        writeFileThroughTemporarySibling("new", path("kept.txt"), ExistingDestination::Replaced));
    EXPECT_EQ(bytesOf(path("kept.txt")), "new");
    EXPECT_EQ(folderEntries(dir.path()), (QStringList{"a", "kept.txt"})) << "no sibling is left";
}

TEST_F(TemporarySiblingTest, CopiesReplaceOrMoveIntoPlaceAndAMissingSourceMakesNothing)
{
    // The source is 3 × 1048576 + 3 = 3145731 bytes; the distinct ending would expose a copy that
    // lost its tail.
    writeBytes(path("source.bin"), QByteArray(3 << 20, 'x') + "end");
    writeBytes(path("out/there.bin"), "old");
    ASSERT_TRUE(copyFileThroughTemporarySibling(path("source.bin"), path("out/there.bin")));
    EXPECT_EQ(bytesOf(path("out/there.bin")), bytesOf(path("source.bin")));
    ASSERT_TRUE(copyFileThroughTemporarySibling(path("source.bin"), path("out/new.bin")));
    EXPECT_EQ(bytesOf(path("out/new.bin")), bytesOf(path("source.bin")));
    EXPECT_EQ(folderEntries(path("out")), (QStringList{"new.bin", "there.bin"}));

    const auto missing = copyFileThroughTemporarySibling(path("gone.bin"), path("later/x.bin"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, StoreError::Code::CopyFailed);
    EXPECT_FALSE(QFileInfo::exists(path("later")));
}

TEST_F(TemporarySiblingTest, AFolderThatCannotBeMadeFailsTheWrite)
{
    // A file where the folder should be stops even a root test run.
    writeBytes(path("blocker"), "a file");
    const auto written = writeFileThroughTemporarySibling("new", path("blocker/x.txt"));
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().detail.isEmpty());
    // The source is readable here, so the failure has to come from the destination's folder.
    const auto copied = copyFileThroughTemporarySibling(path("blocker"), path("blocker/y/x.txt"));
    EXPECT_FALSE(copied);
    EXPECT_EQ(bytesOf(path("blocker")), "a file");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"blocker"});
}

TEST_F(TemporarySiblingTest, AMissingFolderThatIsRefusedIsNotMade)
{
    const auto written = writeFileThroughTemporarySibling(
        "new", path("gone/x.txt"), ExistingDestination::Replaced, MissingFolder::Refused);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, StoreError::Code::WriteFailed);
    // The callback would report success, so a failed result with this flag still false shows that
    // the folder was refused before the callback ran.
    bool filled = false;
    const auto pdf = fillFileThroughTemporarySibling(
        path("gone/x.pdf"),
        [&](const QString &) -> StoreResult<void> {
            filled = true;
            return {};
        },
        ExistingDestination::Replaced, MissingFolder::Refused);
    EXPECT_FALSE(pdf);
    EXPECT_FALSE(filled) << "nothing is written without the folder";
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());
}

} // namespace
