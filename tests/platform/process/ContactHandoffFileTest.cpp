/*
 * Checks how a contact hand-off file is written to a fixed folder below a private root. A new
 * hand-off replaces the one before it, leaves unrelated files alone, and keeps the file and its
 * folder closed to others. A folder that turns out to be a link is refused before anything is
 * written through it.
 */
#include "platform/process/ContactHandoffFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Uses lstat, so a link would report its own mode and not its target's. The mask drops the file
// type and keeps the permission bits.
mode_t modeOf(const QString &path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

} // namespace

TEST(ContactHandoffFileTest, TwoHandoffsLeaveOnlyTheSecondClosedToOthers)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const auto first = ContactHandoffFile::write(root, "BEGIN:VCARD\r\n");
    ASSERT_TRUE(first);
    const QString folder = QFileInfo(*first).absolutePath();
    EXPECT_EQ(QFileInfo(folder).fileName(), QStringLiteral("MirvoContactHandoff"));
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith(QStringLiteral("Mirvo Contact ")));
    // Something of the user's own that is no hand-off stays.
    QFile other(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const auto second = ContactHandoffFile::write(root, "second");
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    // The listing is sorted by name, which puts the hand-off before notes.txt whatever its
    // changing part is.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QFileInfo(*second).fileName(), QStringLiteral("notes.txt")}));
    EXPECT_EQ(modeOf(*second), mode_t(0600));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    QFile written(*second);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("second"));
}

TEST(ContactHandoffFileTest, AFolderThatIsNotPrivateIsRefused)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    // The root has to exist first, so that the link can take the place of the hand-off folder.
    ASSERT_TRUE(root.ensure());
    // The hand-off folder is a link to somewhere else.
    const QString elsewhere = temporary.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, root.path() + QStringLiteral("/MirvoContactHandoff")));
    const auto written = ContactHandoffFile::write(root, "x");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, TemporaryFilesError::Kind::NotPrivate);
    // The error alone would not show that the link was left unfollowed; the empty target does.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}
