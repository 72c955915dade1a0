/*
 * Covers two sources of crash information: the system's list of core dumps, parsed from a sample
 * file, and a small marker file written when a fatal signal arrives. The marker is tested with a
 * real signal in a forked child, and the parent then reads the file as the next launch would.
 */
#include "app/crash/CoredumpReader.h"
#include "app/crash/FatalSignalMarker.h"

#include "TestSupport.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(CoredumpReader, ReadsEachDumpWithANumericPid)
{
    const QList<CoredumpReader::Dump> dumps =
        CoredumpReader::parseList(readTestData(u"coredumpctl-list.json"_s));
    ASSERT_EQ(dumps.size(), 2); // the entry whose pid is text never reaches a command
    EXPECT_EQ(dumps[0].pid, 4242);
    EXPECT_EQ(dumps[0].signal, 11);
    // The milliseconds survive parsing, and the time is in UTC.
    EXPECT_EQ(dumps[0].at, QDateTime(QDate(2024, 6, 10), QTime(12, 0, 0, 123), QTimeZone::utc()));
    EXPECT_EQ(dumps[1].pid, 4250);
    EXPECT_TRUE(CoredumpReader::parseList("not json").isEmpty());

    const CrashDiagnosticRecord record =
        CoredumpReader::record(dumps[0], u"7"_s, {u"#0 0x1 in crash"_s, u"#1 \"main\""_s});
    // A dump has one moment, not a span, so both ends of the record are the same.
    EXPECT_EQ(record.begin, record.end);
    EXPECT_EQ(record.build, u"7"_s);
    EXPECT_TRUE(record.details.startsWith(u"OS: "));
    // The frames are written as a compact JSON array, so the quotes around main come out escaped.
    EXPECT_TRUE(record.details.endsWith(
        u"\nSignal: 11\nComplete call stack (JSON):\n[\"#0 0x1 in crash\",\"#1 \\\"main\\\"\"]"));
}

TEST(FatalSignalMarker, TheNextLaunchReadsTheSignalThatEndedTheRun)
{
    QTemporaryDir root;
    const QString path = root.filePath(u"last-fatal-signal.txt"_s);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The signal has to kill a process for real, so a child takes it and the test run survives.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGSEGV, SIG_DFL);
        // If installing fails or raise returns, the child exits normally with 3 and the
        // WIFSIGNALED check below fails.
        if (FatalSignalMarker::install(path))
            ::raise(SIGSEGV);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)); // the signal still ends the process
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const std::optional<FatalSignalMarker::Mark> mark = FatalSignalMarker::read(path);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->signal, SIGSEGV);
    // Both sides are whole seconds, so a crash within the second of the fork still passes.
    EXPECT_GE(mark->at.toSecsSinceEpoch(), before);

    // A run that ended without a signal leaves the file empty.
    ASSERT_TRUE(FatalSignalMarker::install(path));
    EXPECT_EQ(FatalSignalMarker::read(path), std::nullopt);
    // Refused in turn: nothing, a lone number, text for a number, a third field and a negative
    // signal.
    for (const char *broken : {"", "11", "x 5", "11 5 9", "-4 100"})
        EXPECT_EQ(FatalSignalMarker::parse(broken), std::nullopt) << broken;
}
