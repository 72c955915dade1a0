/*
 * Checks the text, the file and the log line that ExceptionRecorder makes of an exception, and
 * that one thrown in an event handler is written down before the process ends. The record tests
 * hand over finished records; the death test throws for real in a child process and reads the file
 * from the parent. Each test that writes does so under its own temporary directory.
 */
#include "TestSupport.h"
#include "app/ExceptionRecorder.h"
#include "app/MirvoApplication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

namespace {

class ThrowingReceiver : public QObject
{
public:
    // The throw leaves through sendEvent, as it would from a faulty handler in a running program.
    bool event(QEvent *) override { throw std::runtime_error("boom"); }
};

uint fileMode(const QString &path)
{
    // Zeroed first, so a failed stat yields mode 0, which matches neither expected mode. The mask
    // drops the file type: a regular file's 0100600 becomes 0600.
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Qt takes the message handler as a plain function pointer, which cannot capture anything, so the
// log is kept at file level and cleared by the test that uses it.
QStringList capturedLog;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog << message;
}

} // namespace

TEST(ExceptionRecorder, RecordWithoutReasonOrUserInfoSaysSoAboveTheStack)
{
    const ExceptionRecorder::Record record{QStringLiteral("Oops"),
                                           std::nullopt,
                                           std::nullopt,
                                           {QStringLiteral("frame 0"), QStringLiteral("frame 1")}};
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    EXPECT_EQ(ExceptionRecorder::formatRecord(record, at),
              QStringLiteral("2026-03-04T05:06:07Z Oops: (no reason)\nuserInfo: (none)\n\n"
                             "frame 0\nframe 1\n"));
}

TEST(ExceptionRecorder, TheLatestRecordReplacesTheFileWhichOnlyTheUserReadsAndTheLogGetsAHash)
{
    QTemporaryDir root;
    const QString logs = root.filePath(QStringLiteral("state/Mirvo/Logs"));
    const ExceptionRecorder recorder(logs);
    capturedLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    // The log folder does not exist yet, nor do its parents, so the first record has to create
    // them.
    recorder.record({QStringLiteral("First"), QStringLiteral("my secret note"), std::nullopt, {}});
    recorder.record({QStringLiteral("Second"), QStringLiteral("another secret"), std::nullopt, {}});
    qInstallMessageHandler(previous);

    const QString path = logs + u"/last-exception.txt";
    const QString text = QString::fromUtf8(bytesOf(path));
    EXPECT_FALSE(text.contains(u"First"));
    EXPECT_TRUE(text.section(u'\n', 0, 0).endsWith(u" Second: another secret"))
        << text.toStdString();
    EXPECT_EQ(fileMode(path), 0600u);
    EXPECT_EQ(fileMode(logs), 0700u);
    // Both records reach the log though only the second stays in the file. The assertion also
    // guards the index below.
    ASSERT_EQ(capturedLog.size(), 2);
    EXPECT_TRUE(capturedLog[1].startsWith(u"Second: "));
    EXPECT_FALSE(capturedLog.join(u'\n').contains(u"secret"));
}

TEST(ExceptionRecorder, ProbeSaysWhetherTheRecorderIsLive)
{
    QTemporaryDir root;
    ExceptionRecorder(root.path()).writeProbe(false, QString());
    const QString probe =
        QString::fromUtf8(bytesOf(root.filePath(QStringLiteral("recorder-active.txt"))));
    EXPECT_TRUE(probe.endsWith(u" ? subclass live: false\n")) << probe.toStdString();
    EXPECT_FALSE(MirvoApplication::isRecorderLive()); // the tests run on a plain QApplication
}

TEST(ExceptionRecorderDeathTest, AnExceptionFromAnEventHandlerIsRecordedThenEndsTheProcess)
{
    // The fast style forks without starting the test program again, so the child writes into the
    // same temporary directory the parent reads afterwards. A restarted child would make a
    // directory of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir root;
    const ExceptionRecorder recorder(root.path());
    EXPECT_DEATH(
        {
            ThrowingReceiver receiver;
            QEvent event(QEvent::User);
            MirvoApplication::deliverRecordingExceptions(
                recorder, [&] { return QCoreApplication::sendEvent(&receiver, &event); });
        },
        "terminate called after throwing an instance of 'std::runtime_error'");

    const QStringList lines =
        QString::fromUtf8(bytesOf(root.filePath(QStringLiteral("last-exception.txt"))))
            .split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(u"std::runtime_error: boom")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("userInfo: (none)"));
    EXPECT_EQ(lines[2], QString());
}
