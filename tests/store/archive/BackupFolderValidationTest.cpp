/*
 * Builds small data folders in a temporary directory and checks how BackupImport judges them
 * before an import. isValidDataFolder gives the yes or no, diagnose names the reason for a
 * refusal, and resolveDataFolder finds the data folder inside the one that was picked. The tests
 * go through file contents, size and depth limits, links and pipes, and the folder layouts a user
 * may pick.
 */
#include "ArchiveTestSupport.h"
#include "store/archive/BackupFolderValidation.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using BackupImport::Verdict;

namespace {

class BackupFolderValidationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString path(const QString &relative) const { return root.filePath(relative); }

    // Creates the folder along with its notes.json and returns the absolute path. Without a second
    // argument the notes are a valid, empty version 3 envelope.
    QString makeDataFolder(const QString &relative, const QByteArray &notes = validNotesJson)
    {
        writeArchiveTestFile(path(relative + "/notes.json"), notes);
        return path(relative);
    }

    QTemporaryDir root;
    BackupImport::Limits limits;
};

} // namespace

TEST_F(BackupFolderValidationTest, NotesAndPreferencesDecideValidityAndVerdict)
{
    struct Case
    {
        const char *name;
        QByteArray notes;
        // No value means that no preferences.json is written, which is still valid.
        std::optional<QByteArray> preferences;
        bool valid;
        Verdict verdict;
    };
    // The verdict is compared just for rows with valid set to false; in the valid rows it is a
    // filler.
    const Case cases[] = {
        {"current envelope", validNotesJson, std::nullopt, true, Verdict::damaged},
        {"preferences object", validNotesJson, QByteArray("{\"a\":1}"), true, Verdict::damaged},
        {"preferences array", validNotesJson, QByteArray("[]"), false, Verdict::damaged},
        {"legacy bare array", "[]", std::nullopt, true, Verdict::damaged},
        {"bare array of junk", "[1]", std::nullopt, false, Verdict::damaged},
        {"newer version", R"({"formatVersion":4,"notes":[]})", std::nullopt, false,
         Verdict::newerVersion},
        {"version zero", R"({"formatVersion":0,"notes":[]})", std::nullopt, false,
         Verdict::damaged},
        {"not json", "{", std::nullopt, false, Verdict::damaged},
    };
    for (const Case &c : cases) {
        // The case name doubles as folder name, so a preferences.json from one row can't affect
        // another.
        const QString folder = makeDataFolder(c.name, c.notes);
        if (c.preferences)
            writeArchiveTestFile(folder + "/preferences.json", *c.preferences);
        EXPECT_EQ(BackupImport::isValidDataFolder(folder, limits), c.valid) << c.name;
        if (!c.valid) {
            EXPECT_EQ(BackupImport::diagnose(folder, limits), c.verdict) << c.name;
        }
    }
}

TEST_F(BackupFolderValidationTest, LimitsPassAtTheLimitAndFailOneAbove)
{
    const QString folder = makeDataFolder("Mirvo");
    writeArchiveTestFile(folder + "/Attachments/one.bin", QByteArray(10, 'a'));
    writeArchiveTestFile(folder + "/Attachments/deep/two.bin", QByteArray(5, 'b'));
    const qint64 notesBytes = QByteArray(validNotesJson).size();
    // Every limit fits this folder exactly. The notes take 30 bytes and are the largest file, the
    // total is 30 + 10 + 5 = 45, there are three files, and Attachments/deep/two.bin lies three
    // levels down.
    const BackupImport::Limits exact{notesBytes, 10, notesBytes, notesBytes + 15, 3, 3};
    EXPECT_TRUE(BackupImport::isValidDataFolder(folder, exact));

    struct Tighter
    {
        const char *name;
        qint64 BackupImport::Limits::*field;
    };
    const Tighter tighter[] = {
        {"notes file", &BackupImport::Limits::maxNotesFileBytes},
        {"single file", &BackupImport::Limits::maxFileBytes},
        {"total", &BackupImport::Limits::maxTotalBytes},
        {"count", &BackupImport::Limits::maxFileCount},
        {"depth", &BackupImport::Limits::maxDepth},
    };
    for (const Tighter &t : tighter) {
        BackupImport::Limits limit = exact;
        // Lowers one limit by one and keeps the others exact, so the refusal can come from that
        // limit alone: the total, for example, becomes 44 against 45 bytes.
        limit.*t.field -= 1;
        EXPECT_FALSE(BackupImport::isValidDataFolder(folder, limit)) << t.name;
        EXPECT_EQ(BackupImport::diagnose(folder, limit), Verdict::tooLarge) << t.name;
    }
}

TEST_F(BackupFolderValidationTest, LinksAndSpecialFilesAreRefusedAsDamaged)
{
    const QString linked = makeDataFolder("linked");
    // The link points to a regular file in the same folder and is refused all the same.
    QFile::link(linked + "/notes.json", linked + "/again.json");
    const QString piped = makeDataFolder("piped");
    // Opening a pipe for reading normally blocks until a writer appears, so it has to be
    // recognised by its type and not by reading it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(piped + "/pipe").constData(), 0600), 0);

    for (const QString &folder : {linked, piped}) {
        EXPECT_FALSE(BackupImport::isValidDataFolder(folder, limits));
        EXPECT_EQ(BackupImport::diagnose(folder, limits), Verdict::damaged);
    }
}

TEST_F(BackupFolderValidationTest, ResolvesTheDataFolderOfAnUnzippedExport)
{
    const QString mirvo = makeDataFolder("Mirvo Data/Mirvo");
    writeArchiveTestFile(path("Mirvo Data/README.txt"), "read me");
    // Picking the unzipped outer folder leads to the data folder inside it, despite the README
    // beside it; picking the data folder itself returns it unchanged.
    EXPECT_EQ(BackupImport::resolveDataFolder(path("Mirvo Data"), limits), mirvo);
    EXPECT_EQ(BackupImport::resolveDataFolder(mirvo, limits), mirvo);

    // A single valid subfolder is accepted whatever its name.
    const QString single = makeDataFolder("Picked/Old copy");
    EXPECT_EQ(BackupImport::resolveDataFolder(path("Picked"), limits), single);

    // With two valid subfolders the choice is ambiguous, so nothing is returned.
    makeDataFolder("Picked/Another copy");
    EXPECT_EQ(BackupImport::resolveDataFolder(path("Picked"), limits), std::nullopt);

    // A folder holding just a zip contains no data folder. The verdict is notADataFolder, not
    // damaged, since there are no notes to be damaged.
    writeArchiveTestFile(path("Zipped/Mirvo Data 2026-03-01.zip"), "PK");
    EXPECT_EQ(BackupImport::resolveDataFolder(path("Zipped"), limits), std::nullopt);
    EXPECT_EQ(BackupImport::diagnose(path("Zipped"), limits), Verdict::notADataFolder);
}
