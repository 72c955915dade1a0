#pragma once

#include <QtCore/QFile>
#include <QtCore/QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

// The permission bits of a path itself (a link is not followed).
inline mode_t permissionsOf(const QString &path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}
