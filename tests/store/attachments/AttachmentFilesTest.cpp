/*
 * Checks how attachment files are named, measured and removed in a real temporary folder, with a
 * fake trash that records what it is given. The put helpers create files directly on disk, and the
 * tests then call AttachmentFiles with an AttachmentReferences value saying which identifiers are
 * in use and whether that knowledge is certain. Removals have to respect both: a protected
 * identifier or an unsettled flag leaves the file where it is. Files whose names carry no
 * identifier are left alone by the sweep, although the storage summary counts them.
 */
#include "FakeTrash.h"
#include "model/values/Identifier.h"
#include "store/attachments/AttachmentFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AttachmentFilesTest : public ::testing::Test
{
protected:
    // Returns the name so that a test can compare it with the trash record or ask present about it
    // later.
    QString put(const QString &name, const QByteArray &bytes = "data")
    {
        QDir().mkpath(folder);
        QFile file(folder + '/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return name;
    }
    // The extension goes to disk exactly as given, without the cleaning filePath does, so tests
    // can place a file named with JPG.
    QString put(const QUuid &id, const QString &extension, const QByteArray &bytes = "data")
    {
        return put(Identifier::text(id) + '.' + extension, bytes);
    }
    bool present(const QString &name) const { return QFileInfo::exists(folder + '/' + name); }

    // Both flags set means references are known and cloud work is settled, the state in which
    // removals may go ahead.
    static AttachmentReferences allowing(QSet<QUuid> protectedIDs)
    {
        return {std::move(protectedIDs), true, true};
    }

    // Members are initialised in the order they are declared: the folder and the trash take their
    // paths from dir, and files needs both, so this order must stay.
    QTemporaryDir dir;
    QString folder = dir.filePath("Attachments");
    FakeTrash trash{dir.filePath("Trash")};
    AttachmentFiles files{folder, trash};
};

TEST_F(AttachmentFilesTest, NamesFilesByIdentifierAndSanitisedExtension)
{
    const QUuid id = Identifier::make();
    EXPECT_EQ(QFileInfo(files.filePath(id, u"JPG")).fileName(), Identifier::text(id) + ".jpg");
    EXPECT_EQ(QFileInfo(files.filePath(id, u"tar.gz")).fileName(), Identifier::text(id) + ".targz");
    EXPECT_EQ(QFileInfo(files.filePath(id, u"")).fileName(), Identifier::text(id) + ".bin");
    // A lone dot leaves nothing once it is cleaned away, so it falls back to bin just like an
    // empty extension.
    EXPECT_EQ(QFileInfo(files.filePath(id, u".")).fileName(), Identifier::text(id) + ".bin");

    EXPECT_EQ(
        AttachmentFiles::identifierOfFileName(QString(Identifier::text(id).toLower() + ".png")),
        id);
    EXPECT_EQ(AttachmentFiles::identifierOfFileName(Identifier::text(id)), id);
    EXPECT_EQ(AttachmentFiles::identifierOfFileName(u"readme.txt"), std::nullopt);
    EXPECT_EQ(AttachmentFiles::identifierOfFileName(u".DS_Store"), std::nullopt);
    // filePath turns tar.gz into targz, so a name with two dots is not one it produces and is not
    // recognised, even though it starts with a valid identifier.
    EXPECT_EQ(AttachmentFiles::identifierOfFileName(QString(Identifier::text(id) + ".tar.gz")),
              std::nullopt);
}

TEST_F(AttachmentFilesTest, SweepTrashesUnreferencedFilesAndKeepsWhatIsNotOurs)
{
    const QUuid orphan = Identifier::make();
    const QUuid referenced = Identifier::make();
    const QString orphanName = put(orphan, "png");
    const QString referencedName = put(referenced, "jpg");
    put("readme.txt");
    put(".hidden");

    EXPECT_EQ(files.sweepOrphans(allowing({referenced})), 1);
    EXPECT_EQ(trash.trashed, QStringList{orphanName});
    EXPECT_FALSE(present(orphanName));
    EXPECT_TRUE(present(referencedName));
    EXPECT_TRUE(present("readme.txt"));
    EXPECT_TRUE(present(".hidden"));
}

TEST_F(AttachmentFilesTest, SweepDeletesWhenThereIsNoTrashAndStillCounts)
{
    // With the trash unavailable the file is deleted outright. The sweep still counts it, and the
    // empty record shows it did not pass through the trash.
    trash.available = false;
    const QString name = put(Identifier::make(), "mov");
    EXPECT_EQ(files.sweepOrphans(allowing({})), 1);
    EXPECT_FALSE(present(name));
    EXPECT_TRUE(trash.trashed.isEmpty());
}

TEST_F(AttachmentFilesTest, NoRemovalPathTouchesAFileWhileReferencesAreUncertain)
{
    const QUuid id = Identifier::make();
    const QString name = put(id, "png");
    const AttachmentReferences uncertain[] = {
        {{}, false, false}, // ownership uncertain, references opaque or saves suspended
        {{}, true, false},  // pending cloud work not settled
    };
    // Identifier and extension match the file exactly and nothing protects it, so the flags are
    // all that keeps it in place.
    for (const AttachmentReferences &references : uncertain) {
        EXPECT_EQ(files.sweepOrphans(references), 0);
        files.removeFile(id, u"png", references);
        files.removeFilesWithIDPrefix(id, references);
        EXPECT_TRUE(present(name));
    }
    // A protected file survives the single-file removals too.
    files.removeFile(id, u"PNG", allowing({id}));
    files.removeFilesWithIDPrefix(id, allowing({id}));
    EXPECT_TRUE(present(name));
}

TEST_F(AttachmentFilesTest, RemovalsGoToTheTrash)
{
    const QUuid single = Identifier::make();
    const QUuid prefixed = Identifier::make();
    const QString singleName = put(single, "jpg");
    const QString first = put(prefixed, "png");
    const QString second = put(prefixed, "heic");
    const QString unrelated = put(Identifier::make(), "png");

    files.removeFile(single, u"JPG", allowing({}));
    files.removeFile(single, u"JPG", allowing({})); // already gone: nothing happens
    files.removeFilesWithIDPrefix(prefixed, allowing({}));

    // Compared as sets, so the order in which the two files of one identifier are trashed does not
    // matter.
    EXPECT_EQ(QSet<QString>(trash.trashed.cbegin(), trash.trashed.cend()),
              (QSet<QString>{singleName, first, second}));
    EXPECT_TRUE(present(unrelated));
}

TEST_F(AttachmentFilesTest, SummarySplitsLiveAndOrphanBytes)
{
    const QUuid live = Identifier::make();
    put(live, "png", "12345");
    put(Identifier::make(), "png", "123");
    put("readme.txt", "12");

    // Live is the 5 bytes of the referenced file. The orphan side is 3 bytes plus the 2 of
    // readme.txt, in two files: the summary counts it although the sweep would leave it.
    EXPECT_EQ(files.storageSummary(allowing({live})), (AttachmentStorageSummary{5, 5, 2}));
    EXPECT_EQ(files.storageSummary({{live}, true, false}), (AttachmentStorageSummary{5, 5, 2}))
        << "unsettled cloud work does not change the summary";
    // 5, 3 and 2 bytes add up to 10, and nothing is offered as orphaned.
    EXPECT_EQ(files.storageSummary({{}, false, false}), (AttachmentStorageSummary{10, 0, 0}))
        << "with references unknown everything counts as live";

    // A folder that does not exist is summed up as zeros, not treated as an error.
    QDir(folder).removeRecursively();
    EXPECT_EQ(files.storageSummary(allowing({})), AttachmentStorageSummary{});
}

TEST_F(AttachmentFilesTest, TheSweepableFiguresAreWhatTheSweepMoves)
{
    const QUuid live = Identifier::make();
    put(live, "png", "12345");
    put(Identifier::make(), "png", "123");
    put(Identifier::make(), "mov", "1234567");
    put("readme.txt", "12");
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("thumbnails")));

    // The two orphans hold 3 and 7 bytes, so 10 bytes in 2 files. Unlike the summary, this leaves
    // out readme.txt, and the thumbnails folder is not counted either.
    EXPECT_EQ(files.sweepable(allowing({live})), (AttachmentSweepFigures{10, 2}));
    EXPECT_EQ(files.sweepable({{live}, true, false}), AttachmentSweepFigures{})
        << "while cloud work is unsettled the sweep moves nothing";
    EXPECT_EQ(files.sweepable({{}, false, false}), AttachmentSweepFigures{});
    EXPECT_EQ(files.sweepOrphans(allowing({live})), 2);
    // The sweep moved exactly the two files announced, so nothing sweepable remains.
    EXPECT_EQ(files.sweepable(allowing({live})), AttachmentSweepFigures{});
}

TEST_F(AttachmentFilesTest, ExtensionsOnDiskAreReadFromTheFileNames)
{
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    put(a, "JPG");
    put(b, "m4a");
    put(Identifier::text(Identifier::make()) + ".png");
    // The extension keeps its case from the disk, and the third file is absent because its
    // identifier was not asked for.
    EXPECT_EQ(files.extensionsOnDisk({a, b}), (QHash<QUuid, QString>{{a, "JPG"}, {b, "m4a"}}));
    EXPECT_TRUE(files.extensionsOnDisk({}).isEmpty());
}

} // namespace
