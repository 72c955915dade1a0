/*
 * Runs the real Mirvo binary as a child process and checks how it starts, hands over to a running
 * copy and ends on a signal. The fixture prepares a temporary folder tree, MirvoProcess points the
 * child's XDG variables into it, and the tests follow the child through its standard error log.
 * Log lines serve as the sync points: a test waits for a line before it sends a signal or compares
 * files. What a run leaves on disk is then read from the stored settings, the recorder file or a
 * snapshot of the whole tree. Copies started on the same root share their files, which the
 * hand-over and repeat-launch tests rely on.
 */
#include "TestSupport.h"

#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// The real binary with its own XDG folders under one temporary folder.
class MirvoProcess
{
public:
    explicit MirvoProcess(const QString &root)
    {
        // The inherited environment is kept and just these entries are replaced. With root /tmp/t,
        // the name DATA gives XDG_DATA_HOME=/tmp/t/data.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DATA", "CONFIG", "CACHE", "STATE"})
            environment.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)),
                               root + u'/' + QString::fromLatin1(name).toLower());
        // The folder is not made here: SetUp creates it before a process is started.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + u"/runtime");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        // waitForReadyRead reacts to the current read channel, so without this line waitForLog
        // would wait for standard output while the log arrives on standard error.
        m_process.setReadChannel(QProcess::StandardError);
    }

    // A failed ASSERT leaves the test body early with the child still running. Killing it and
    // waiting here ends its writes before the fixture's temporary folder is removed.
    ~MirvoProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void start(const QStringList &arguments = {})
    {
        m_process.start(QStringLiteral(MIRVO_BINARY), arguments);
        // A failed ASSERT returns from start() and not from the test that called it; the caller's
        // next wait then fails, because no process is running.
        ASSERT_TRUE(m_process.waitForStarted(10000));
    }

    // Reads the log until a line holds the text.
    bool waitForLog(const QByteArray &text)
    {
        // The log builds up over the whole run, so a text that was read earlier is found at once.
        // The 20 seconds count for one wait and start again with new output; false means silence
        // for that long, or that the child ended without writing the text.
        while (!m_log.contains(text)) {
            if (!m_process.waitForReadyRead(20000))
                return false;
            m_log += m_process.readAllStandardError();
        }
        return true;
    }

    void signal(int signalNumber) { ::kill(pid_t(m_process.processId()), signalNumber); }
    qint64 processId() const { return m_process.processId(); }

    bool finished(int timeoutMs = 20000)
    {
        // The rest of the log is read after the wait, so log() then holds the lines written during
        // shutdown, which the tests search for the exit messages.
        const bool done = m_process.waitForFinished(timeoutMs);
        m_log += m_process.readAllStandardError();
        return done;
    }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    const QByteArray &log() const { return m_log; }

private:
    QProcess m_process;
    QByteArray m_log;
};

struct FileState
{
    qint64 size;
    qint64 modifiedNs;
    uint mode;
    // Size, modification time and mode must all match; the comparison of two snapshot maps rests
    // on this operator.
    bool operator==(const FileState &) const = default;
};

// Maps the path of what lies below the root, hidden entries included, to its state. The root
// folder itself is not an entry. Access times are left out, so reading a file does not count as
// touching it.
QMap<QString, FileState> snapshotTree(const QString &root)
{
    QMap<QString, FileState> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info = {};
        // lstat describes a link itself and not its target. An entry that has gone between the
        // listing and this call is left out instead of failing the test, since a running copy may
        // be replacing files.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        // Seconds and nanoseconds are joined into one number: 5 s and 7 ns give 5000000007. Two
        // writes within the same second can thus still be told apart.
        tree.insert(path, {qint64(info.st_size),
                           qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                           uint(info.st_mode)});
    }
    return tree;
}

class LaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
        ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("runtime"))));
        // The XDG rules ask for a runtime folder that its owner alone can enter, which is mode
        // 0700.
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Reads what the child stored in its own settings file. A missing key gives an invalid
    // QVariant, which does not compare equal to true.
    QVariant storedDefault(const QString &key) const
    {
        QSettings settings(root.filePath(QStringLiteral("config/Mirvo/Mirvo.ini")),
                           QSettings::IniFormat);
        return settings.value(key);
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(LaunchTest, QuitSignalsEndTheProgramCleanlyWithStatusZero)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        // The three rounds share one root. Without the removal, the clean-exit mark of the round
        // before could satisfy the check at the end of this one.
        QFile::remove(root.filePath(QStringLiteral("config/Mirvo/Mirvo.ini")));
        MirvoProcess mirvo(root.path());
        mirvo.start();
        ASSERT_TRUE(mirvo.waitForLog("Mirvo launched")) << mirvo.log().toStdString();
        mirvo.signal(signalNumber);
        ASSERT_TRUE(mirvo.finished());
        // A process killed by the signal's default action is reported as CrashExit, so NormalExit
        // shows that the signal was handled and the program returned by itself.
        EXPECT_EQ(mirvo.exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(mirvo.exitCode(), 0) << signalNumber;
        EXPECT_TRUE(mirvo.log().contains("Mirvo exiting cleanly")) << mirvo.log().toStdString();
        EXPECT_EQ(storedDefault(QStringLiteral("Mirvo.lastExitWasClean")), true);
    }
}

TEST_F(LaunchTest, SecondCopyHandsOverAndExitsWithoutTouchingAnyFile)
{
    MirvoProcess first(root.path());
    first.start();
    ASSERT_TRUE(first.waitForLog("Mirvo launched")) << first.log().toStdString();
    // The first copy completes the few preferences it was given once it is up: the second copy
    // is started once the tree has been still for a while.
    auto before = snapshotTree(root.path());
    // Two equal comparisons in a row are needed, and a change sets the count back to 0: changed,
    // same, same ends after the third round. Twenty rounds of 700 ms limit the wait to about 14
    // seconds.
    for (int settled = 0, round = 0; settled < 2 && round < 20; ++round) {
        processEventsUntil([] { return false; }, 700);
        const auto now = snapshotTree(root.path());
        settled = now == before ? settled + 1 : 0;
        before = now;
    }

    MirvoProcess second(root.path());
    // Two arguments are passed and the first copy's log must report 2, so the program name is not
    // part of the count.
    second.start({QStringLiteral("mirvo://note/x"), QStringLiteral("extra")});
    ASSERT_TRUE(second.finished());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.log().contains("is already running; exiting")) << second.log().toStdString();
    EXPECT_FALSE(second.log().contains("Mirvo launched"));
    EXPECT_TRUE(first.waitForLog("hand-off received: 2 arguments")) << first.log().toStdString();
    // Taken after the hand-off has arrived and before the first copy is told to quit, because
    // quitting stores preferences and would change the tree.
    const auto after = snapshotTree(root.path());
    // Comparing the paths first makes a failure name the added or missing entries; the map
    // comparison after it also covers size, time and mode.
    EXPECT_EQ(after.keys(), before.keys());
    EXPECT_TRUE(after == before);

    first.signal(SIGTERM);
    ASSERT_TRUE(first.finished());
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(LaunchTest, TwoTerminationsByOneProgramAreNoticedOnceAtALaterLaunch)
{
    // A program outside Mirvo sends the signal, the shell here. It lives on a moment: the name of
    // a sender that is already gone when the signal arrives cannot be read.
    auto endFromOutside = [](MirvoProcess &mirvo) {
        QProcess::execute(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("kill -TERM %1; sleep 1").arg(mirvo.processId())});
    };
    // Lets the second run sleep for what is left of the 6 seconds: 1500 ms already gone leaves
    // 4500. The max with 0 matters because msleep takes an unsigned number, and a negative rest
    // would become a huge one.
    QElapsedTimer sinceFirst;
    for (int run = 0; run < 2; ++run) {
        MirvoProcess mirvo(root.path());
        mirvo.start();
        ASSERT_TRUE(mirvo.waitForLog("Mirvo launched")) << mirvo.log().toStdString();
        if (run == 0) {
            // Written once the launch has painted.
            ASSERT_TRUE(mirvo.waitForLog("exception recorder live")) << mirvo.log().toStdString();
            const QString probe = QString::fromUtf8(
                bytesOf(root.filePath(QStringLiteral("state/Mirvo/Logs/recorder-active.txt"))));
            EXPECT_TRUE(probe.endsWith(u" mirvo subclass live: true\n")) << probe.toStdString();
            sinceFirst.start();
        } else {
            // Closer together than 6 seconds counts as one repeated signal.
            QThread::msleep(std::max<qint64>(0, 6000 - sinceFirst.elapsed()));
        }
        endFromOutside(mirvo);
        ASSERT_TRUE(mirvo.finished());
        EXPECT_EQ(mirvo.exitCode(), 0);
        EXPECT_TRUE(mirvo.log().contains("from pid")) << mirvo.log().toStdString();
    }

    // The first of these launches must report the two terminations and the second must stay
    // silent, so showing the notice uses up the record. Both are ended with SIGINT from the test
    // itself.
    for (const bool noticeExpected : {true, false}) {
        MirvoProcess mirvo(root.path());
        mirvo.start();
        ASSERT_TRUE(mirvo.waitForLog("Mirvo launched"));
        if (noticeExpected) {
            ASSERT_TRUE(mirvo.waitForLog("alert shown: ")) << mirvo.log().toStdString();
            EXPECT_TRUE(mirvo.log().contains("external quit notice: sh, 2 times"))
                << mirvo.log().toStdString();
        } else {
            QThread::msleep(3500); // past the notice's delay
        }
        mirvo.signal(SIGINT);
        ASSERT_TRUE(mirvo.finished());
        // Checked after the end, when the log is complete, so a notice written late in the silent
        // launch would still be found.
        EXPECT_EQ(mirvo.log().contains("external quit notice"), noticeExpected)
            << mirvo.log().toStdString();
    }
}
