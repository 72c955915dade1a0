#include "platform/files/FolderEntries.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Every entry is named, hidden ones and folders too; a folder that cannot be read names none
// rather than an empty list, which would say it holds nothing.
TEST(FolderEntries, NamesEveryEntryOrNoneWhereTheFolderCannotBeRead)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString &name : {u"a.rtfd.bin"_s, u".hidden"_s, u"é ñ"_s}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(root.path()).mkdir(u"inner"_s));

    std::optional<QStringList> names = FolderEntries::names(root.path());
    ASSERT_TRUE(names);
    names->sort();
    EXPECT_EQ(*names, (QStringList{u".hidden"_s, u"a.rtfd.bin"_s, u"inner"_s, u"é ñ"_s}));

    ASSERT_TRUE(QDir(root.filePath(u"inner"_s)).exists());
    EXPECT_EQ(FolderEntries::names(root.filePath(u"inner"_s)), QStringList{});
    EXPECT_EQ(FolderEntries::names(root.filePath(u"missing"_s)), std::nullopt);
    EXPECT_EQ(FolderEntries::names(root.filePath(u"a.rtfd.bin"_s)), std::nullopt);
}
