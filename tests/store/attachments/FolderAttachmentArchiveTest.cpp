/*
 * Packs folders into zip files inside a private temporary root and checks contents, size limits,
 * cleanup and threading. archiveFolder does the work directly: it first adds up the raw file
 * sizes, then writes the zip into a directory of its own and measures it against the maximum.
 * create runs the same job through a submit function and answers on the thread of a context
 * object. removeTemporaryArchive deletes a result again, but just when its directory lies directly
 * in the root and has the expected prefix. Tests list the root afterwards to see that nothing was
 * left.
 */
#include "ZipTestSupport.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/FolderAttachmentArchive.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <unistd.h>

namespace {

namespace FolderArchive = FolderAttachmentArchive;

// Creates the parent folders first, so a test can name a nested path in a single call.
bool writeFolderArchiveFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file of `size` bytes that takes no disk space.
bool writeSparseFolderArchiveFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class FolderAttachmentArchiveTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(temporary.isValid()); }

    QString folder(const QString &name) const { return temporary.filePath("user/" + name); }
    // A root that has not been created yet also gives an empty list, so this can be asked before
    // the first archive.
    QStringList archiveFolders() const
    {
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The root lies inside this directory, so it has to be declared first: it is then built before
    // the root and removed after it.
    QTemporaryDir temporary;
    PrivateTemporaryRoot root{temporary.filePath("private/Mirvo")};
};

TEST_F(FolderAttachmentArchiveTest, ZipsTheFolderUnderItsOwnNameWithoutFollowingLinks)
{
    const QString photos = folder("Photos");
    writeFolderArchiveFile(photos + "/a.jpg", "first");
    writeFolderArchiveFile(photos + "/.hidden", "dot");
    writeFolderArchiveFile(photos + "/Trip/b.jpg", QByteArray(5000, 'b'));
    writeFolderArchiveFile(folder("Elsewhere/secret.txt"), "outside");
    // One link leads to a file inside the folder and one to a folder outside it. Neither shows up
    // in the expected entries, not even as an empty entry.
    QFile::link(photos + "/a.jpg", photos + "/link.jpg");
    QFile::link(folder("Elsewhere"), photos + "/linked folder");

    const FolderArchive::Result archive =
        FolderArchive::archiveFolder(photos, root, FolderArchive::noteMaximumBytes);

    ASSERT_TRUE(archive.has_value());
    EXPECT_EQ(QFileInfo(*archive).fileName(), "Photos.zip");
    const QFileInfo directory(QFileInfo(*archive).absolutePath());
    EXPECT_TRUE(directory.fileName().startsWith("mirvo-folder-archive-"));
    // The archive path comes back with symbolic links resolved, so the root is put in the same
    // form before comparing; the system's temporary folder may itself be reached through a link.
    EXPECT_EQ(directory.absolutePath(), QFileInfo(root.path()).canonicalFilePath());
    const auto entries = readZipTestEntries(*archive);
    // Folders are entries of their own, with a closing slash and no content. The map makes the
    // comparison independent of the order in the zip.
    const std::map<QString, QByteArray> expected = {
        {"Photos/", ""},           {"Photos/.hidden", "dot"},
        {"Photos/Trip/", ""},      {"Photos/Trip/b.jpg", QByteArray(5000, 'b')},
        {"Photos/a.jpg", "first"},
    };
    EXPECT_EQ(entries, expected);
}

TEST_F(FolderAttachmentArchiveTest, NamesEmptyAndZipNamedFolders)
{
    QDir().mkpath(folder("Empty"));
    QDir().mkpath(folder("Backup.zip"));

    const FolderArchive::Result empty =
        FolderArchive::archiveFolder(folder("Empty"), root, FolderArchive::noteMaximumBytes);
    // QFileInfo gives an empty file name for a path with a closing slash, so the archive must take
    // its name from the path without it.
    const FolderArchive::Result zipNamed = FolderArchive::archiveFolder(
        folder("Backup.zip") + "/", root, FolderArchive::noteMaximumBytes);

    ASSERT_TRUE(empty.has_value());
    ASSERT_TRUE(zipNamed.has_value());
    EXPECT_EQ(QFileInfo(*empty).fileName(), "Empty.zip");
    EXPECT_EQ(readZipTestEntries(*empty), (std::map<QString, QByteArray>{{"Empty/", ""}}));
    // The suffix is added even when the folder name already ends in .zip.
    EXPECT_EQ(QFileInfo(*zipNamed).fileName(), "Backup.zip.zip");
    // Each archive gets a directory of its own, so two folders with the same name could not
    // overwrite each other's zip.
    EXPECT_NE(QFileInfo(*empty).absolutePath(), QFileInfo(*zipNamed).absolutePath());
}

TEST_F(FolderAttachmentArchiveTest, RawTotalMayReachFourTimesTheMaximumButNotExceedIt)
{
    // The maximum of 300,000,000 times four.
    EXPECT_EQ(FolderArchive::rawLimit(FolderArchive::noteMaximumBytes), 1'200'000'000);
    // Four times this value does not fit in a qint64, so there is no limit to return instead of a
    // wrapped number.
    EXPECT_EQ(FolderArchive::rawLimit(std::numeric_limits<qint64>::max() / 2), std::nullopt);

    const QString big = folder("Big");
    // 700,000,000 and 500,000,000 bytes meet the limit exactly. Following the link to one.bin
    // would add another 700,000,000 and go over, so passing also shows that links are not counted.
    ASSERT_TRUE(writeSparseFolderArchiveFile(big + "/one.bin", 700'000'000));
    ASSERT_TRUE(writeSparseFolderArchiveFile(big + "/two/two.bin", 500'000'000));
    QFile::link(big + "/one.bin", big + "/link.bin");
    QDir().mkpath(big + "/empty");
    EXPECT_EQ(FolderArchive::fileTotalOverLimit(
                  big, *FolderArchive::rawLimit(FolderArchive::noteMaximumBytes)),
              std::nullopt);

    // A single byte more tips the total over, and the answer is the total itself, not the excess.
    ASSERT_TRUE(writeFolderArchiveFile(big + "/byte", "x"));
    EXPECT_EQ(FolderArchive::fileTotalOverLimit(
                  big, *FolderArchive::rawLimit(FolderArchive::noteMaximumBytes)),
              1'200'000'001);

    const FolderArchive::Result refused =
        FolderArchive::archiveFolder(big, root, FolderArchive::noteMaximumBytes);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind, FolderArchive::ArchiveError::Kind::TooLarge);
    // The reported size is the raw total, which shows that the refusal came from adding up the
    // files and not from measuring a zip.
    EXPECT_EQ(refused.error().size, 1'200'000'001);
    EXPECT_TRUE(archiveFolders().isEmpty()) << "nothing is made before the raw pass";
}

TEST_F(FolderAttachmentArchiveTest, ZipOfExactlyTheMaximumPassesAndOneByteMoreFails)
{
    const QString notes = folder("Notes");
    writeFolderArchiveFile(notes + "/a.txt", QByteArray(600, 'a'));
    writeFolderArchiveFile(notes + "/b.txt", "bee");
    // Small enough that four times the zip file still covers the files.
    const FolderArchive::Result measured =
        FolderArchive::archiveFolder(notes, root, FolderArchive::noteMaximumBytes);
    ASSERT_TRUE(measured.has_value());
    // The size is measured, not written down, so the test does not depend on how well the zip
    // library compresses. It does rely on the same folder giving a zip of the same size each time.
    const qint64 zipSize = QFileInfo(*measured).size();
    // Cleared after each success, so that the closing check of the root sees just what the failing
    // run leaves.
    ASSERT_TRUE(FolderArchive::removeTemporaryArchive(*measured, root));

    const FolderArchive::Result atLimit = FolderArchive::archiveFolder(notes, root, zipSize);
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(QFileInfo(*atLimit).size(), zipSize);
    ASSERT_TRUE(FolderArchive::removeTemporaryArchive(*atLimit, root));

    const FolderArchive::Result overLimit = FolderArchive::archiveFolder(notes, root, zipSize - 1);
    ASSERT_FALSE(overLimit.has_value());
    // The size is that of the finished zip. Had the raw pass refused the folder, it would be the
    // 603 bytes of the two files.
    EXPECT_EQ(overLimit.error(), (FolderArchive::ArchiveError{
                                     FolderArchive::ArchiveError::Kind::TooLarge, zipSize, {}}));
    // The zip that came out too large has been written by then, so its directory has to be removed
    // on the way out.
    EXPECT_TRUE(archiveFolders().isEmpty());
}

TEST_F(FolderAttachmentArchiveTest, FailuresLeaveNothingBehind)
{
    const FolderArchive::Result missing =
        FolderArchive::archiveFolder(folder("Missing"), root, FolderArchive::noteMaximumBytes);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, FolderArchive::ArchiveError::Kind::FileSystem);

    const QString locked = folder("Locked");
    writeFolderArchiveFile(locked + "/private.txt", "no");
    // Takes away every permission, so the file is listed but cannot be opened for reading.
    QFile::setPermissions(locked + "/private.txt", QFileDevice::Permissions());
    const FolderArchive::Result unreadable =
        FolderArchive::archiveFolder(locked, root, FolderArchive::noteMaximumBytes);
    // Restored before the assertions, since a fatal one would leave the test early.
    QFile::setPermissions(locked + "/private.txt",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The superuser can read the file regardless of its permissions, so the failure is expected of
    // other users only.
    if (::geteuid() != 0) {
        ASSERT_FALSE(unreadable.has_value());
        EXPECT_EQ(unreadable.error().kind, FolderArchive::ArchiveError::Kind::FileSystem);
        EXPECT_FALSE(unreadable.error().message.isEmpty());
    }
    // Where the archive did succeed, it is removed here so that the final check holds for every
    // user.
    if (unreadable)
        FolderArchive::removeTemporaryArchive(*unreadable, root);
    EXPECT_TRUE(archiveFolders().isEmpty());
}

TEST_F(FolderAttachmentArchiveTest, RemovesOnlyArchiveFoldersDirectlyInTheRoot)
{
    ASSERT_TRUE(root.ensure().has_value());
    // Each path breaks one condition: the right directory name outside the root, the right name
    // one level too deep, and a wrong prefix directly in the root.
    const QString outside = temporary.filePath("shared/mirvo-folder-archive-1/Photos.zip");
    const QString nested = root.path() + "/sub/mirvo-folder-archive-2/Photos.zip";
    const QString unprefixed = root.path() + "/mirvo-promised-drop-3/Photos.zip";
    const QString linked = root.path() + "/mirvo-folder-archive-link/Photos.zip";
    for (const QString &path : {outside, nested, unprefixed})
        writeFolderArchiveFile(path, "keep");
    // This one has the right name in the right place but is a link to the outside folder. Removing
    // through it would delete files beyond the root.
    QFile::link(QFileInfo(outside).absolutePath(), QFileInfo(linked).absolutePath());

    for (const QString &path : {outside, nested, unprefixed, linked, QString("Photos.zip")}) {
        EXPECT_FALSE(FolderArchive::removeTemporaryArchive(path, root)) << path.toStdString();
        // For the linked path this looks through the link, so it also shows that the outside file
        // survived. The bare Photos.zip was never created and is therefore excused.
        EXPECT_TRUE(QFileInfo::exists(path) || path == "Photos.zip") << path.toStdString();
    }

    QDir().mkpath(folder("Photos"));
    const FolderArchive::Result archive =
        FolderArchive::archiveFolder(folder("Photos"), root, FolderArchive::noteMaximumBytes);
    ASSERT_TRUE(archive.has_value());
    EXPECT_TRUE(FolderArchive::removeTemporaryArchive(*archive, root));
    // The directory made for the archive goes too, not just the zip in it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(*archive).absolutePath()));
}

TEST_F(FolderAttachmentArchiveTest, CreateWorksOnTheQueueAndAnswersOnTheMainThread)
{
    writeFolderArchiveFile(folder("Photos/a.jpg"), "a");
    SerialQueue queue(QStringLiteral("test.folder-archive"));
    const FolderArchive::QueueSubmit submit = [&queue](std::function<void()> job) {
        queue.async(std::move(job));
    };
    QObject context;
    // Needs no lock, because collect runs on the thread of the context, which is also the thread
    // that reads the results.
    std::vector<FolderArchive::Result> results;
    const auto collect = [&](FolderArchive::Result result) {
        EXPECT_EQ(QThread::currentThread(), context.thread());
        results.push_back(std::move(result));
    };

    FolderArchive::create(folder("Photos"), root, FolderArchive::noteMaximumBytes, submit, &context,
                          collect);
    FolderArchive::create(folder("Photos"), root, FolderArchive::noteMaximumBytes, submit, &context,
                          collect);
    // Waiting this way keeps the event loop running, without which the answers could not be
    // delivered to this thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 2; }));

    ASSERT_TRUE(results[0].has_value());
    ASSERT_TRUE(results[1].has_value());
    // Both requests name the same folder, yet each gets a separate file.
    EXPECT_NE(*results[0], *results[1]);
    EXPECT_EQ(readZipTestEntries(*results[1]).at("Photos/a.jpg"), "a");
    EXPECT_EQ(archiveFolders().size(), 2);
}

TEST_F(FolderAttachmentArchiveTest, AnArchiveWhoseRequesterIsGoneIsRemoved)
{
    writeFolderArchiveFile(folder("Photos/a.jpg"), "a");
    SerialQueue queue(QStringLiteral("test.folder-archive-gone"));
    auto context = std::make_unique<QObject>();
    bool called = false;

    FolderArchive::create(
        folder("Photos"), root, FolderArchive::noteMaximumBytes,
        [&queue](std::function<void()> job) { queue.async(std::move(job)); }, context.get(),
        [&](FolderArchive::Result) { called = true; });
    // No events have been processed since the request, so the answer cannot have arrived yet,
    // whether or not the job has already finished on the queue.
    context.reset();
    queue.drain();
    // Gives an answer that was posted anyway the chance to arrive, so that a wrong call would be
    // seen.
    QCoreApplication::processEvents();

    EXPECT_FALSE(called);
    // With nobody left to receive the path, the finished archive would otherwise stay in the root
    // without an owner.
    EXPECT_TRUE(archiveFolders().isEmpty());
}
