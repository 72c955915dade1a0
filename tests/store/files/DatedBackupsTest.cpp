/*
 * Covers dated backup copies, named as a prefix, a UTC stamp to the second and an extension.
 * Writing a backup also prunes older ones with the same prefix down to a limit, so the tests lay
 * out old files first, write once and compare the folder's listing. Stamps are passed in as text,
 * which keeps the results free of the clock.
 */
#include "TestSupport.h"
#include "store/files/DatedBackups.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hidden files are listed too, so a staging file left behind would show up in the comparisons.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class DatedBackupsTest : public ::testing::Test
{
protected:
    // Several tests put old backups straight into this folder, so it has to exist before they
    // start.
    void SetUp() override { QDir().mkpath(backups()); }
    QString backups() const { return dir.filePath("Backups"); }
    QString source() const { return dir.filePath("notes.json"); }
    QString backup(const QString &name) const { return backups() + u'/' + name; }
    QTemporaryDir dir;
};

TEST(DatedBackupStamp, IsUtcAndParsesBack)
{
    // The moment is two hours ahead of UTC, so 23:59:58 must be stamped as 21:59:58 on the same
    // day.
    const QDateTime moment(QDate(2024, 3, 9), QTime(23, 59, 58), Qt::OffsetFromUTC, 2 * 3600);
    EXPECT_EQ(DatedBackups::stamp(moment), "20240309-215958");
    EXPECT_EQ(DatedBackups::parseStamp(u"20240309-215958"), moment.toUTC());
    // In turn: no hyphen, the right length with the hyphen one place early, month 13, and a letter
    // among the digits.
    for (const char *bad :
         {"20240309215958", "2024039-2159580", "20241309-215958", "2024030a-215958"})
        EXPECT_EQ(DatedBackups::parseStamp(QString::fromLatin1(bad)), std::nullopt) << bad;
    // The name begins with "prefs-", but what follows is not a bare stamp, so it does not count as
    // a backup of that prefix. Pruning by prefix depends on this.
    EXPECT_EQ(
        DatedBackups::stampOfName(u"prefs-precloud-folderdelete-20240309-215958.json", u"prefs"),
        std::nullopt);
    EXPECT_TRUE(DatedBackups::stampOfName(u"prefs-precloud-folderdelete-20240309-215958.json",
                                          u"prefs-precloud-folderdelete"));
}

TEST_F(DatedBackupsTest, SmallOrMissingFilesAreNotBackedUp)
{
    // The source does not exist yet, and the call must simply do nothing.
    DatedBackups::write(source(), backups(), "notes", "20240101-000000", 10);
    // The size limit is tested on both sides: 200 bytes are still too few, 201 are enough.
    writeBytes(source(), QByteArray(200, 'x'));
    DatedBackups::write(source(), backups(), "notes", "20240101-000001", 10);
    EXPECT_TRUE(namesIn(backups()).isEmpty());
    writeBytes(source(), QByteArray(201, 'x'));
    DatedBackups::write(source(), backups(), "notes", "20240101-000002", 10);
    EXPECT_EQ(namesIn(backups()), QStringList{"notes-20240101-000002.json"});
}

TEST_F(DatedBackupsTest, TwelveBackupsLeaveTheNewestTenCountingTheNewOne)
{
    // Stamps 000000 to 000011. With the new backup there are 13, so keeping ten removes seconds
    // 00, 01 and 02 and leaves 03 to 11 beside the new one.
    for (int i = 0; i < 12; ++i)
        writeBytes(backup(QStringLiteral("notes-20240101-0000%1.json").arg(i, 2, 10, QChar(u'0'))),
                   "old");
    // It has the prefix but no stamp, so it neither counts towards the ten nor gets removed.
    writeBytes(backup("notes-unstamped.json"), "not ours to prune");
    writeBytes(source(), QByteArray(300, 'n'));
    DatedBackups::write(source(), backups(), "notes", "20240102-000000", 10);

    QStringList expected{"notes-20240102-000000.json", "notes-unstamped.json"};
    for (int i = 3; i < 12; ++i)
        expected.append(QStringLiteral("notes-20240101-0000%1.json").arg(i, 2, 10, QChar(u'0')));
    expected.sort();
    EXPECT_EQ(namesIn(backups()), expected);
}

TEST_F(DatedBackupsTest, SameSecondTakesOneBackupButStillPrunes)
{
    writeBytes(source(), QByteArray(300, 'a'));
    DatedBackups::write(source(), backups(), "notes", "20240101-000000", 10);
    writeBytes(source(), QByteArray(300, 'b'));
    // Ten older backups plus the one from the first write make eleven, one over the limit.
    for (int i = 1; i <= 10; ++i)
        writeBytes(backup(QStringLiteral("notes-20230101-0000%1.json").arg(i, 2, 10, QChar(u'0'))),
                   "old");
    // The stamp is already taken, so the first content stays and no second file appears. Pruning
    // still runs and removes the oldest, 20230101-000001.
    DatedBackups::write(source(), backups(), "notes", "20240101-000000", 10);
    QFile kept(backup("notes-20240101-000000.json"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(300, 'a'));
    EXPECT_EQ(namesIn(backups()).size(), 10);
    EXPECT_FALSE(QFile::exists(backup("notes-20230101-000001.json")));
}

TEST_F(DatedBackupsTest, EachPrefixIsPrunedOnItsOwn)
{
    // These are from 2020, older than the "prefs" files, so they would be the first to go if the
    // shorter prefix matched them.
    for (int i = 0; i < 5; ++i)
        writeBytes(
            backup(QStringLiteral("prefs-precloud-folderdelete-20200101-00000%1.json").arg(i)),
            "fd");
    for (int i = 0; i < 12; ++i)
        writeBytes(backup(QStringLiteral("prefs-20240101-0000%1.json").arg(i, 2, 10, QChar(u'0'))),
                   "p");
    // Of 17 files only the 12 with the plain prefix are counted, and the oldest two go: 10 and 5
    // remain.
    DatedBackups::prune(backups(), "prefs", 10);
    const QStringList names = namesIn(backups());
    EXPECT_EQ(names.filter(QStringLiteral("folderdelete")).size(), 5);
    EXPECT_EQ(names.size(), 15);
    EXPECT_FALSE(names.contains("prefs-20240101-000001.json"));
}

TEST_F(DatedBackupsTest, NewestFirstOrdersPrefixesTogetherByStamp)
{
    writeBytes(backup("prefs-20240105-000000.json"), "p");
    writeBytes(backup("prefs-precloud-folderdelete-20240101-000000.json"), "stale fd");
    writeBytes(backup("prefs-20231231-000000.json"), "p");
    writeBytes(backup(".prefs-staging.tmp"), "hidden");
    // The order follows the stamp and not the name, so the longer prefix lands between the two
    // "prefs" files. The hidden staging file has no stamp and is left out.
    EXPECT_EQ(DatedBackups::newestFirst(backups(), {"prefs", "prefs-precloud-folderdelete"}),
              (QStringList{backup("prefs-20240105-000000.json"),
                           backup("prefs-precloud-folderdelete-20240101-000000.json"),
                           backup("prefs-20231231-000000.json")}));
    // A folder that does not exist gives an empty list, so callers need not check for it first.
    EXPECT_TRUE(DatedBackups::newestFirst(dir.filePath("none"), {"prefs"}).isEmpty());
}

} // namespace
