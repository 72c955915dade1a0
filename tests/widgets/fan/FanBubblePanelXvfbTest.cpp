#include "FanBubbleFixture.h"
#include "TestSupport.h"
#include "XcbInputShape.h"
#include "XvfbChild.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QWindow>

// The panel's input shape on a real X server: the parent starts an Xvfb and runs the
// FanBubblePanelOnXvfb tests of this executable again there, where the server's own input
// shape is the proof.

namespace {

constexpr auto fanPanelChildVariable = "MIRVO_FAN_PANEL_XVFB_CHILD";

bool fanPanelInChild()
{
    return qEnvironmentVariableIsSet(fanPanelChildVariable);
}

using FanBubblePanelOnXvfb = FanBubbleFixture;

} // namespace

TEST(FanBubblePanelXvfbTest, TakesClicksOnlyWhereItsBubbleDoes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    if (fanPanelInChild())
        GTEST_SKIP() << "runs in the parent only";
    EXPECT_TRUE(passesOnOwnXvfb(
        {.marker = fanPanelChildVariable, .filter = QStringLiteral("FanBubblePanelOnXvfb.*")}));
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
    EXPECT_EQ(serverInputShape(window), disc);

    panel->setIgnoresMouseEvents(true);
    EXPECT_EQ(serverInputShape(window), QRegion());
    panel->setIgnoresMouseEvents(false);
    EXPECT_EQ(serverInputShape(window), disc);

    // The badge's region follows as it comes.
    view.setSpringCount(4);
    EXPECT_EQ(serverInputShape(window), view.inputRegion());
}
