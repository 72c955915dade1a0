/*
 * Checks how the title rails' view of the system is put together from the pointer, the window
 * stack, the workspace and the window stacking. Each test builds its own set of fakes, writes a
 * state into them and asks the environment about it. The window stack is kept for one turn of the
 * event loop, so a fresh read needs the loop to run first.
 */
#include "FakeGlobalPointer.h"
#include "FakeWindowStackProbe.h"
#include "FakeWorkspaceMonitor.h"
#include "platform/desktop/windows/RecordingWindowStacking.h"
#include "windows/titlecontrols/SystemTitleRailEnvironment.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

// The environment is declared last because it is handed the other four: members are built in
// declaration order and destroyed in reverse, so the fakes outlive it.
struct SystemRailEnvironmentParts
{
    FakeGlobalPointer pointer;
    FakeWindowStackProbe probe;
    FakeWorkspaceMonitor desktops;
    RecordingWindowStacking stacking;
    SystemTitleRailEnvironment environment{pointer, probe, stacking, desktops};
};

TEST(SystemTitleRailEnvironmentTest, PointerComesFromTheGlobalPointer)
{
    SystemRailEnvironmentParts parts;
    parts.pointer.moveTo({640, 300}, true);
    EXPECT_EQ(parts.environment.pointerLocation(), Point(640, 300));
    EXPECT_TRUE(parts.environment.leftButtonPressed());
    EXPECT_TRUE(parts.environment.anyButtonPressed());
    EXPECT_EQ(&parts.environment.workspace(), &parts.desktops);
}

TEST(SystemTitleRailEnvironmentTest, OtherProgramsAndTheDesktopCountUnderThePoint)
{
    SystemRailEnvironmentParts parts;
    QWidget ours;
    ours.setGeometry(0, 0, 100, 100);
    ours.show();
    using Kind = StackedWindow::Kind;
    // At (10, 10) all four rectangles match and the ignored one drops out, which leaves three. The
    // own entry is tied to its widget by window id.
    parts.probe.topmostFirst = {
        {1001, Kind::Foreign, Rect(0, 0, 50, 50)},
        {quint64(ours.winId()), Kind::Own, Rect(0, 0, 200, 200)},
        {1002, Kind::Ignored, Rect(0, 0, 200, 200)},
        {1003, Kind::Desktop, Rect(0, 0, 2000, 2000)},
    };

    const auto underForeign = parts.environment.windowsAt({10, 10}, 12);
    ASSERT_TRUE(underForeign.has_value());
    ASSERT_EQ(underForeign->size(), 3) << "an unknown window of ours that lets input through "
                                          "hides nothing";
    EXPECT_EQ((*underForeign)[0].ours, nullptr);
    EXPECT_FALSE((*underForeign)[0].desktop) << "another program's window covers the point";
    EXPECT_EQ((*underForeign)[1].ours, &ours);
    EXPECT_TRUE((*underForeign)[2].desktop);

    // The limit counts windows under the point: the foreign one ends at 50 and uses up nothing, so
    // the single place goes to ours and the desktop is cut off.
    const auto limited = parts.environment.windowsAt({100, 100}, 1);
    ASSERT_TRUE(limited.has_value());
    ASSERT_EQ(limited->size(), 1);
    EXPECT_EQ((*limited)[0].ours, &ours);
}

TEST(SystemTitleRailEnvironmentTest, StackIsReadOncePerTurnOfTheEventLoop)
{
    SystemRailEnvironmentParts parts;
    parts.probe.topmostFirst = {{1001, StackedWindow::Kind::Foreign, Rect(0, 0, 50, 50)}};
    parts.environment.windowsAt({10, 10}, 12);
    parts.environment.windowsAt({500, 500}, 12);
    EXPECT_EQ(parts.probe.readCount, 1);

    QCoreApplication::processEvents();
    parts.probe.available = false;
    // The result has no value, which differs from an empty list, and the failed read still adds to
    // the count.
    EXPECT_FALSE(parts.environment.windowsAt({10, 10}, 12).has_value())
        << "an unreadable stack counts as nothing covering the point";
    EXPECT_EQ(parts.probe.readCount, 2);
}

} // namespace

TEST(SystemTitleRailEnvironmentTest, PanelsAreOrderedThroughTheWindowStacking)
{
    SystemRailEnvironmentParts parts;
    QWidget note;
    // Shown first so that it has a native window to serve as the anchor.
    note.show();
    QWidget panel;
    EXPECT_TRUE(parts.environment.orderPanel(panel, note, true));
    ASSERT_EQ(parts.stacking.restacks.size(), 1);
    EXPECT_EQ(parts.stacking.restacks.at(0).window, panel.windowHandle());
    EXPECT_EQ(parts.stacking.restacks.at(0).anchor, note.windowHandle());
    parts.stacking.refuses = true;
    EXPECT_FALSE(parts.environment.orderPanel(panel, note, false));
}
