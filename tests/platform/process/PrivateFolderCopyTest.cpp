/*
 * Builds a source tree holding what a private copy must carry over and what it must leave out,
 * copies it, and inspects the result on disk. The copy is expected to keep contents and
 * modification time but not permissions, which are narrowed to the owner. The second test covers
 * refusals, where an existing target must stay untouched and a missing source must leave no target
 * behind.
 */
#include "FilePermissions.h"
#include "TestSupport.h"
#include "platform/process/PrivateFolderCopy.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// This is mode 0757, so the 0700 and 0600 expected later cannot have come from copying the
// source's own modes.
constexpr QFile::Permissions openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;

} // namespace

TEST(PrivateFolderCopy, CopiesFilesAndFoldersClosedToOthersAndLeavesLinksAndPipesOut)
{
    QTemporaryDir root;
    const QDir source(root.filePath(u"source"_s));
    writeBytes(source.filePath(u"notes.json"_s), "notes");
    writeBytes(source.filePath(u".hidden"_s), "dot");
    writeBytes(source.filePath(u"Attachments/big.bin"_s), QByteArray(600 * 1024, 'b'));
    writeBytes(source.filePath(u"Backups/old.json"_s), "old");
    writeBytes(root.filePath(u"outside.txt"_s), "outside");
    QFile::setPermissions(source.filePath(u"notes.json"_s), openToAll);
    QFile::setPermissions(source.filePath(u"Attachments"_s), openToAll);
    const QDateTime written = QDateTime::fromSecsSinceEpoch(1700000000);
    {
        // The time is set after the content, since writing would move it again, and the scope
        // closes the file before the copy starts. A fixed past time cannot be mistaken for the
        // moment of copying.
        QFile file(source.filePath(u"notes.json"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(root.filePath(u"outside.txt"_s), source.filePath(u"link.txt"_s)));
    // This link leads to the folder that holds both source and copy, so following it would take
    // the copy back into its own tree.
    ASSERT_TRUE(QFile::link(root.path(), source.filePath(u"Linked"_s)));
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a copy that
    // opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(source.filePath(u"pipe"_s)).constData(), 0600), 0);

    const QDir copy(root.filePath(u"copy"_s));
    ASSERT_TRUE(PrivateFolderCopy::copy(source.path(), copy.path(), {u"Backups"_s}));

    // Hidden and System widen the listing to dot files and pipes. Without System, a pipe that had
    // been copied would go unnoticed.
    EXPECT_EQ(copy.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{u".hidden"_s, u"Attachments"_s, u"notes.json"_s}));
    EXPECT_EQ(bytesOf(copy.filePath(u"notes.json"_s)), "notes");
    EXPECT_EQ(bytesOf(copy.filePath(u"Attachments/big.bin"_s)), QByteArray(600 * 1024, 'b'));
    EXPECT_EQ(QFileInfo(copy.filePath(u"notes.json"_s)).lastModified(), written);
    for (const QString &folder : {copy.path(), copy.filePath(u"Attachments"_s)})
        EXPECT_EQ(permissionsOf(folder), 0700u) << folder.toStdString();
    for (const QString &file : {u"notes.json"_s, u".hidden"_s, u"Attachments/big.bin"_s})
        EXPECT_EQ(permissionsOf(copy.filePath(file)), 0600u) << file.toStdString();
}

TEST(PrivateFolderCopy, RefusesToCopyOverAnythingOrFromAMissingFolder)
{
    QTemporaryDir root;
    writeBytes(root.filePath(u"source/a.txt"_s), "a");
    writeBytes(root.filePath(u"taken"_s), "mine");

    // The target is a plain file here, and its bytes are compared afterwards to show the refusal
    // came before any overwriting.
    const auto overFile =
        PrivateFolderCopy::copy(root.filePath(u"source"_s), root.filePath(u"taken"_s));
    ASSERT_FALSE(overFile);
    EXPECT_EQ(overFile.error().kind, TemporaryFilesError::Kind::AlreadyExists);
    EXPECT_EQ(bytesOf(root.filePath(u"taken"_s)), "mine");

    EXPECT_FALSE(PrivateFolderCopy::copy(root.filePath(u"missing"_s), root.filePath(u"copy"_s)));
    EXPECT_FALSE(QFileInfo::exists(root.filePath(u"copy"_s)));
}
