/*
 * Checks how a file name for the clipboard is cleaned and how a path for it is made: a fresh
 * private folder below the root's clipboard folder, with the cleaned name inside. Making the path
 * and creating the file are separate steps, the second done by createExclusiveFile. A root that is
 * open to others, or that cannot be created, gives an error in place of a path.
 */
#include "FilePermissions.h"
#include "platform/process/ClipboardTemporaryFiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ClipboardTemporaryFiles, TheStagedNameIsTheLastComponentCleaned)
{
    // A trailing slash does not hide the name before it, and a colon is dropped. An empty name, a
    // dot and two dots cannot name a file, so they give the fixed fallback.
    const struct
    {
        QString given;
        QString staged;
    } cases[] = {
        {u"/home/someone/Pictures/cat.png"_s, u"cat.png"_s},
        {u"folder/"_s, u"folder"_s},
        {u"report: final.pdf"_s, u"report final.pdf"_s},
        {QString(), u"pasted-file"_s},
        {u"."_s, u"pasted-file"_s},
        {u"a/.."_s, u"pasted-file"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClipboardTemporaryFiles::clipboardFileName(c.given), c.staged)
            << c.given.toStdString();
}

TEST(ClipboardTemporaryFiles, EachFileGetsAPrivateFolderOfItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PrivateTemporaryRoot root(dir.filePath(u"Mirvo"_s));

    const auto first = ClipboardTemporaryFiles::makeClipboardTemporaryFileURL(root, u"/x/a.txt");
    const auto second = ClipboardTemporaryFiles::makeClipboardTemporaryFileURL(root, u"a.txt");
    ASSERT_TRUE(first && second);
    const QFileInfo firstFile(first->toLocalFile());
    const QFileInfo secondFile(second->toLocalFile());
    EXPECT_EQ(firstFile.fileName(), u"a.txt"_s);
    EXPECT_EQ(secondFile.fileName(), u"a.txt"_s);
    EXPECT_NE(firstFile.absolutePath(), secondFile.absolutePath());
    // Two steps up from the file is the shared clipboard folder; the step between is the folder
    // made for this one file.
    EXPECT_EQ(QFileInfo(firstFile.absolutePath()).absolutePath(), root.path() + u"/clipboard");
    EXPECT_EQ(permissionsOf(firstFile.absolutePath()), 0700u);

    auto file = PrivateTemporaryRoot::createExclusiveFile(firstFile.filePath());
    ASSERT_TRUE(file);
    EXPECT_EQ(permissionsOf(firstFile.filePath()), 0600u);
    EXPECT_TRUE(root.contains(firstFile.filePath()));
}

TEST(ClipboardTemporaryFiles, AFolderOpenToOthersOrUnwritableIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shared = dir.filePath(u"shared"_s);
    ASSERT_TRUE(QDir().mkdir(shared));
    // Set by hand because the mode mkdir gives depends on the umask, which could already have
    // closed the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    const auto refused =
        ClipboardTemporaryFiles::makeClipboardTemporaryFileURL(PrivateTemporaryRoot(shared), u"a");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, TemporaryFilesError::Kind::NotPrivate);

    // The proc file system lets nobody create folders, so this fails for a privileged user as
    // well.
    const auto unwritable = ClipboardTemporaryFiles::makeClipboardTemporaryFileURL(
        PrivateTemporaryRoot(u"/proc/Mirvo"_s), u"a");
    EXPECT_FALSE(unwritable);
}

} // namespace
