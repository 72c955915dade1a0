/*
 * Exports a small data folder to a zip and reads the archive back to check what went in, what
 * stayed out and what is left on disk. DataArchive::write packs the live folder, while
 * writeFromSnapshot first copies it to a private staging root and falls back to the live folder
 * when that root is refused. The beforeCommit hook lets tests look at or change the files in the
 * middle of an export. The last test covers the plain text helpers for the file name, the
 * shortened location and the readme.
 */
#include "ArchiveTestSupport.h"
#include "ZipTestSupport.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/archive/DataArchive.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

class DataArchiveTest : public ::testing::Test
{
protected:
    // Holds one example of each thing the export must decide on: a hidden file, a nested
    // attachment, the top-level Backups folder that is left out, and a folder of the same name
    // deeper down that is kept.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        writeArchiveTestFile(dataFolder() + "/notes.json", validNotesJson);
        writeArchiveTestFile(dataFolder() + "/.hidden", "dot");
        writeArchiveTestFile(dataFolder() + "/Attachments/a.png", QByteArray(70000, 'x'));
        writeArchiveTestFile(dataFolder() + "/Backups/notes-old.json", "old");
        writeArchiveTestFile(dataFolder() + "/Sub/Backups/kept.txt", "nested");
    }

    QString dataFolder() const { return root.filePath("share/Mirvo"); }
    // SetUp does not create the out folder. Each test that exports makes it first, either with
    // mkpath or by writing an earlier export there.
    QString destination() const { return root.filePath("out/Mirvo Data 2026-03-01.zip"); }

    DataArchive::WriteRequest request() const
    {
        // No beforeCommit hook is set here; tests that need one assign it on their own copy.
        return {dataFolder(), destination(), QStringLiteral("read me"), {}};
    }

    QTemporaryDir root;
};

// Every item below `folder` with its permission bits, links not followed.
std::map<QString, mode_t> modesBelow(const QString &folder)
{
    std::map<QString, mode_t> modes;
    // Hidden and System are needed to list dot files and special files such as pipes or broken
    // links, which the default filter would pass over.
    QDirIterator items(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        const QString path = items.next();
        struct stat status = {};
        // lstat reports a link itself, not its target. The value keeps the file type bits along
        // with the permissions, so callers can test both at once.
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
            modes[QDir(folder).relativeFilePath(path)] = status.st_mode;
    }
    return modes;
}

} // namespace

TEST_F(DataArchiveTest, TheSnapshotIsPrivateWhileItIsPackedAndGoesAfterwards)
{
    QDir().mkpath(root.filePath("out"));
    const PrivateTemporaryRoot staging(root.filePath("cache/Mirvo/tmp"));
    // Opens the live notes file to group and others on purpose. The 0600 check below then shows
    // that the staged copy does not take over the source's permissions.
    QFile::setPermissions(dataFolder() + "/notes.json", QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadOther | QFile::WriteOther |
                                                            QFile::ReadGroup);
    std::map<QString, mode_t> staged;
    auto exporting = request();
    // The hook has to record the modes while the export is running, because the staged copy is
    // gone once writeFromSnapshot returns.
    exporting.beforeCommit = [&] {
        staged = modesBelow(staging.path());
        // Saved while the archive is written: not part of it.
        writeArchiveTestFile(dataFolder() + "/notes.json", "edited later");
    };

    ASSERT_TRUE(DataArchive::writeFromSnapshot(exporting, staging).has_value());

    // One folder holding the data folder's copy, without the backups the archive leaves out:
    // the data folder, notes.json, .hidden, Attachments, a.png, Sub, Sub/Backups, kept.txt.
    ASSERT_EQ(staged.size(), 9u);
    // The staged paths begin with the clone folder, which is the ninth item beside the eight
    // listed above. The Backups check includes the /Mirvo/ prefix so that Sub/Backups does not
    // trip it.
    for (const auto &[path, mode] : staged) {
        EXPECT_TRUE(path.startsWith("mirvo-export-clone-")) << path.toStdString();
        EXPECT_FALSE(path.contains("/Mirvo/Backups")) << path.toStdString();
        // Compares type and permissions together, so anything other than a folder with 0700 or a
        // regular file with 0600 fails, links included.
        EXPECT_EQ(mode, S_ISDIR(mode) ? (S_IFDIR | 0700) : (S_IFREG | 0600)) << path.toStdString();
    }
    const auto entries = readZipTestEntries(destination());
    // The hook has overwritten the live file by now, so the original text proves that the bytes
    // came from the snapshot.
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/notes.json"), validNotesJson);
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/Attachments/a.png"), QByteArray(70000, 'x'));
    EXPECT_FALSE(entries.contains("Mirvo Data/Mirvo/Backups/notes-old.json"));
    // Nothing may remain in staging, and the listing of the out folder includes hidden names, so a
    // leftover temporary file would show up there.
    EXPECT_TRUE(modesBelow(staging.path()).empty());
    EXPECT_EQ(QDir(root.filePath("out"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Mirvo Data 2026-03-01.zip"});
}

TEST_F(DataArchiveTest, WithoutAPrivateStagingFolderTheLiveFolderIsPacked)
{
    QDir().mkpath(root.filePath("out"));
    // A root open to others is refused.
    QDir().mkpath(root.filePath("shared"));
    // Gives the folder mode 0705, which lets others read and enter it. The export must still
    // succeed, just without staging anything there.
    QFile::setPermissions(root.filePath("shared"), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther);

    ASSERT_TRUE(
        DataArchive::writeFromSnapshot(request(), PrivateTemporaryRoot(root.filePath("shared")))
            .has_value());

    EXPECT_EQ(readZipTestEntries(destination()).at("Mirvo Data/Mirvo/notes.json"), validNotesJson);
    EXPECT_TRUE(QDir(root.filePath("shared")).isEmpty());
}

TEST_F(DataArchiveTest, PacksReadmeAndDataFolderWithoutBackups)
{
    QDir().mkpath(root.filePath("out"));
    // A link to a file that is itself exported; the link must not become an entry of its own.
    QFile::link(dataFolder() + "/notes.json", dataFolder() + "/link.json");

    ASSERT_TRUE(DataArchive::write(request()).has_value());

    const auto entries = readZipTestEntries(destination());
    EXPECT_EQ(entries.at("Mirvo Data/README.txt"), "read me");
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/notes.json"), validNotesJson);
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/.hidden"), "dot");
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/Attachments/a.png"), QByteArray(70000, 'x'));
    // The exclusion applies to Backups directly below the data folder, not to that name at any
    // depth.
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/Sub/Backups/kept.txt"), "nested");
    for (const auto &[name, bytes] : entries) {
        EXPECT_TRUE(name.startsWith("Mirvo Data/")) << name.toStdString();
        EXPECT_FALSE(name.startsWith("Mirvo Data/Mirvo/Backups")) << name.toStdString();
        EXPECT_FALSE(name.contains("link.json")) << name.toStdString();
        EXPECT_FALSE(name.contains("instance.lock")) << name.toStdString();
    }
}

// Note archives stay out of the export, from the snapshot and from a packed live folder alike.
TEST_F(DataArchiveTest, NoteArchivesStayOut)
{
    QDir().mkpath(root.filePath("out"));
    writeArchiveTestFile(dataFolder() + "/Archives/Archive 1.txt", "Mirvo Archive v1\n");
    writeArchiveTestFile(dataFolder() + "/Archives/Archive 1_files/a.png", "png");
    const PrivateTemporaryRoot staging(root.filePath("cache/Mirvo/tmp"));
    std::map<QString, mode_t> staged;
    auto exporting = request();
    exporting.beforeCommit = [&] { staged = modesBelow(staging.path()); };

    // The snapshot pass comes first and fills staged through the hook. The second pass packs the
    // live folder with a plain request and replaces the zip at the same destination, so each read
    // sees the archive of its own pass.
    for (const bool fromSnapshot : {true, false}) {
        ASSERT_TRUE((fromSnapshot ? DataArchive::writeFromSnapshot(exporting, staging)
                                  : DataArchive::write(request()))
                        .has_value());
        const auto entries = readZipTestEntries(destination());
        EXPECT_EQ(entries.at("Mirvo Data/Mirvo/notes.json"), validNotesJson);
        for (const auto &[name, bytes] : entries)
            EXPECT_FALSE(name.startsWith("Mirvo Data/Mirvo/Archives")) << name.toStdString();
    }
    // Without this check the loop below would pass on an empty map, for example if the hook had
    // not run or no snapshot had been made.
    ASSERT_FALSE(staged.empty());
    for (const auto &[path, mode] : staged)
        EXPECT_FALSE(path.contains("/Mirvo/Archives")) << path.toStdString();
}

TEST_F(DataArchiveTest, FailedWriteLeavesExistingDestinationUntouched)
{
    writeArchiveTestFile(destination(), "earlier export");
    auto failing = request();
    // Removes a source file after the export has begun but before it is committed, so the write
    // has to fail at a late stage and not at its first checks.
    failing.beforeCommit = [this] {
        QFile::remove(dataFolder() + "/Attachments/a.png");
    };

    const auto written = DataArchive::write(failing);

    ASSERT_FALSE(written.has_value());
    EXPECT_FALSE(written.error().isEmpty());
    EXPECT_EQ(readArchiveTestFile(destination()), "earlier export");
    // Together with the unchanged bytes above, this shows that the new archive is not built in
    // place and that no partial file, hidden or not, stays beside the old one.
    EXPECT_EQ(QDir(root.filePath("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Mirvo Data 2026-03-01.zip"});
}

TEST_F(DataArchiveTest, ReplacesExistingDestinationOnSuccess)
{
    writeArchiveTestFile(destination(), "earlier export");
    ASSERT_TRUE(DataArchive::write(request()).has_value());
    // The earlier content was not a zip, and the reader returns an empty map for a file it cannot
    // open, so finding the readme proves the replacement.
    EXPECT_TRUE(readZipTestEntries(destination()).contains("Mirvo Data/README.txt"));
}

TEST(DataArchiveText, NameStampAndReadme)
{
    const QString stamp = DataArchive::dateStamp(QDate(2026, 3, 1));
    EXPECT_EQ(stamp, "2026-03-01");
    EXPECT_EQ(DataArchive::proposedFileName(stamp), "Mirvo Data 2026-03-01.zip");

    const QString location =
        DataArchive::abbreviatedLocation("/home/ada/.local/share", "/home/ada");
    EXPECT_EQ(location, "~/.local/share");
    // "/home/ada" is a string prefix of "/home/adam/x" but not a parent folder. Matching by
    // characters alone would give "~m/x".
    EXPECT_EQ(DataArchive::abbreviatedLocation("/home/adam/x", "/home/ada"), "/home/adam/x");

    const QStringList lines = DataArchive::readmeText("Mirvo", location, stamp).split(u'\n');
    // The checks below go by line position, so adding or removing a line in the readme means
    // updating this count and the indexes.
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], QString::fromUtf8("Mirvo \u2014 Data Backup"));
    // The underline matches the title in QString units, 19 for this name. The dash counts as one
    // there, whereas a count of UTF-8 bytes would give 21.
    EXPECT_EQ(lines[1].size(), lines[0].size());
    // The location was already shortened before the call; the readme adds the indent and the
    // closing slash.
    EXPECT_EQ(lines[17], "       ~/.local/share/");
    EXPECT_EQ(lines[19], "4. Drag the \"Mirvo\" folder from this archive into that");
    EXPECT_EQ(lines[29], "Exported 2026-03-01 from Mirvo.");
}
