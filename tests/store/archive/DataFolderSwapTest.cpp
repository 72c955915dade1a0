/*
 * Replaces a live data folder with a backup on real directories under a temporary root. The
 * fixture lays out an old live folder and a valid backup before each test, then the test calls
 * DataFolderSwap::replace and judges it by listing the parent folder and reading files back.
 * Passing replacement rename operations steers the swap onto its two-rename fallback or into a
 * failure. The stamp in the request is fixed, so the name of the folder set aside can be
 * predicted.
 */
#include "ArchiveTestSupport.h"
#include "store/archive/DataFolderSwap.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DataFolderSwapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no swap runs on paths
        // below an invalid root.
        ASSERT_TRUE(root.isValid());
        writeArchiveTestFile(live() + "/notes.json", "old notes");
        writeArchiveTestFile(backup() + "/notes.json", validNotesJson);
        writeArchiveTestFile(backup() + "/Attachments/a.bin", "attachment");
    }

    QString live() const { return root.filePath("share/Mirvo"); }
    QString backup() const { return root.filePath("Downloads/Mirvo Data/Mirvo"); }
    QStringList shareEntries() const
    {
        // Hidden entries are listed too, so a working copy left behind under a dot name would fail
        // the comparisons. The name sort is what lets the tests compare whole lists.
        return QDir(root.filePath("share"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    DataFolderSwap::Request request(const QString &stamp = "2026-03-01 101500") const
    {
        return {live(), backup(), stamp, {}};
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(DataFolderSwapTest, SwapsInTheBackupAndKeepsTheOldDataBeside)
{
    EXPECT_EQ(DataFolderSwap::timeStamp(QDateTime(QDate(2026, 3, 1), QTime(10, 15, 0))),
              "2026-03-01 101500");

    ASSERT_TRUE(DataFolderSwap::replace(request()).has_value());

    EXPECT_EQ(readArchiveTestFile(live() + "/notes.json"), validNotesJson);
    EXPECT_EQ(readArchiveTestFile(live() + "/Attachments/a.bin"), "attachment");
    EXPECT_EQ(shareEntries(),
              (QStringList{"Mirvo", "Mirvo (backup before import 2026-03-01 101500)"}));
    EXPECT_EQ(readArchiveTestFile(
                  root.filePath("share/Mirvo (backup before import 2026-03-01 101500)/notes.json")),
              "old notes");
}

TEST_F(DataFolderSwapTest, TakenNamesGetACountAndFourImportsLeaveThree)
{
    // One backup serves every run, so a swap has to leave it in place. Three swaps with one stamp
    // give the plain name, then (2), then (3). The fourth swap adds a copy with a later stamp, and
    // the oldest, the one without a count, is gone from the list.
    for (int run = 0; run < 3; ++run)
        ASSERT_TRUE(DataFolderSwap::replace(request("2026-03-01 101500")).has_value());
    ASSERT_TRUE(DataFolderSwap::replace(request("2026-03-02 090000")).has_value());

    EXPECT_EQ(shareEntries(),
              (QStringList{"Mirvo", "Mirvo (backup before import 2026-03-01 101500) (2)",
                           "Mirvo (backup before import 2026-03-01 101500) (3)",
                           "Mirvo (backup before import 2026-03-02 090000)"}));
}

TEST_F(DataFolderSwapTest, MissingLiveFolderTakesTheBackupWithoutAPreImportCopy)
{
    QDir(live()).removeRecursively();
    ASSERT_TRUE(DataFolderSwap::replace(request()).has_value());
    EXPECT_EQ(shareEntries(), QStringList{"Mirvo"});
}

TEST_F(DataFolderSwapTest, FailedSwapRestoresTheOldFolder)
{
    const DataFolderSwap::Operations system = DataFolderSwap::systemOperations();
    int moves = 0;
    // No atomic exchange here, and the second rename, putting the copy in place, fails.
    const DataFolderSwap::Operations failing{
        [](const QString &, const QString &) -> std::expected<void, int> {
            return std::unexpected(EINVAL);
        },
        [&](const QString &from, const QString &to) -> std::expected<void, int> {
            // Moves after the second reach the real operation again, because putting the old
            // folder back takes a working rename.
            if (++moves == 2)
                return std::unexpected(EIO);
            return system.move(from, to);
        }};

    const auto replaced = DataFolderSwap::replace(request(), failing);

    ASSERT_FALSE(replaced.has_value());
    EXPECT_FALSE(replaced.error().isEmpty());
    EXPECT_EQ(readArchiveTestFile(live() + "/notes.json"), "old notes");
    // Neither the folder set aside nor the half-finished copy may stay beside the restored one.
    EXPECT_EQ(shareEntries(), QStringList{"Mirvo"});
}

// The live note archives stay in the data folder, whether the swap is one exchange or two
// renames, and a backup's own archives are not taken in.
TEST_F(DataFolderSwapTest, TheNoteArchivesStayWithTheDataFolder)
{
    const DataFolderSwap::Operations system = DataFolderSwap::systemOperations();
    const DataFolderSwap::Operations withoutExchange{
        [](const QString &, const QString &) -> std::expected<void, int> {
            return std::unexpected(EINVAL);
        },
        system.move};
    const QString kept = "share/Mirvo (backup before import 2026-03-01 101500)";
    // The first pass uses the system's operations, the second is forced onto two renames; both
    // must end in the same state.
    for (const auto &operations : {system, withoutExchange}) {
        writeArchiveTestFile(live() + "/Archives/Archive 1.txt", "Mirvo Archive v1\n");
        writeArchiveTestFile(backup() + "/Archives/Archive 0.txt", "from the backup");

        ASSERT_TRUE(DataFolderSwap::replace(request(), operations).has_value());

        EXPECT_EQ(readArchiveTestFile(live() + "/notes.json"), validNotesJson);
        EXPECT_EQ(QDir(live() + "/Archives").entryList(QDir::Files), QStringList{"Archive 1.txt"});
        // The archives are moved, not copied: the folder set aside keeps its old notes but no
        // Archives.
        EXPECT_FALSE(QFileInfo::exists(root.filePath(kept) + "/Archives"));
        EXPECT_EQ(readArchiveTestFile(root.filePath(kept) + "/notes.json"), "old notes");
        // Frees the name for the next pass. Otherwise that pass would set its folder aside as (2),
        // and the checks would read the leftovers of the first.
        QDir(root.filePath(kept)).removeRecursively();
        writeArchiveTestFile(live() + "/notes.json", "old notes");
    }
}

TEST_F(DataFolderSwapTest, InvalidBackupChangesNothing)
{
    // This is well-formed JSON, so the refusal has to come from a check of the content, not from
    // the parser.
    writeArchiveTestFile(backup() + "/notes.json", R"({"formatVersion":4,"notes":[]})");
    EXPECT_FALSE(DataFolderSwap::replace(request()).has_value());
    EXPECT_EQ(readArchiveTestFile(live() + "/notes.json"), "old notes");
    EXPECT_EQ(shareEntries(), QStringList{"Mirvo"});
}
