/*
 * Plays the source side of a drag that promises a file and checks what the receiver makes of it.
 * An XdsDragSource builds the client messages, the receiver notes the promise when it sees the
 * enter message, and receive() then asks the source to write to a path and answers through a
 * callback. Most cases hand messages straight to the event filter and move time by a manual
 * scheduler. The last two tests work as a pair: one starts this executable again on the xcb
 * platform, and the other runs there with messages that arrive through Qt.
 */
#include "platform/desktop/PromisedFileReceiver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <XdsDragSource.h>
#include <gtest/gtest.h>

namespace {

class PromisedFileReceiverLive : public PromisedFileReceiverFixture
{
protected:
    // Calls the filter directly, so the drag state has already changed when this returns. The
    // filter has to answer false, because true would keep the message from Qt.
    void deliver(xcb_client_message_event_t message)
    {
        EXPECT_FALSE(receiver->nativeEventFilter("xcb_generic_event_t", &message, nullptr))
            << "drag messages stay Qt's";
    }

    // Receives into the folder and waits for the answer.
    std::optional<PromisedFileResult> receiveNow()
    {
        std::optional<PromisedFileResult> result;
        // An empty return stands for a refused receive as well as for an answer that never came,
        // so callers assert on it before they read the outcome.
        if (!receiver->receive(folder.path(), [&](const PromisedFileResult &r) { result = r; }))
            return std::nullopt;
        EXPECT_FALSE(result) << "never answered inside receive";
        // The manual scheduler runs nothing by itself, so each poll also runs what has fallen due;
        // the receiver's answer may depend on it.
        waitForX([&] {
            scheduler.runDue();
            return result.has_value();
        });
        return result;
    }

    QTemporaryDir folder;
};

} // namespace

TEST(PromisedFileReceiver, WithoutAnXServerNothingIsPromised)
{
    ManualScheduler scheduler;
    PromisedFileReceiver receiver(":4095", scheduler);
    EXPECT_FALSE(receiver.isAvailable());
    EXPECT_FALSE(receiver.dragCarriesPromise());
    bool called = false;
    // Refusal is told by the return value alone; the callback must stay unused, or a caller would
    // handle the same failure twice.
    EXPECT_FALSE(
        receiver.receive(QDir::tempPath(), [&](const PromisedFileResult &) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(PromisedFileReceiver, ProposedNamesThatCouldLeaveTheFolderAreReplaced)
{
    const QString fallback = PromisedFileReceiver::fallbackFileName();
    const struct
    {
        // Raw bytes, so a name may hold a NUL: the explicit length 3 keeps the one in "a\0b",
        // where a plain literal would end. A bad name is replaced whole, not trimmed:
        // "../escape.txt" does not become "escape.txt".
        QByteArray proposed;
        QString expected;
    } cases[] = {
        {"photo.png", QStringLiteral("photo.png")},
        {"Ünïcode name.txt", QStringLiteral("Ünïcode name.txt")},
        {"", fallback},
        {".", fallback},
        {"..", fallback},
        {"../escape.txt", fallback},
        {"/etc/passwd", fallback},
        {QByteArray("a\0b", 3), fallback},
        {QByteArray(256, 'x'), fallback},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PromisedFileReceiver::sanitizedFileName(c.proposed), c.expected)
            << c.proposed.toStdString();
}

TEST_F(PromisedFileReceiverLive, EachAnswerGivesItsOutcome)
{
    using Answer = XdsDragSource::Answer;
    QTemporaryDir elsewhere;
    // The file exists before the cases run, so the link case cannot fail merely because its target
    // is missing.
    QFile secret(elsewhere.filePath(QStringLiteral("secret")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    const struct
    {
        Answer answer;
        PromisedFileOutcome outcome;
    } cases[] = {
        {Answer::Save, PromisedFileOutcome::Saved},
        {Answer::SaveFolder, PromisedFileOutcome::Saved},
        {Answer::Fail, PromisedFileOutcome::Failed},
        {Answer::Decline, PromisedFileOutcome::Declined},
        {Answer::ClaimWithoutFile, PromisedFileOutcome::Failed},
        // A link could hand us any file of the user's; only what was written here counts.
        {Answer::SaveLink, PromisedFileOutcome::Failed},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(index);
        // Names run from item-0 to item-5, one per case, so a file saved earlier can't make
        // ClaimWithoutFile look as if it had written something.
        const QByteArray name = "item-" + QByteArray::number(index++);
        XdsDragSource source(display, name, c.answer, secret.fileName().toUtf8());
        deliver(source.enterMessage());
        ASSERT_TRUE(receiver->dragCarriesPromise());

        const auto result = receiveNow();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome);
        const QString expectedPath = folder.filePath(QString::fromUtf8(name));
        // The path is reported for failed and declined promises too, not just for saved ones.
        EXPECT_EQ(result->path, expectedPath);
        // Comparing the whole list also proves that the source was asked exactly once.
        EXPECT_EQ(source.requestedPaths, QStringList{expectedPath});
        EXPECT_FALSE(receiver->dragCarriesPromise()) << "one file per drag";
    }
    // SaveFolder is the second case, hence item-1: a promise may be kept with a directory, and its
    // contents must be there.
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("item-1/two.txt"))).isFile());
}

TEST_F(PromisedFileReceiverLive, SavedFileHoldsWhatTheSourceWrote)
{
    XdsDragSource source(display, "../../notes.txt", XdsDragSource::Answer::Save, "hello");
    deliver(source.enterMessage());
    const auto result = receiveNow();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->outcome, PromisedFileOutcome::Saved);
    // The proposed name holds slashes, so the file lands in the folder under the fallback name,
    // and the contents are read from there.
    EXPECT_EQ(result->path, folder.filePath(PromisedFileReceiver::fallbackFileName()));
    QFile file(result->path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "hello");
}

TEST_F(PromisedFileReceiverLive, SourceThatNeverAnswersFailsAtTheTimeLimit)
{
    XdsDragSource source(display, "slow.bin", XdsDragSource::Answer::Silent);
    deliver(source.enterMessage());
    std::optional<PromisedFileResult> result;
    ASSERT_TRUE(receiver->receive(folder.path(), [&](const auto &r) { result = r; }));
    // The request must have reached the source first, so that the failure below comes from its
    // silence and not from a request still on its way.
    ASSERT_TRUE(waitForX([&] { return !source.requestedPaths.isEmpty(); }));

    // Stops one millisecond short of the limit and then takes the last one, which pins the failure
    // to the limit itself without any real waiting.
    scheduler.advance(PromisedFileReceiver::answerTimeLimit - std::chrono::milliseconds(1));
    EXPECT_FALSE(result);
    scheduler.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, PromisedFileOutcome::Failed);
}

TEST_F(PromisedFileReceiverLive, AtMostTwoReceivesRunAtOnce)
{
    XdsDragSource source(display, "slow.bin", XdsDragSource::Answer::Silent);
    QList<PromisedFileOutcome> outcomes;
    for (int i = 0; i < 3; ++i) {
        // A receive uses up the drag's promise, so each of the three needs an enter message of its
        // own.
        deliver(source.enterMessage());
        ASSERT_TRUE(
            receiver->receive(folder.path(), [&](const auto &r) { outcomes.append(r.outcome); }));
    }
    ASSERT_TRUE(waitForX([&] { return source.requestedPaths.size() == 2; }))
        << source.requestedPaths.size();
    // Gives a third request, had one been sent, the chance to arrive before the count is read
    // again.
    source.sync();
    EXPECT_EQ(source.requestedPaths.size(), 2) << "the third waits for a free slot";

    // Ends the first two and frees their slots. The third has not failed yet, so its time does not
    // run while it waits; it needs a full limit of its own after it starts.
    scheduler.advance(PromisedFileReceiver::answerTimeLimit);
    EXPECT_EQ(outcomes.size(), 2);
    ASSERT_TRUE(waitForX([&] { return source.requestedPaths.size() == 3; }));
    scheduler.advance(PromisedFileReceiver::answerTimeLimit);
    EXPECT_EQ(outcomes, QList<PromisedFileOutcome>(3, PromisedFileOutcome::Failed));
}

TEST_F(PromisedFileReceiverLive, DragStateFollowsEnterAndLeave)
{
    XdsDragSource source(display, "photo.png", XdsDragSource::Answer::Save);
    deliver(source.enterMessage(false));
    EXPECT_FALSE(receiver->dragCarriesPromise()) << "a drag without XdndDirectSave0";
    EXPECT_FALSE(receiver->receive(folder.path(), [](const auto &) {}));

    // An enter message has room for three types. With four, the receiver has to read the list from
    // a property on the source's window.
    deliver(source.enterMessage(true, 4));
    EXPECT_TRUE(receiver->dragCarriesPromise()) << "found in XdndTypeList";

    xcb_client_message_event_t leave = source.clientMessage(source.leaveAtom);
    // The first data word names the source window, so adding one makes the message come from some
    // other source.
    leave.data.data32[0] = source.window + 1;
    deliver(leave);
    EXPECT_TRUE(receiver->dragCarriesPromise()) << "another source's leave changes nothing";
    deliver(source.clientMessage(source.leaveAtom));
    EXPECT_FALSE(receiver->dragCarriesPromise());

    deliver(source.enterMessage());
    // The promise outlives the drop until the scheduler next runs. receiveNow takes it before
    // running anything, so the file still arrives.
    deliver(source.clientMessage(source.dropAtom));
    const auto result = receiveNow();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, PromisedFileOutcome::Saved);

    // A drop that nobody asked the promise of: gone once the drop has been handled.
    deliver(source.enterMessage());
    deliver(source.clientMessage(source.dropAtom));
    EXPECT_TRUE(receiver->dragCarriesPromise());
    scheduler.runDue();
    EXPECT_FALSE(receiver->dragCarriesPromise());
}

// The program's receiver listens on Qt's own X connection; that runs in a child copy of this
// executable on the xcb platform, marked by this variable.
static const char promisedOnQtVariable[] = "MIRVO_PROMISED_ON_QT";

TEST_F(PromisedFileReceiverLive, ProgramReceiverHearsDragsThroughQt)
{
    // The child's filter leaves this test out; the check also keeps a child from starting children
    // of its own if the variable is set.
    if (qEnvironmentVariableIsSet(promisedOnQtVariable))
        GTEST_SKIP();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QString::fromLatin1(promisedOnQtVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PromisedFileReceiverOnQt.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is 0 for a skipped test as well, so the output must also say that one test
    // passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(PromisedFileReceiverOnQt, DragEnteringAWindowIsSeenAndReceived)
{
    if (!qEnvironmentVariableIsSet(promisedOnQtVariable))
        GTEST_SKIP() << "runs in the child started by ProgramReceiverHearsDragsThroughQt";
    PromisedFileReceiver *receiver = PromisedFileReceiver::application();
    ASSERT_TRUE(receiver);
    EXPECT_EQ(PromisedFileReceiver::application(), receiver) << "one for the program";

    QWindow window;
    window.resize(100, 100);
    window.show();
    XdsDragSource source(qgetenv("DISPLAY"), "from-qt.txt", XdsDragSource::Answer::Save, "qt");
    // Goes to the real X window instead of the filter, so the receiver can learn of the drag only
    // from the events Qt reads.
    source.send(xcb_window_t(window.winId()), source.enterMessage());
    ASSERT_TRUE(waitForX([&] { return receiver->dragCarriesPromise(); }));

    QTemporaryDir folder;
    std::optional<PromisedFileResult> result;
    ASSERT_TRUE(receiver->receive(folder.path(), [&](const auto &r) { result = r; }));
    ASSERT_TRUE(waitForX([&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, PromisedFileOutcome::Saved);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("from-qt.txt"))).isFile());
}
