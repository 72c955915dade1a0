/*
 * Exercises the hand-off by which a second copy passes its arguments to the running one and gets
 * its process id back. The message format is tested alone, then a listening server is met by good,
 * malformed, unfinished and refusing peers. Client and server share one process: blocking clients
 * run on another thread while the test's thread serves the event loop. Timeouts run on a manual
 * scheduler, so no test waits for them in real time.
 */
#include "app/instance/HandoffSocket.h"
#include "app/instance/InstanceHandoff.h"
#include "app/instance/InstanceHandoffClient.h"
#include "app/instance/InstanceHandoffServer.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <expected>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The client blocks, so it runs on another thread while this one serves the event loop.
template<typename T> T serveUntilReady(std::future<T> &future)
{
    // A wait of zero only polls, so this thread is free to process events. Blocking here would
    // leave the client without an answer, since the server runs on this thread.
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.get();
}

// Sockets and pipes show up as links without a real target, and the System filter is needed to
// list them. Only the comparison of two counts means anything, not the number itself.
qsizetype openDescriptorCount()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

bool servesThroughQtLocalServer(const QObject &server)
{
    // The child is found by class name among the server's direct children, so the server needs no
    // accessor for it.
    const auto children = server.findChildren<QObject *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *child) { return child->inherits("QLocalServer"); });
}

// The exact count matters as much as the content: it proves that no earlier or broken message was
// reported. A failed assertion leaves only this helper.
void expectHeardOnly(const QSignalSpy &received, const InstanceHandoff &handoff)
{
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<InstanceHandoff>(), handoff);
}

// A socket path in a fresh folder, and a listening server there with its signal watched.
class InstanceHandoffServing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Counted before listening, so that a later count shows whether the listening socket was
        // closed too.
        descriptorsBeforeListening = openDescriptorCount();
        ASSERT_TRUE(server->listen(path)) << server->errorString().toStdString();
    }

    // A second copy's hand-off, served by this thread's event loop.
    std::expected<qint64, HandoffError> send(const InstanceHandoff &handoff)
    {
        // The lambda refers to the path and the caller's handoff; both outlive it because the
        // result is awaited before returning.
        auto sent = std::async(std::launch::async,
                               [&] { return sendInstanceHandoff(path, handoff, 5000); });
        return serveUntilReady(sent);
    }

    // The order of these members matters: the path needs the folder, the server needs the
    // scheduler and the spy needs the server. They are destroyed in reverse.
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(InstanceHandoff::socketName));
    ManualScheduler scheduler;
    std::unique_ptr<InstanceHandoffServer> server =
        std::make_unique<InstanceHandoffServer>(scheduler);
    QSignalSpy received{server.get(), &InstanceHandoffServer::handoffReceived};
    qsizetype descriptorsBeforeListening = 0;
};

} // namespace

TEST(InstanceHandoff, FramesRoundTripAndBadFramesAreRefused)
{
    const InstanceHandoff handoff{{"mirvo://note/1", "/tmp/a b.mirvonote", "é"}, "/home/u"};
    const QByteArray frame = handoff.encode();
    EXPECT_EQ(InstanceHandoff::decode(frame).value(), handoff);
    // An incomplete frame is no error. It decodes to an empty optional, meaning that more bytes
    // are needed, even when the four-byte length itself is cut short.
    EXPECT_EQ(InstanceHandoff::decode(frame.left(frame.size() - 1)).value(), std::nullopt);
    EXPECT_EQ(InstanceHandoff::decode(frame.left(2)).value(), std::nullopt);

    // A frame is a four-byte length, highest byte first, followed by that much JSON. For example,
    // \x28 announces 40 bytes, and with the length itself the array holds 44. Sizes are given
    // explicitly because the literals contain zero bytes. The oversized case is refused by its
    // announced length alone, with just two bytes of body present.
    const struct
    {
        const char *name;
        QByteArray frame;
        InstanceHandoff::DecodeError error;
    } bad[] = {
        {"oversized length", QByteArray("\x7f\xff\xff\xff{}", 6),
         InstanceHandoff::DecodeError::Oversized},
        {"not json", QByteArray("\0\0\0\3abc", 7), InstanceHandoff::DecodeError::Malformed},
        {"array", QByteArray("\0\0\0\2[]", 6), InstanceHandoff::DecodeError::Malformed},
        {"argument not text",
         QByteArray("\0\0\0\x28{\"arguments\":[1],\"workingDirectory\":\"/\"}", 44),
         InstanceHandoff::DecodeError::Malformed},
        {"no folder", QByteArray("\0\0\0\x10{\"arguments\":[]}", 20),
         InstanceHandoff::DecodeError::Malformed},
    };
    for (const auto &c : bad) {
        const auto decoded = InstanceHandoff::decode(c.frame);
        ASSERT_FALSE(decoded.has_value()) << c.name;
        EXPECT_EQ(decoded.error(), c.error) << c.name;
    }
}

TEST_F(InstanceHandoffServing, SecondCopyHandsItsArgumentsToTheFirstAndLearnsItsPid)
{
    const InstanceHandoff handoff{{"--new-note", "notes.mirvonote"}, "/work"};
    const auto result = send(handoff);

    ASSERT_TRUE(result.has_value());
    // Both ends live in this process, so the first copy's pid is the test's own.
    EXPECT_EQ(*result, ::getpid());
    expectHeardOnly(received, handoff);
}

TEST(InstanceHandoff, StaleSocketIsReplacedAndMissingListenerIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(InstanceHandoff::socketName));
    EXPECT_EQ(sendInstanceHandoff(path, {}, 1000).error(), HandoffError::NoListener);
    ManualScheduler scheduler;
    {
        InstanceHandoffServer crashed(scheduler);
        ASSERT_TRUE(crashed.listen(path));
    }
    QFile stale(path); // a crashed run leaves its socket file behind
    // Opening fails on a socket file, so this also needs the first server to have removed its own.
    // The empty file put here then occupies the path.
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    InstanceHandoffServer server(scheduler);
    EXPECT_TRUE(server.listen(path)) << server.errorString().toStdString();
}

TEST_F(InstanceHandoffServing, MalformedMessageIsDroppedWithoutAcknowledgement)
{
    auto answer = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(path);
        // The text tells a failed connection apart from the empty answer the test expects.
        if (!socket.waitForConnected(5000))
            return QByteArray("no connection");
        // A complete frame with a correct length of three, so the server refuses it for its
        // content and has no reason to wait for more.
        socket.write(QByteArray("\0\0\0\3abc", 7));
        socket.waitForBytesWritten(5000);
        // The server closes the connection without writing anything.
        while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(5000)) {
        }
        return socket.readAll();
    });
    EXPECT_EQ(serveUntilReady(answer), QByteArray());
    EXPECT_EQ(received.count(), 0);
}

TEST_F(InstanceHandoffServing, PeerThatNeverFinishesItsMessageIsDropped)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(5000));
    // Six bytes are the length and the first two of the body, so the server knows that more should
    // follow.
    socket.write(InstanceHandoff{{QStringLiteral("half")}, QStringLiteral("/")}.encode().left(6));
    ASSERT_TRUE(socket.waitForBytesWritten(5000));
    // Time may only be advanced once the server has accepted the peer and scheduled its timeout;
    // before that there would be nothing to expire.
    while (scheduler.pendingCount() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // A tenth of a second short of the limit the peer must still be connected; the next step
    // reaches the limit exactly.
    scheduler.advanceSeconds(InstanceHandoffServer::incompleteMessageTimeoutSeconds - 0.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(socket.state(), QLocalSocket::ConnectedState);
    scheduler.advanceSeconds(0.1);
    // The state is checked first because waitForDisconnected returns false on a socket that is
    // already closed.
    EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState ||
                socket.waitForDisconnected(5000));
}

TEST_F(InstanceHandoffServing, PeerThatLeavesHalfwayHandsNothingOffAndTheNextIsHeard)
{
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(
            InstanceHandoff{{QStringLiteral("half")}, QStringLiteral("/")}.encode().left(6));
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
    }

    // The count of one in the final check shows that the half message was never reported and that
    // the server went on listening.
    const InstanceHandoff handoff{{QStringLiteral("--new-note")}, QStringLiteral("/work")};
    ASSERT_TRUE(send(handoff).has_value());
    expectHeardOnly(received, handoff);
}

TEST(InstanceHandoff, AnOverlongSocketPathIsRefusedWithAReason)
{
    ManualScheduler scheduler;
    InstanceHandoffServer server(scheduler);
    // This makes 205 characters, more than the address of a Unix socket can hold.
    EXPECT_FALSE(server.listen(QStringLiteral("/tmp/") + QString(200, u'x')));
    EXPECT_FALSE(server.errorString().isEmpty());
}

TEST_F(InstanceHandoffServing, TheFirstPeerHandsTheSocketToQtsLocalServerWhichClosesItWithTheServer)
{
    QCoreApplication::processEvents();
    EXPECT_FALSE(servesThroughQtLocalServer(*server)) << "the module is loaded before any peer";

    const InstanceHandoff handoff{{QStringLiteral("--new-note")}, QStringLiteral("/work")};
    // Calls the exchange below sendInstanceHandoff directly, with a check that accepts whoever is
    // listening, to see the raw answer. An A is the acknowledgement.
    auto sent = std::async(std::launch::async, [&] {
        return HandoffSocket::exchange(path, handoff.encode(), 5000, [](qintptr) { return true; });
    });
    EXPECT_EQ(serveUntilReady(sent), 'A');
    // The helper's assertions don't end this test by themselves; the wrapper makes them do so.
    ASSERT_NO_FATAL_FAILURE(expectHeardOnly(received, handoff));
    EXPECT_TRUE(servesThroughQtLocalServer(*server));

    server.reset();
    // Lets deletions that were put off to the event loop happen before the file and the
    // descriptors are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(openDescriptorCount(), descriptorsBeforeListening);
}

TEST_F(InstanceHandoffServing, AnUntrustedListenerIsNeverSentTheMessage)
{
    auto refused = std::async(std::launch::async, [&] {
        // The check says no, so the exchange must end with Untrusted before the message is
        // written.
        return HandoffSocket::exchange(path, InstanceHandoff{{QStringLiteral("x")}, {}}.encode(),
                                       5000, [](qintptr) { return false; });
    });
    const auto answer = serveUntilReady(refused);
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), LocalExchangeError::Untrusted);
    // Heard after the refused one: had it sent anything, it would have been heard first.
    const InstanceHandoff handoff{{QStringLiteral("--new-note")}, QStringLiteral("/work")};
    ASSERT_TRUE(send(handoff).has_value());
    expectHeardOnly(received, handoff);
}
