#pragma once

// A live X server for a test (Xvfb on a display of its own choosing) and, on it, the other side of
// a direct-save drag: a program that promises one file, answers the receiver's request the way it
// was told to, and records what it was asked for. Runs on the test's main thread.

#include "platform/desktop/PromisedFileReceiver.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

class TestXServer
{
public:
    // Empty when Xvfb is not installed or does not start.
    QByteArray start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return {};
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              // Without it the server resets whenever its last client leaves.
                              QStringLiteral("-noreset"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("320x240x24")});
        if (!m_server.waitForStarted(10000))
            return {};
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        return number.contains('\n') ? ':' + number.trimmed() : QByteArray();
    }
    ~TestXServer()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

private:
    QProcess m_server;
};

// Spins the event loop until `done` holds or five seconds pass; X answers come from another
// process, so there is no clock to move instead.
inline bool waitForX(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class XdsDragSource
{
public:
    enum class Answer {
        // Writes the contents at the asked path and answers "S".
        Save,
        // Makes a folder of two files at the asked path and answers "S".
        SaveFolder,
        // Puts a symbolic link to `contents` (a path) at the asked path and answers "S".
        SaveLink,
        // Answers "S" without writing anything.
        ClaimWithoutFile,
        Fail,
        Decline,
        // Never answers.
        Silent,
    };

    XdsDragSource(const QByteArray &display, const QByteArray &proposedName, Answer answerWith,
                  QByteArray contents = "promised bytes")
        : m_answer(answerWith), m_contents(std::move(contents))
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        enterAtom = atom("XdndEnter");
        leaveAtom = atom("XdndLeave");
        dropAtom = atom("XdndDrop");
        m_typeList = atom("XdndTypeList");
        m_selection = atom("XdndSelection");
        directSaveAtom = atom("XdndDirectSave0");
        m_textPlain = atom("text/plain");
        window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, directSaveAtom,
                            m_textPlain, 8, quint32(proposedName.size()), proposedName.constData());
        xcb_set_selection_owner(m_connection, window, m_selection, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                       QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { answer(); });
        // A reply read on the way (an atom, a property) can leave requests queued inside xcb
        // that the socket does not announce again.
        QObject::connect(&m_queuedCheck, &QTimer::timeout, [this] { answer(); });
        m_queuedCheck.start(5);
    }
    ~XdsDragSource()
    {
        m_queuedCheck.stop();
        m_notifier.reset();
        xcb_disconnect(m_connection);
    }

    // XdndEnter as the target's window receives it. With more than three types the list is
    // published in XdndTypeList, as the protocol asks.
    xcb_client_message_event_t enterMessage(bool offersDirectSave = true,
                                            int otherTypeCount = 1) const
    {
        QList<xcb_atom_t> types;
        for (int i = 0; i < otherTypeCount; ++i)
            types.append(atom(QByteArray("application/x-test-") + QByteArray::number(i)));
        if (offersDirectSave)
            types.append(directSaveAtom);
        xcb_client_message_event_t message = clientMessage(enterAtom);
        message.data.data32[1] = 5u << 24;
        if (types.size() > 3) {
            message.data.data32[1] |= 1;
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_typeList,
                                XCB_ATOM_ATOM, 32, quint32(types.size()), types.constData());
            free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection),
                                           nullptr));
        } else {
            for (int i = 0; i < types.size(); ++i)
                message.data.data32[2 + i] = types.at(i);
        }
        return message;
    }
    xcb_client_message_event_t clientMessage(xcb_atom_t type) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.type = type;
        message.data.data32[0] = window;
        return message;
    }

    // Sends a drag message to the target's window, as a dragging program does.
    void send(xcb_window_t target, xcb_client_message_event_t message) const
    {
        message.window = target;
        xcb_send_event(m_connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    // Handles every request the server has for us by now.
    void sync()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        answer();
    }

    xcb_atom_t atom(const QByteArray &name) const
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t window = 0;
    xcb_atom_t enterAtom = 0;
    xcb_atom_t leaveAtom = 0;
    xcb_atom_t dropAtom = 0;
    xcb_atom_t directSaveAtom = 0;
    // The path of every file:// URI the receiver asked us to write to.
    QStringList requestedPaths;

private:
    void answer()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & ~0x80) == XCB_SELECTION_REQUEST)
                answerRequest(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            free(event);
        }
    }

    void answerRequest(const xcb_selection_request_event_t &request)
    {
        if (request.target != directSaveAtom)
            return;
        const QString path = QUrl::fromEncoded(ownProperty()).toLocalFile();
        requestedPaths.append(path);
        QByteArray reply = "S";
        switch (m_answer) {
        case Answer::Save: {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(m_contents);
            break;
        }
        case Answer::SaveFolder:
            QDir().mkpath(path);
            for (const char *name : {"one.txt", "two.txt"}) {
                QFile file(path + u'/' + QLatin1String(name));
                if (file.open(QIODevice::WriteOnly))
                    file.write(m_contents);
            }
            break;
        case Answer::SaveLink:
            QFile::link(QString::fromUtf8(m_contents), path);
            break;
        case Answer::ClaimWithoutFile:
            break;
        case Answer::Fail:
            reply = "E";
            break;
        case Answer::Decline:
            reply = "F";
            break;
        case Answer::Silent:
            return;
        }
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                            request.property, XCB_ATOM_STRING, 8, quint32(reply.size()),
                            reply.constData());
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(m_connection);
    }

    QByteArray ownProperty() const
    {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, directSaveAtom, XCB_ATOM_ANY, 0, 1024),
                nullptr),
            &free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    xcb_connection_t *m_connection = nullptr;
    Answer m_answer;
    QByteArray m_contents;
    xcb_atom_t m_typeList = 0;
    xcb_atom_t m_selection = 0;
    xcb_atom_t m_textPlain = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_queuedCheck;
};

// A receiver on the test's own X server, its time limit on a manual clock.
class PromisedFileReceiverFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { display = server.start(); }

    void SetUp() override
    {
        if (display.isEmpty())
            GTEST_SKIP() << "Xvfb is needed (scripts/install-deps.sh)";
        receiver = std::make_unique<PromisedFileReceiver>(display, scheduler);
        ASSERT_TRUE(receiver->isAvailable());
    }

    static inline TestXServer server;
    static inline QByteArray display;
    ManualScheduler scheduler;
    std::unique_ptr<PromisedFileReceiver> receiver;
};
