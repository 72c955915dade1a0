#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/WindowStackProbe.h"
#include "platform/desktop/WindowStacking.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <gtest/gtest.h>

// Ordering windows against each other on a real X server without a window manager. The parent
// starts Xvfb and runs the WindowStackingOnXvfb tests of this executable again there.

namespace {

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
}

TEST(WindowStackingOnXvfb, BareServer)
{
    if (!stackingInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ASSERT_NE(X11Connection::current(), nullptr);
    ordersBothWays();
}
