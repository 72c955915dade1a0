/*
 * Checks that a folder tree can be narrowed to its owner and that files and folders made later
 * start out that way. The first test loosens modes on purpose, closes the tree and reads the modes
 * back; the second changes the process umask, creates entries through Qt and puts the umask back
 * before checking.
 */
#include "platform/files/OwnerOnlyFiles.h"

#include "../FilePermissions.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The explicit chmod sets the exact mode whatever the umask is. A failed ASSERT here returns from
// this helper only, not from the calling test.
void writeFile(const QString &path, mode_t mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A folder left open by an earlier run is closed with everything under it; what points
// elsewhere through a link is left alone.
TEST(OwnerOnlyFiles, AnOpenFolderIsClosedWithEverythingUnderIt)
{
    QTemporaryDir root;
    const QString data = root.filePath(u"Mirvo"_s);
    const QString outside = root.filePath(u"outside.txt"_s);
    ASSERT_TRUE(QDir().mkpath(data + u"/Attachments/ab"_s));
    writeFile(data + u"/notes.json"_s, 0644);
    writeFile(data + u"/Attachments/ab/photo.png"_s, 0664);
    writeFile(data + u"/script.sh"_s, 0755);
    writeFile(outside, 0644);
    // The link sits inside the folder but its target does not; the target's mode staying 0644
    // shows that the link was not followed.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                        QFile::encodeName(data + u"/link"_s).constData()),
              0);
    for (const QString &folder : QStringList{data, data + u"/Attachments"_s, data + u"/Attachments/ab"_s})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

    // The result tells whether anything was closed: true the first time, false once the tree is
    // already narrow.
    EXPECT_TRUE(OwnerOnlyFiles::closeFolder(data));
    EXPECT_FALSE(OwnerOnlyFiles::closeFolder(data)) << "closed already";
    EXPECT_EQ(permissionsOf(data), 0700u);
    EXPECT_EQ(permissionsOf(data + u"/Attachments"_s), 0700u);
    EXPECT_EQ(permissionsOf(data + u"/Attachments/ab"_s), 0700u);
    EXPECT_EQ(permissionsOf(data + u"/notes.json"_s), 0600u);
    EXPECT_EQ(permissionsOf(data + u"/Attachments/ab/photo.png"_s), 0600u);
    // Only the group's and others' bits go: 0755 becomes 0700, so the script stays executable for
    // its owner, while 0644 and 0664 become 0600.
    EXPECT_EQ(permissionsOf(data + u"/script.sh"_s), 0700u);
    EXPECT_EQ(permissionsOf(outside), 0644u);

    EXPECT_FALSE(OwnerOnlyFiles::closeFolder(root.filePath(u"missing"_s)));
    // A plain file is not a folder to close: the answer is false and its mode stays.
    EXPECT_FALSE(OwnerOnlyFiles::closeFolder(outside));
    EXPECT_EQ(permissionsOf(outside), 0644u);
}

TEST(OwnerOnlyFiles, NewFilesAndFoldersAreTheOwnersAlone)
{
    // Starts from a umask that would give 0755 folders and 0644 files, so the narrow modes below
    // can only come from forNewFiles().
    const mode_t before = ::umask(022);
    OwnerOnlyFiles::forNewFiles();
    QTemporaryDir root;
    const QString folder = root.filePath(u"made/inside"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    // QSaveFile writes a temporary file and renames it on commit, a different path from the plain
    // QFile below, so both are tried.
    QSaveFile saved(folder + u"/saved.json"_s);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write("{}");
    ASSERT_TRUE(saved.commit());
    QFile plain(folder + u"/plain.txt"_s);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ::umask(before);
    EXPECT_EQ(permissionsOf(root.filePath(u"made"_s)), 0700u);
    EXPECT_EQ(permissionsOf(folder), 0700u);
    EXPECT_EQ(permissionsOf(folder + u"/saved.json"_s), 0600u);
    EXPECT_EQ(permissionsOf(folder + u"/plain.txt"_s), 0600u);
}

} // namespace
