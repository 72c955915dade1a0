#include "FanBubbleFixture.h"
#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/shape.h>

// The panel's input shape on a real X server: the parent starts an Xvfb and runs the
// FanBubblePanelOnXvfb tests of this executable again there, where the server's own input
// shape is the proof.

namespace {

constexpr auto fanPanelChildVariable = "MIRVO_FAN_PANEL_XVFB_CHILD";

bool fanPanelInChild()
{
    return qEnvironmentVariableIsSet(fanPanelChildVariable);
}

QRegion fanPanelServerInputShape(const QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    const std::unique_ptr<xcb_shape_get_rectangles_reply_t, decltype(&free)> reply(
        xcb_shape_get_rectangles_reply(
            connection,
            xcb_shape_get_rectangles(connection, xcb_window_t(window.winId()), XCB_SHAPE_SK_INPUT),
            nullptr),
        &free);
    if (!reply)
        return QRegion(QRect(-1, -1, 1, 1));
    QRegion shape;
    const xcb_rectangle_t *rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    return shape;
}

using FanBubblePanelOnXvfb = FanBubbleFixture;

} // namespace

TEST(FanBubblePanelXvfbTest, TakesClicksOnlyWhereItsBubbleDoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (fanPanelInChild())
        GTEST_SKIP() << "runs in the parent only";
    const XvfbChildRun run =
        runOnOwnXvfb(fanPanelChildVariable, QStringLiteral("FanBubblePanelOnXvfb.*"));
    ASSERT_TRUE(run.serverStarted) << "Xvfb did not report its display";
    EXPECT_TRUE(run.passed(1)) << run.output.constData();
}

TEST_F(FanBubblePanelOnXvfb, TheInputShapeIsTheBubblesRegionOrNothingWhileIgnoring)
{
    if (!fanPanelInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    ASSERT_NE(X11Connection::current(), nullptr);
    auto panel = makePanel();
    panel->setOrigin({300, 300});
    panel->orderFront();
    QWindow &window = *panel->windowHandle();
    ASSERT_TRUE(processEventsUntil([&] { return window.isExposed(); }, 30000));
    FanBubbleView &view = panel->bubbleView();
    const QRegion disc = view.inputRegion();
    ASSERT_FALSE(disc.isEmpty());
    EXPECT_EQ(fanPanelServerInputShape(window), disc);

    panel->setIgnoresMouseEvents(true);
    EXPECT_EQ(fanPanelServerInputShape(window), QRegion());
    panel->setIgnoresMouseEvents(false);
    EXPECT_EQ(fanPanelServerInputShape(window), disc);

    // The badge's region follows as it comes.
    view.setSpringCount(4);
    EXPECT_EQ(fanPanelServerInputShape(window), view.inputRegion());
}
