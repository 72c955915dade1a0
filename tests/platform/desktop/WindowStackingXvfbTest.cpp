#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/WindowStackProbe.h"
#include "platform/desktop/WindowStacking.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <gtest/gtest.h>
#include <memory>

// Ordering windows against each other on a real X server, bare and under openbox (which
// reparents our windows, so only its restack message can order them). The parent starts Xvfb
// and runs the WindowStackingOnXvfb tests of this executable again there.

namespace {

constexpr auto stackingChildVariable = "MIRVO_WINDOW_STACKING_CHILD";

bool stackingInChild()
{
    return qEnvironmentVariableIsSet(stackingChildVariable);
}

xcb_window_t stackingRoot(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool rootHasProperty(xcb_connection_t *connection, const QByteArray &name)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, stackingRoot(connection),
                                                X11Connection::internAtom(connection, name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                               nullptr),
        &free);
    return reply && reply->type != XCB_ATOM_NONE;
}

QList<xcb_atom_t> rootAtoms(xcb_connection_t *connection, const QByteArray &name)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, stackingRoot(connection),
                                                X11Connection::internAtom(connection, name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    return QList<xcb_atom_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// Topmost first, as the probe reads the server; -1 when the window is not listed.
qsizetype depthOf(const QWindow &window)
{
    const std::optional<WindowStack> stack = WindowStackProbe::system().read();
    if (!stack)
        return -1;
    for (qsizetype i = 0; i < stack->windows().size(); ++i) {
        if (stack->windows().at(i).id == quint64(window.winId()))
            return i;
    }
    return -1;
}

bool listedAbove(const QWindow &upper, const QWindow &lower)
{
    const qsizetype a = depthOf(upper), b = depthOf(lower);
    return a >= 0 && b >= 0 && a < b;
}

struct ShownWindow
{
    explicit ShownWindow(QRect geometry)
    {
        window.setFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(geometry);
        window.show();
    }
    QWindow window;
};

void ordersBothWays()
{
    ShownWindow a(QRect(100, 100, 200, 150));
    ShownWindow b(QRect(150, 120, 200, 150));
    ASSERT_TRUE(processEventsUntil([&] {
        return a.window.isExposed() && b.window.isExposed() && depthOf(a.window) >= 0 &&
               depthOf(b.window) >= 0;
    }));
    WindowStacking &stacking = WindowStacking::system();
    EXPECT_NE(stacking.windowNumber(a.window), 0u);

    ASSERT_TRUE(stacking.restack(a.window, b.window, true));
    EXPECT_TRUE(processEventsUntil([&] { return listedAbove(a.window, b.window); }));
    ASSERT_TRUE(stacking.restack(a.window, b.window, false));
    EXPECT_TRUE(processEventsUntil([&] { return listedAbove(b.window, a.window); }));
}

} // namespace

TEST(WindowStackingTest, OrdersWindowsOnARealXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (stackingInChild())
        GTEST_SKIP() << "runs in the parent only";
    const XvfbChildRun bare = runOnOwnXvfb(stackingChildVariable,
                                           QStringLiteral("WindowStackingOnXvfb.BareServer"));
    ASSERT_TRUE(bare.serverStarted) << "Xvfb did not report its display";
    EXPECT_TRUE(bare.passed(1)) << bare.output.constData();
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh)";
    const XvfbChildRun managed = runOnOwnXvfb(stackingChildVariable,
                                              QStringLiteral("WindowStackingOnXvfb.UnderOpenbox"));
    EXPECT_TRUE(managed.passed(1)) << managed.output.constData();
}

TEST(WindowStackingOnXvfb, BareServer)
{
    if (!stackingInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ASSERT_NE(X11Connection::current(), nullptr);
    ordersBothWays();
}

TEST(WindowStackingOnXvfb, UnderOpenbox)
{
    if (!stackingInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_NE(connection, nullptr);
    QProcess openbox;
    openbox.setProcessChannelMode(QProcess::ForwardedChannels);
    openbox.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                  {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(openbox.waitForStarted(10000));
    const xcb_atom_t restack = X11Connection::internAtom(connection, "_NET_RESTACK_WINDOW");
    // Managing from the moment it keeps the stacking list.
    ASSERT_TRUE(processEventsUntil(
        [&] { return rootHasProperty(connection, "_NET_CLIENT_LIST_STACKING"); }, 20000));
    EXPECT_TRUE(rootAtoms(connection, "_NET_SUPPORTED").contains(restack));
    ordersBothWays();
    // Stopped by its own id: SIGTERM to the process this test started.
    openbox.terminate();
    EXPECT_TRUE(openbox.waitForFinished(10000));
}
