#include "TestSupport.h"
#include "XvfbChild.h"
#include "XvfbOpenbox.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Ordering windows against each other on a real X server, bare and under openbox, which
// reparents its clients and so takes the order as a message. The parent starts an Xvfb for each
// and runs one WindowStackingOnXvfb test of this executable again there.

namespace {

// A window manager on a machine loaded with other tests can take many seconds to map a window.
bool waitForWindowSystem(const std::function<bool()> &done)
{
    return processEventsUntil(done, 30000);
}

constexpr auto stackingChildVariable = "MIRVO_WINDOW_STACKING_CHILD";

bool stackingInChild()
{
    return qEnvironmentVariableIsSet(stackingChildVariable);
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

// The root's property as 32-bit values; empty when it is not set.
QList<quint32> rootProperty(xcb_connection_t *connection, const QByteArray &name, xcb_atom_t type)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t atom = X11Connection::internAtom(connection, name);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, atom, type, 0, 4096), nullptr),
        &free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

QList<quint32> windowsOnRoot(xcb_connection_t *connection, const QByteArray &name)
{
    return rootProperty(connection, name, XCB_ATOM_WINDOW);
}

// Bottom first, as the window manager keeps it; -1 when the window is not managed.
qsizetype managedDepthOf(const QWindow &window)
{
    return windowsOnRoot(X11Connection::current(), "_NET_CLIENT_LIST_STACKING")
        .indexOf(quint32(window.winId()));
}

bool managedBelow(const QWindow &lower, const QWindow &upper)
{
    const qsizetype a = managedDepthOf(lower), b = managedDepthOf(upper);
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
    ASSERT_TRUE(waitForWindowSystem([&] {
        return a.window.isExposed() && b.window.isExposed() && depthOf(a.window) >= 0 &&
               depthOf(b.window) >= 0;
    }));
    WindowStacking &stacking = WindowStacking::system();
    EXPECT_NE(stacking.windowNumber(a.window), 0u);

    ASSERT_TRUE(stacking.restack(a.window, b.window, true));
    EXPECT_TRUE(waitForWindowSystem([&] { return listedAbove(a.window, b.window); }));
    ASSERT_TRUE(stacking.restack(a.window, b.window, false));
    EXPECT_TRUE(waitForWindowSystem([&] { return listedAbove(b.window, a.window); }));
}

} // namespace

TEST(WindowStackingTest, OrdersWindowsOnARealXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (stackingInChild())
        GTEST_SKIP() << "runs in the parent only";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = stackingChildVariable,
                                 .filter = QStringLiteral("WindowStackingOnXvfb.BareServer")}));

    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "openbox is not installed";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = stackingChildVariable,
                                 .filter = QStringLiteral("WindowStackingOnXvfb.UnderOpenbox"),
                                 .prepare = &XvfbOpenbox::start}));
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
    ASSERT_NE(X11Connection::current(), nullptr);
    xcb_connection_t *connection = X11Connection::current();
    ASSERT_FALSE(windowsOnRoot(connection, "_NET_SUPPORTING_WM_CHECK").isEmpty());
    const xcb_atom_t restack = X11Connection::internAtom(connection, "_NET_RESTACK_WINDOW");
    EXPECT_TRUE(rootProperty(connection, "_NET_SUPPORTED", XCB_ATOM_ATOM).contains(restack));

    ShownWindow a(QRect(100, 100, 200, 150));
    ShownWindow b(QRect(150, 120, 200, 150));
    ASSERT_TRUE(waitForWindowSystem([&] {
        return a.window.isExposed() && b.window.isExposed() && managedDepthOf(a.window) >= 0 &&
               managedDepthOf(b.window) >= 0;
    })) << "exposed "
        << a.window.isExposed() << b.window.isExposed() << ", managed at "
        << managedDepthOf(a.window) << ' ' << managedDepthOf(b.window);
    WindowStacking &stacking = WindowStacking::system();
    // A sibling configure of a reparented window fails, so success here is the message taken.
    ASSERT_TRUE(stacking.restack(a.window, b.window, true));
    EXPECT_TRUE(waitForWindowSystem([&] { return managedBelow(b.window, a.window); }));
    ASSERT_TRUE(stacking.restack(a.window, b.window, false));
    EXPECT_TRUE(waitForWindowSystem([&] { return managedBelow(a.window, b.window); }));
}
