/*
 * Covers folder bookmarks, which are the cleaned path of a folder as UTF-8 bytes, and the names
 * shown for folders. A bookmark holds no more than the path, so it stops resolving once the folder
 * is renamed.
 */
#include "platform/desktop/FolderBookmark.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(FolderBookmarkTest, ABookmarkResolvesOnlyToTheFolderStillAtItsPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Docs")));
    const QString docs = root.filePath(QStringLiteral("Docs"));
    // The trailing "/./" is cleaned away, so the bytes equal the plain path.
    const QByteArray bookmark = FolderBookmark::make(docs + QStringLiteral("/./"));
    EXPECT_EQ(bookmark, docs.toUtf8());
    EXPECT_EQ(FolderBookmark::resolve(bookmark), docs);

    QFile file(root.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(root.path()).rename(QStringLiteral("Docs"), QStringLiteral("Moved")));
    // In turn: a folder since renamed, nothing, a relative path, a file instead of a folder, and a
    // path with a NUL inside, whose part before the NUL is an existing folder.
    for (const QByteArray &unusable : {bookmark, QByteArray(), QByteArray("Docs"),
                                       root.filePath(QStringLiteral("notes.txt")).toUtf8(),
                                       QByteArray(root.path().toUtf8() + '\0' + "/Moved")})
        EXPECT_FALSE(FolderBookmark::resolve(unusable)) << unusable.constData();
}

TEST(FolderBookmarkTest, TheShownNameIsTheLastComponent)
{
    EXPECT_EQ(FolderBookmark::displayName(QStringLiteral("/home/ann/Docs/")),
              QStringLiteral("Docs"));
    EXPECT_EQ(FolderBookmark::displayName(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(FolderBookmarkTest, AStandardFolderShowsTheDesktopsNameForIt)
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    ASSERT_FALSE(music.isEmpty());
    // The trailing slash must not hide that this is the standard folder.
    EXPECT_EQ(FolderBookmark::displayName(music + u'/'),
              QStandardPaths::displayName(QStandardPaths::MusicLocation));
    EXPECT_EQ(FolderBookmark::displayName(QDir::homePath()),
              QStandardPaths::displayName(QStandardPaths::HomeLocation));
}
