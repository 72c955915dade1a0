/*
 * Checks how files and raw bytes are staged for the clipboard below a private temporary root. A
 * staging gets a folder of its own, keeps a cleaned file name and returns a URL; a failed one
 * returns an empty value and leaves nothing behind. Staging also clears out old entries, so the
 * order of calls within a test matters. The tests use real files, bring about failure by lowering
 * the process's file size limit, and make entries old by moving folder times back.
 */
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

void clipboardStagingWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray clipboardStagingRead(const QUrl &url)
{
    QFile file(url.toLocalFile());
    // The marker text tells a file that cannot be opened from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// While it lives, no file of the process may grow past `bytes`: a write beyond fails as on a full
// disk (EFBIG; the signal that would end the process is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit alone. A process without privileges could not raise the hard limit
        // again, and the destructor has to undo this.
        const rlimit limited{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int) = nullptr;
};

// Hidden entries are listed too, so a leftover under a dotted name would show.
QStringList clipboardStagingEntries(const PrivateTemporaryRoot &root)
{
    return QDir(root.path() + QStringLiteral("/clipboard"))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ClipboardFileStaging, AStagingThatCannotBeWrittenLeavesNoFileNorFolder)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const QByteArray large(256 * 1024, 'x');
    const QString source = temporary.filePath(QStringLiteral("large.bin"));
    clipboardStagingWrite(source, large);
    // Small writes sit in the file's buffer until the flush; large ones go straight through.
    const QByteArray small(3000, 'y');

    {
        // At 2048 bytes even the small input of 3000 does not fit, so all three calls must fail.
        // The source was written beforehand because it would not fit either.
        const FileSizeLimit limit(2048);
        EXPECT_FALSE(ClipboardFileStaging::stageBytes(root, u"large.png", large));
        EXPECT_FALSE(ClipboardFileStaging::stageBytes(root, u"small.png", small));
        EXPECT_FALSE(ClipboardFileStaging::stageFileCopy(root, source, u"large.bin"));
    }
    EXPECT_EQ(clipboardStagingEntries(root), QStringList());
    // The same call succeeds once the limit is gone, so the failure above was due to the limit and
    // not to the name or the root.
    EXPECT_TRUE(ClipboardFileStaging::stageBytes(root, u"small.png", small));
    EXPECT_EQ(clipboardStagingEntries(root).size(), 1);
}

TEST(ClipboardFileStaging, StagesCopiesAndBytesPrivately)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const QString source = temporary.filePath(QStringLiteral("source"));
    clipboardStagingWrite(source, "contents");

    // The name tries to climb out of its folder; just its last component may survive.
    const auto copy = ClipboardFileStaging::stageFileCopy(root, source, u"../Notes.txt");
    const auto bytes = ClipboardFileStaging::stageBytes(root, u"a.png", QByteArray("png"));
    ASSERT_TRUE(copy && bytes);
    EXPECT_EQ(clipboardStagingRead(*copy), QByteArray("contents"));
    EXPECT_EQ(clipboardStagingRead(*bytes), QByteArray("png"));
    // The name cannot lead out of its own fresh folder.
    EXPECT_EQ(copy->fileName(), QStringLiteral("Notes.txt"));
    EXPECT_TRUE(PrivateTemporaryRoot::isInside(copy->toLocalFile(),
                                               root.path() + QStringLiteral("/clipboard")));
    EXPECT_NE(QFileInfo(copy->toLocalFile()).path(), QFileInfo(bytes->toLocalFile()).path());
    EXPECT_EQ(QFile::permissions(copy->toLocalFile()) & (QFile::ReadOther | QFile::ReadGroup), 0);

    EXPECT_FALSE(ClipboardFileStaging::stageFileCopy(
        root, temporary.filePath(QStringLiteral("missing")), u"x"));
}

TEST(ClipboardFileStaging, StagingRemovesEntriesOlderThanTenMinutes)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    // Both are staged before either is aged, since a staging removes old entries itself and would
    // take the first one away too early.
    const auto old = ClipboardFileStaging::stageBytes(root, u"old.txt", QByteArray("old"));
    const auto recent = ClipboardFileStaging::stageBytes(root, u"recent.txt", QByteArray("new"));
    ASSERT_TRUE(old && recent);
    // Moves back the time of the staging folder and leaves the file's own time alone, so it is the
    // folder's age that decides.
    const auto age = [](const QUrl &staged, std::chrono::seconds seconds) {
        const QString folder = QFileInfo(staged.toLocalFile()).path();
        const std::filesystem::path path = QFile::encodeName(folder).toStdString();
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - seconds);
        return folder;
    };
    // 601 and 590 seconds lie on either side of the 600-second limit. The younger entry keeps ten
    // seconds in hand for the test's own running time.
    const QString oldFolder = age(*old, std::chrono::seconds(601));
    const QString recentFolder = age(*recent, std::chrono::seconds(590));
    // An entry without a readable date stays.
    const QString undated = QFileInfo(oldFolder).path() + QStringLiteral("/undated");
    // A link to nothing: following it finds no target and so no date to compare.
    ASSERT_TRUE(QFile::link(temporary.filePath(QStringLiteral("gone")), undated));

    ASSERT_TRUE(ClipboardFileStaging::stageBytes(root, u"next.txt", QByteArray("next")));

    EXPECT_FALSE(QFileInfo::exists(oldFolder));
    EXPECT_TRUE(QFileInfo::exists(recent->toLocalFile()));
    EXPECT_TRUE(QFileInfo::exists(recentFolder));
    // Asks for the link itself, because exists() follows a link and would be false for this one in
    // any case.
    EXPECT_TRUE(QFileInfo(undated).isSymLink());
}

TEST(ClipboardFileStaging, CopiesOfOneFileNeverCollide)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    const QString source = temporary.filePath(QStringLiteral("x.pdf"));
    clipboardStagingWrite(source, "%PDF");
    const auto first = ClipboardFileStaging::stageFileCopy(root, source, u"x.pdf");
    const auto second = ClipboardFileStaging::stageFileCopy(root, source, u"x.pdf");
    ASSERT_TRUE(first && second);
    // The URLs differ by folder while the file names stay equal, so neither copy needs a number
    // added to its name.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->fileName(), second->fileName());
}
