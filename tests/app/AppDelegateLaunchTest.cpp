#include "FileClockTick.h"
#include "TestSupport.h"
#include "app/AppDelegate.h"
#include "app/QuitController.h"
#include "app/instance/LaunchServices.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

class RecordedLaunchServices final : public LaunchServices
{
public:
    explicit RecordedLaunchServices(QStringList &steps) : m_steps(steps) {}
    void warmPreviews(NoteWindowManager &) override { m_steps << QStringLiteral("previews"); }

private:
    QStringList &m_steps;
};

AppDelegate::Folders launchFolders(const QTemporaryDir &root)
{
    writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
    return {root.filePath(QStringLiteral("data/Mirvo")),
            root.filePath(QStringLiteral("runtime/Mirvo")), QStringLiteral("~/data/Mirvo"),
            QString(), root.filePath(QStringLiteral("cache/Mirvo/tmp"))};
}

QStringList newNoteLogLines;

void recordNewNoteLines(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(u"Cmd+N delivered"))
        newNoteLogLines << message;
}

} // namespace

TEST(AppDelegateLaunch, StartsLaterServicesInOrderAndSweepsOnlyWhatEarlierRunsLeft)
{
    QTemporaryDir root;
    const AppDelegate::Folders folders = launchFolders(root);
    ASSERT_TRUE(QDir().mkpath(folders.runtime));
    QFile::setPermissions(folders.runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir runtime(folders.runtime);
    const QStringList leftovers = {"mirvo-shrink-1.mov",
                                   "mirvo-promised-drop-x",
                                   "mirvo-pdf-src-2.pdf",
                                   "mirvo-image-zip-3",
                                   "Image-0F8FAD5B-D9CB-469F-A165-70867728950E.zip",
                                   "mirvo-voice-4.m4a"};
    const QStringList kept = {"Image-not-a-uuid.zip", "voice-mirvo-5.m4a", "notes.json",
                              "mirvo-voice-folder"};
    for (const QString &name : leftovers + kept)
        writeBytes(runtime.filePath(name), "x");
    QFile::remove(runtime.filePath("mirvo-voice-folder"));
    ASSERT_TRUE(runtime.mkpath("mirvo-voice-folder")); // voice sweeps take files only
    ASSERT_TRUE(runtime.mkpath("mirvo-folder-archive-6/inside"));
    // Imports a crash interrupted leave their archives and PDF copies in the large root,
    // exports their snapshot of the data folder.
    const QDir large(folders.largeTemporary);
    ASSERT_TRUE(large.mkpath("mirvo-folder-archive-7/Photos"));
    ASSERT_TRUE(large.mkpath("mirvo-pdf-src-8"));
    writeBytes(large.filePath("mirvo-folder-archive-7/Photos.zip"), "x");
    writeBytes(large.filePath("mirvo-export-clone-Q1w2E3/Mirvo/notes.json"), "[]");
    writeBytes(large.filePath("kept.bin"), "x");
    QFile::setPermissions(folders.largeTemporary,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Recordings a crash interrupted, in the data folder's staging folder.
    const QDir recordings(folders.data + QStringLiteral("/.voice-recordings"));
    ASSERT_TRUE(recordings.mkpath("."));
    QFile::setPermissions(recordings.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeBytes(recordings.filePath("mirvo-voice-10.mp4"), "x");

    // All of it made before the launch, on the clock files are stamped with.
    fileClockAfterNow();

    QStringList steps;
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    delegate.setLaunchServices(std::make_unique<RecordedLaunchServices>(steps));
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    EXPECT_TRUE(steps.isEmpty());
    // The launch paints with few pool threads, and hands every one back with the later services.
    EXPECT_LE(QThreadPool::globalInstance()->maxThreadCount(), 2);
    // The sweep waits for the launch to go idle; what this run makes meanwhile is its own.
    EXPECT_TRUE(runtime.exists(leftovers.first()));
    writeBytes(runtime.filePath("mirvo-shrink-made-by-this-run.mov"), "x");
    writeBytes(large.filePath("mirvo-pdf-src-9/made-by-this-run.pdf"), "x");

    ASSERT_TRUE(processEventsUntil([&] { return !runtime.exists(leftovers.first()); }));
    for (const QString &name : leftovers)
        EXPECT_FALSE(runtime.exists(name)) << name.toStdString();
    EXPECT_FALSE(runtime.exists("mirvo-folder-archive-6"));
    for (const QString &name : kept + QStringList{"mirvo-shrink-made-by-this-run.mov"})
        EXPECT_TRUE(runtime.exists(name)) << name.toStdString();
    EXPECT_EQ(large.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"kept.bin", "mirvo-pdf-src-9"}));
    EXPECT_TRUE(recordings.isEmpty());
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), QThread::idealThreadCount());

    // The preview warm-up follows on its own, three seconds after launch.
    ASSERT_TRUE(processEventsUntil([&] { return steps.size() == 1; }));
    EXPECT_EQ(steps.last(), "previews");
    EXPECT_GE(sinceLaunch.elapsed(), 2500);
}

// The warm-up of a long note can take a third of a second on the main thread; a quit approved
// once the later services started must not wait for it before its last flush.
TEST(AppDelegateLaunch, AQuitBeforeThePreviewWarmUpLeavesItUnstarted)
{
    QTemporaryDir root;
    QStringList steps;
    AppDelegate delegate(launchFolders(root), std::make_unique<MemoryUserDefaults>());
    delegate.setLaunchServices(std::make_unique<RecordedLaunchServices>(steps));
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    // The later services hand the pool its threads back as they start.
    ASSERT_TRUE(processEventsUntil([] {
        return QThreadPool::globalInstance()->maxThreadCount() == QThread::idealThreadCount();
    }));

    delegate.quitController().setExitHandler([](int) {});
    ASSERT_TRUE(delegate.quitController().requestQuit(QuitSender::application()));
    // Timers fire in the order they are due: once this one has, the warm-up's time has passed.
    bool pastWarmUp = false;
    QTimer::singleShot(int(AppDelegate::previewWarmUpDelaySeconds * 1000) + 300, Qt::PreciseTimer,
                       [&pastWarmUp] { pastWarmUp = true; });
    ASSERT_TRUE(processEventsUntil([&] { return pastWarmUp; }, 10000));
    EXPECT_TRUE(steps.isEmpty());
}

// Its compiled patterns are megabytes no note needs until something is typed.
TEST(AppDelegateLaunch, TheReminderParserIsBuiltAtTheFirstKeyPressed)
{
    QTemporaryDir root;
    AppDelegate delegate(launchFolders(root), std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    ASSERT_TRUE(processEventsUntil([] {
        return QThreadPool::globalInstance()->maxThreadCount() == QThread::idealThreadCount();
    }));
    EXPECT_FALSE(delegate.parserWarmUpStarted());

    QLineEdit window;
    window.show();
    QTest::keyClick(&window, Qt::Key_R);
    EXPECT_TRUE(delegate.parserWarmUpStarted());
    EXPECT_EQ(window.text(), "r");
}

TEST(AppDelegateLaunch, TheNewNoteKeyIsLoggedAndRunOnce)
{
    QTemporaryDir root;
    AppDelegate delegate(launchFolders(root), std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    const qsizetype notesBefore = delegate.store()->notes().size();
    QLineEdit window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    newNoteLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordNewNoteLines);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    qInstallMessageHandler(previous);
    EXPECT_EQ(newNoteLogLines.size(), 1);
    EXPECT_EQ(delegate.store()->notes().size(), notesBefore + 1);
}

TEST(AppDelegateLaunch, LeavingTheFrontWritesWhatIsPending)
{
    QTemporaryDir root;
    const AppDelegate::Folders folders = launchFolders(root);
    AppDelegate delegate(folders, std::make_unique<MemoryUserDefaults>());
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    const QString notesFile = QDir(folders.data).filePath(QStringLiteral("notes.json"));
    const qsizetype savedBefore = NotesFile::read(notesFile).notes.size();

    QWidget focus;
    QTest::keyClick(&focus, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(NotesFile::read(notesFile).notes.size(), savedBefore); // the save waits a moment
    Q_EMIT delegate.willResignActive();
    EXPECT_EQ(NotesFile::read(notesFile).notes.size(), savedBefore + 1);
}
