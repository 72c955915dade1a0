/*
 * Checks where the private temporary root lies, what it accepts as its folder, and how files and
 * folders are made and recognised inside it. Paths are built under the fixture's own temporary
 * folder, and environment variables are changed only through a scoped guard that puts them back.
 * Permissions, links and owners are set up on the real file system, so the tests see what the
 * kernel reports. ensure guards the root itself, createFolder and createExclusiveFile add fresh
 * entries, and contains judges paths by where they really lead.
 */
#include "FilePermissions.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Sets an environment variable for one scope.
class ScopedEnvironment
{
public:
    // The old state is saved in the initialiser list, before the body changes the variable. A null
    // value unsets it, while an empty one sets it to an empty string; the tests need both.
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        // Whether the variable existed is kept apart from its value, because qgetenv alone would
        // leave an unset variable hard to tell from an empty one.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

class PrivateTemporaryRootTest : public ::testing::Test
{
protected:
    QString base(const QString &name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(PrivateTemporaryRootTest, RootComesFromTheRuntimeFolderElseTheCache)
{
    // The folder has to exist first: the loop below shows that a missing runtime folder sends the
    // root to the cache.
    ASSERT_TRUE(QDir().mkpath(base(u"runtime"_s)));
    {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(base(u"runtime"_s)));
        EXPECT_EQ(PrivateTemporaryRoot::forCurrentUser().path(), base(u"runtime/Mirvo"_s));
    }
    // In turn the variable is unset, empty, not absolute, and absolute but naming a folder that
    // does not exist.
    for (const QByteArray &runtimeValue : {QByteArray(), QByteArray(""), QByteArray("relative"),
                                           QFile::encodeName(base(u"missing"_s))}) {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", runtimeValue);
        ScopedEnvironment cache("XDG_CACHE_HOME", QFile::encodeName(base(u"cache"_s)));
        EXPECT_EQ(PrivateTemporaryRoot::forCurrentUser().path(), base(u"cache/Mirvo"_s))
            << runtimeValue.constData();
    }
}

TEST_F(PrivateTemporaryRootTest, EnsureMakesAPrivateFolderAndAcceptsItAgain)
{
    // None of the three levels exists yet, so ensure has to make the parents as well.
    const PrivateTemporaryRoot root(base(u"deep/runtime/Mirvo"_s));
    ASSERT_TRUE(root.ensure());
    EXPECT_EQ(permissionsOf(root.path()), 0700u);
    EXPECT_TRUE(root.ensure());
}

TEST_F(PrivateTemporaryRootTest, EnsureRefusesWhatIsNotAPrivateFolderOfOurs)
{
    // Open to others.
    ASSERT_TRUE(QDir().mkpath(base(u"open"_s)));
    // The mode is set outright because the one mkpath gives depends on the umask, and a strict
    // umask would make this folder private.
    ASSERT_EQ(::chmod(QFile::encodeName(base(u"open"_s)).constData(), 0755), 0);
    // A symlink to a private folder.
    ASSERT_TRUE(PrivateTemporaryRoot(base(u"target"_s)).ensure());
    // The target would pass by itself, so a check that followed the link would wrongly accept it.
    ASSERT_TRUE(QFile::link(base(u"target"_s), base(u"link"_s)));
    // A plain file.
    QFile plain(base(u"plain"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    for (const QString &name : {u"open"_s, u"link"_s, u"plain"_s}) {
        const auto result = PrivateTemporaryRoot(base(name)).ensure();
        ASSERT_FALSE(result) << name.toStdString();
        EXPECT_EQ(result.error().kind, TemporaryFilesError::Kind::NotPrivate) << name.toStdString();
        EXPECT_FALSE(result.error().describe().isEmpty());
    }
    EXPECT_EQ(permissionsOf(base(u"open"_s)), 0755u) << "a refused folder is left as it is";
}

TEST_F(PrivateTemporaryRootTest, EnsureRefusesAFolderOfAnotherUser)
{
    // Changing a folder's owner needs root, so an ordinary run skips this test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    const PrivateTemporaryRoot root(base(u"theirs"_s));
    ASSERT_TRUE(root.ensure());
    // The mode stays 0700 and only the owner changes, so the refusal must come from the owner
    // check. The id merely has to differ from 0, the user this runs as.
    ASSERT_EQ(::chown(QFile::encodeName(root.path()).constData(), 65534, 65534), 0);
    const auto result = root.ensure();
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, TemporaryFilesError::Kind::NotPrivate);
}

TEST_F(PrivateTemporaryRootTest, FoldersAndFilesAreMadePrivateAndFresh)
{
    const PrivateTemporaryRoot root(base(u"Mirvo"_s));
    // No ensure comes before this, so createFolder must also cope with a root that does not exist
    // yet.
    const auto first = root.createFolder(u"clipboard"_s);
    const auto second = root.createFolder(u"clipboard"_s);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(QFileInfo(*first).fileName().startsWith(u"clipboard-"));
    EXPECT_EQ(permissionsOf(*first), 0700u);
    EXPECT_TRUE(root.contains(*first));

    const QString path = *first + u"/staged.png";
    {
        // The scope closes the file, so the three bytes are on disk before they are read back
        // below.
        auto file = PrivateTemporaryRoot::createExclusiveFile(path);
        ASSERT_TRUE(file);
        EXPECT_EQ((*file)->write("png"), 3);
    }
    EXPECT_EQ(permissionsOf(path), 0600u);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("png"));

    const auto again = PrivateTemporaryRoot::createExclusiveFile(path);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().kind, TemporaryFilesError::Kind::AlreadyExists);

    // A planted symlink is never followed, even when it points nowhere yet.
    const QString planted = *first + u"/planted";
    ASSERT_TRUE(QFile::link(base(u"outside-target"_s), planted));
    EXPECT_FALSE(PrivateTemporaryRoot::createExclusiveFile(planted));
    // The link points at a name that does not exist, so a create that followed it would bring that
    // file into being here.
    EXPECT_FALSE(QFile::exists(base(u"outside-target"_s)));

    // Missing parent folders make the call fail; unlike ensure, it does not create them.
    EXPECT_FALSE(PrivateTemporaryRoot::createExclusiveFile(base(u"no/such/folder/file"_s)));
}

TEST_F(PrivateTemporaryRootTest, OnlyPathsWhoseCanonicalFormIsInsideAreInside)
{
    const PrivateTemporaryRoot root(base(u"Mirvo"_s));
    const auto folder = root.createFolder(u"drop"_s);
    ASSERT_TRUE(folder);
    ASSERT_TRUE(PrivateTemporaryRoot::createExclusiveFile(*folder + u"/inside.txt"));
    // The sibling's path begins with the root's whole path, so comparing bare string prefixes
    // would take it for inside.
    ASSERT_TRUE(QDir().mkpath(base(u"Mirvo2"_s)));
    ASSERT_TRUE(PrivateTemporaryRoot::createExclusiveFile(base(u"Mirvo2/neighbour.txt"_s)));
    ASSERT_TRUE(PrivateTemporaryRoot::createExclusiveFile(base(u"secret.txt"_s)));
    ASSERT_TRUE(QFile::link(base(u"secret.txt"_s), *folder + u"/leads-out"));
    ASSERT_TRUE(QFile::link(*folder + u"/inside.txt", base(u"leads-in"_s)));

    // The paths that lead outside name existing files, so their refusal rests on place and not on
    // absence. "/../../secret.txt" climbs from the drop folder past the root to the base. A
    // missing or empty path has no canonical form and counts as outside.
    struct Case
    {
        QString path;
        bool inside;
    } cases[] = {
        {*folder + u"/inside.txt", true},
        {*folder, true},
        {base(u"leads-in"_s), true}, // a link from outside to a file inside
        {root.path(), false},        // the root itself
        {*folder + u"/../../secret.txt", false},
        {*folder + u"/leads-out", false},         // a link from inside to a file outside
        {base(u"Mirvo2/neighbour.txt"_s), false}, // a sibling sharing the name's start
        {*folder + u"/missing.txt", false},
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(root.contains(c.path), c.inside) << c.path.toStdString();

    // The same neighbour is inside once its own folder is given as the root, so the answer depends
    // on the pair of paths. A root that does not exist contains nothing.
    EXPECT_TRUE(PrivateTemporaryRoot::isInside(base(u"Mirvo2/neighbour.txt"_s), base(u"Mirvo2"_s)));
    EXPECT_FALSE(PrivateTemporaryRoot::isInside(*folder, base(u"no-such-root"_s)));
}
