#include "ArchiveTestSupport.h"
#include "ZipTestSupport.h"
#include "store/archive/DataArchive.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

class DataArchiveTest : public ::testing::Test
{
protected:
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
    QString destination() const { return root.filePath("out/Mirvo Data 2026-03-01.zip"); }

    DataArchive::WriteRequest request() const
    {
        return {dataFolder(), destination(), QStringLiteral("read me"), {}};
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(DataArchiveTest, PacksReadmeAndDataFolderWithoutBackups)
{
    QDir().mkpath(root.filePath("out"));
    QFile::link(dataFolder() + "/notes.json", dataFolder() + "/link.json");

    ASSERT_TRUE(DataArchive::write(request()).has_value());

    const auto entries = readZipTestEntries(destination());
    EXPECT_EQ(entries.at("Mirvo Data/README.txt"), "read me");
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/notes.json"), validNotesJson);
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/.hidden"), "dot");
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/Attachments/a.png"), QByteArray(70000, 'x'));
    EXPECT_EQ(entries.at("Mirvo Data/Mirvo/Sub/Backups/kept.txt"), "nested");
    for (const auto &[name, bytes] : entries) {
        EXPECT_TRUE(name.startsWith("Mirvo Data/")) << name.toStdString();
        EXPECT_FALSE(name.startsWith("Mirvo Data/Mirvo/Backups")) << name.toStdString();
        EXPECT_FALSE(name.contains("link.json")) << name.toStdString();
        EXPECT_FALSE(name.contains("instance.lock")) << name.toStdString();
    }
}

TEST_F(DataArchiveTest, FailedWriteLeavesExistingDestinationUntouched)
{
    writeArchiveTestFile(destination(), "earlier export");
    auto failing = request();
    failing.beforeCommit = [this] {
        QFile::remove(dataFolder() + "/Attachments/a.png");
    };

    const auto written = DataArchive::write(failing);

    ASSERT_FALSE(written.has_value());
    EXPECT_FALSE(written.error().isEmpty());
    EXPECT_EQ(readArchiveTestFile(destination()), "earlier export");
    EXPECT_EQ(QDir(root.filePath("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Mirvo Data 2026-03-01.zip"});
}

TEST_F(DataArchiveTest, ReplacesExistingDestinationOnSuccess)
{
    writeArchiveTestFile(destination(), "earlier export");
    ASSERT_TRUE(DataArchive::write(request()).has_value());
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
    EXPECT_EQ(DataArchive::abbreviatedLocation("/home/adam/x", "/home/ada"), "/home/adam/x");

    const QStringList lines = DataArchive::readmeText("Mirvo", location, stamp).split(u'\n');
    ASSERT_EQ(lines.size(), 30);
    EXPECT_EQ(lines[0], QString::fromUtf8("Mirvo \u2014 Data Backup"));
    EXPECT_EQ(lines[1].size(), lines[0].size());
    EXPECT_EQ(lines[17], "       ~/.local/share/");
    EXPECT_EQ(lines[19], "4. Drag the \"Mirvo\" folder from this archive into that");
    EXPECT_EQ(lines[29], "Exported 2026-03-01 from Mirvo.");
}
