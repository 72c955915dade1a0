/*
 * Exercises the lock file that lets one holder at a time own a path. Acquiring gives either a lock
 * or an InstanceLockError, and the lock ends with release or with the destruction of its last
 * owner. Each test has a temporary folder of its own, and where it does not create data/Mirvo
 * there first, a successful acquire has to make those folders itself.
 */
#include "platform/process/SingleInstanceLock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString lockPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("data/Mirvo/") +
                        QLatin1String(SingleInstanceLock::fileName));
}

} // namespace

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstReleases)
{
    QTemporaryDir dir;
    auto first = SingleInstanceLock::acquire(lockPath(dir));
    ASSERT_TRUE(first.has_value());

    // Both attempts come from this one process, so a lock that conflicts only between processes,
    // as a POSIX fcntl record lock does, would fail here.
    const auto second = SingleInstanceLock::acquire(lockPath(dir));
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error(), InstanceLockError::HeldByAnotherProcess);

    first->release();
    EXPECT_TRUE(SingleInstanceLock::acquire(lockPath(dir)).has_value());
}

TEST(SingleInstanceLock, MovedLockStaysHeldAndDiesWithItsLastOwner)
{
    QTemporaryDir dir;
    std::optional<SingleInstanceLock> kept;
    {
        auto acquired = SingleInstanceLock::acquire(lockPath(dir));
        ASSERT_TRUE(acquired.has_value());
        // The moved-from object dies at the closing brace, and its destructor must not unlock what
        // kept now holds.
        kept.emplace(std::move(*acquired));
    }
    EXPECT_FALSE(SingleInstanceLock::acquire(lockPath(dir)).has_value());
    kept.reset();
    EXPECT_TRUE(SingleInstanceLock::acquire(lockPath(dir)).has_value());
}

TEST(SingleInstanceLock, LeftoverFileIsLockedAgainAndNeverWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("data/Mirvo"))));
    QFile leftover(lockPath(dir));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    const auto lock = SingleInstanceLock::acquire(lockPath(dir));
    ASSERT_TRUE(lock.has_value());
    // The file stays empty while it is locked, so its holder is marked by the lock and not by any
    // content.
    EXPECT_EQ(QFileInfo(lockPath(dir)).size(), 0);
}

TEST(SingleInstanceLock, NewFileIsPrivateToTheOwner)
{
    QTemporaryDir dir;
    ASSERT_TRUE(SingleInstanceLock::acquire(lockPath(dir)).has_value());
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(lockPath(dir)).constData(), &info), 0);
    // The mask leaves the permission bits, and 0600 is read and write for the owner alone. The
    // lock above was a temporary and is already gone, so the stat also relies on the file staying
    // behind after a release.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SingleInstanceLock, UnusableLocationsAreUnavailable)
{
    QTemporaryDir dir;
    // A file where the folder should be.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path needs data to be a folder, so the file cannot be created at all. That must be told
    // apart from a lock somebody else holds.
    auto blocked = SingleInstanceLock::acquire(lockPath(dir));
    ASSERT_FALSE(blocked.has_value());
    EXPECT_EQ(blocked.error(), InstanceLockError::Unavailable);

    // A symlink planted at the lock's name is not followed.
    const QString linked =
        dir.filePath(QStringLiteral("other/") + QLatin1String(SingleInstanceLock::fileName));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    // The link dangles on purpose: an open that followed it with permission to create would make
    // the file elsewhere, which the last check looks for.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), linked));
    auto followed = SingleInstanceLock::acquire(linked);
    ASSERT_FALSE(followed.has_value());
    EXPECT_EQ(followed.error(), InstanceLockError::Unavailable);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("elsewhere"))));
}
