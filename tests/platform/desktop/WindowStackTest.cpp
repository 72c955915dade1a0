/*
 * Checks which windows a hand-made WindowStack finds at a point, then what the stack, pointer and
 * workspace services answer where there is no window system.
 */
#include "platform/desktop/windows/WindowStack.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/desktop/WorkspaceMonitor.h"
#include "platform/input/GlobalPointer.h"

#include <QtGui/QWindow>
#include <gtest/gtest.h>

TEST(WindowStackTest, WindowsAtAPointComeTopmostFirstUpToTheLimit)
{
    using Kind = StackedWindow::Kind;
    // Listed topmost first. The point (60, 60) lies in 1, in 3, which spans 50 to 150, and in 4,
    // but not in 2, which starts at x 200. The kind filters nothing here: the ignored window is
    // returned as well.
    const WindowStack stack({{1, Kind::Ignored, Rect(0, 0, 100, 100)},
                             {2, Kind::Foreign, Rect(200, 0, 100, 100)},
                             {3, Kind::Own, Rect(50, 50, 100, 100)},
                             {4, Kind::Desktop, Rect(0, 0, 1000, 1000)}});
    QList<quint64> ids;
    for (const StackedWindow &window : stack.windowsAt({60, 60}))
        ids.append(window.id);
    EXPECT_EQ(ids, (QList<quint64>{1, 3, 4}));
    EXPECT_EQ(stack.windowsAt({60, 60}, 2).size(), 2);
    // The desktop window covers this point too, but 2 is above it.
    EXPECT_EQ(stack.windowsAt({250, 50}).front().id, 2u);
    EXPECT_TRUE(stack.windowsAt({5000, 5000}).isEmpty());
}

// Under the offscreen platform there is no window system to ask: every service says so, and
// the pointer's button falls back to what Qt saw.
TEST(WindowStackTest, OffX11TheServicesAreUnavailable)
{
    EXPECT_FALSE(WindowStackProbe::system().isAvailable());
    EXPECT_FALSE(WindowStackProbe::system().read().has_value());

    EXPECT_FALSE(GlobalPointer::system().isAvailable());
    EXPECT_FALSE(GlobalPointer::system().location().has_value());
    EXPECT_FALSE(GlobalPointer::system().primaryButtonPressed());

    WorkspaceMonitor &workspace = WorkspaceMonitor::system();
    QWindow window;
    EXPECT_FALSE(workspace.isAvailable());
    EXPECT_FALSE(workspace.currentDesktop().has_value());
    // With no desktops to tell apart, a window counts as showing, so callers don't treat it as
    // being elsewhere.
    EXPECT_TRUE(workspace.showsOnCurrentDesktop(window));
}
