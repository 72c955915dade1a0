/*
 * Sends each kind of outside event to a shown overview and checks whether `isHiding()` turns true.
 * Presses in this program's windows travel as real Qt mouse events, those in other programs come
 * from the fake press monitor, and desktop switches come from the fake workspace. The controller
 * takes up its triggers when shown and lets them go as a hide begins, which `presses.users` makes
 * visible. Options such as `dismissOnClickOutside` and `presses.available` therefore have to be
 * set before `shown()`.
 */
#include "FullPictureControllerFixture.h"

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

// What closes the shown overview from outside: presses elsewhere on its display, in this
// program's windows or in others, and a switch to a desktop it is not on. Offscreen, with the
// desktop's press monitor, pointer and desktops standing in.

// Content named as the program names its popovers.
class DismissalTestPopover final : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class FullPictureDismissalTriggerTest : public FullPictureControllerFixture
{
protected:
    // Fills `setup` and `callbacks` before a test builds its controller, then waits until the
    // second window is really up, because presses are sent to its native window.
    void SetUp() override
    {
        recordControllerReports();
        other.setGeometry(40, 40, 200, 150);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    // A press in one of this program's windows, as the window system delivers it.
    static void pressIn(QWidget &window, QPoint at = {10, 10})
    {
        // `windowHandle()` is null until the widget has a native window, so the window passed in
        // must have been shown.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
    }
    // The pointer over the panel's display, in screen points.
    void pointerOnPanelDisplay(bool pressed = false)
    {
        const Rect &visible = setup.screen.visibleFrame;
        pointer.moveTo({visible.midX(), visible.midY()}, pressed);
    }
    // Past the moment right after showing, when a desktop switch is the one that brought it.
    void settle()
    {
        scheduler.advanceSeconds(FullPictureWindowController::spaceChangeGraceSeconds);
    }

    // A window of this program beside the panel on the same display, so a press in it counts as
    // outside the overview.
    QWidget other;
};

TEST_F(FullPictureDismissalTriggerTest, APressInAnotherOfOurWindowsDismissesOneOnThePanelDoesNot)
{
    FullPictureWindowController &made = shown();
    pressIn(*made.panelWindow());
    EXPECT_FALSE(made.isHiding());

    pressIn(other);
    EXPECT_TRUE(made.isHiding());
    scheduler.advanceSeconds(FullPictureWindowController::ownDismissSeconds + 0.1);
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss"}));
}

// A press counts by the display it falls on. The far window belongs to this program but lies on no
// display, and a press in another program carries no position of its own, so without a pointer
// position its display is unknown.
TEST_F(FullPictureDismissalTriggerTest, APressOffEveryDisplayDoesNotDismiss)
{
    FullPictureWindowController &made = shown();
    QWidget far;
    far.setGeometry(20000, 20000, 100, 100);
    far.show();
    pressIn(far);
    EXPECT_FALSE(made.isHiding());

    pointer.current.reset();
    presses.pressElsewhere();
    EXPECT_FALSE(made.isHiding()) << "no pointer, no display";
}

TEST_F(FullPictureDismissalTriggerTest, APressInAnotherProgramOnThePanelsDisplayDismisses)
{
    FullPictureWindowController &made = shown();
    EXPECT_EQ(presses.users, 1);
    pointerOnPanelDisplay();
    presses.pressElsewhere();
    EXPECT_TRUE(made.isHiding());
    EXPECT_EQ(presses.users, 0) << "the triggers go as the hide begins";
}

// The fallback when global presses cannot be watched: the program losing the front counts as a
// press only if the pointer's button is down at that moment.
TEST_F(FullPictureDismissalTriggerTest, WithoutAPressMonitorLosingTheFrontWithAButtonDownDismisses)
{
    presses.available = false;
    FullPictureWindowController &made = shown();
    EXPECT_EQ(presses.users, 0);

    pointerOnPanelDisplay(false);
    // Only the signal is sent, so the test does not depend on the platform really taking the front
    // away.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(made.isHiding()) << "a key switch is no press";

    pointerOnPanelDisplay(true);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(made.isHiding());
}

TEST_F(FullPictureDismissalTriggerTest, APopupOrAPopoverUpKeepsTheOverview)
{
    FullPictureWindowController &made = shown();
    pointerOnPanelDisplay();

    QMenu menu;
    menu.addAction(QStringLiteral("Rename"));
    menu.popup(QPoint(300, 300));
    ASSERT_TRUE(QApplication::activePopupWidget());
    presses.pressElsewhere();
    EXPECT_FALSE(made.isHiding());
    // Closed before the second half, which would otherwise still be held open by the menu and
    // prove nothing about the popover.
    menu.close();

    QWidget popoverWindow(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // The popover is a child inside a plain tool window, so the controller has to look into
    // visible windows to find it. Hiding that window is enough to let the next press dismiss,
    // although the popover object still exists.
    auto *popover = new DismissalTestPopover(&popoverWindow);
    popover->resize(50, 50);
    popoverWindow.setGeometry(400, 400, 60, 60);
    popoverWindow.show();
    pressIn(other);
    presses.pressElsewhere();
    EXPECT_FALSE(made.isHiding());

    popoverWindow.hide();
    pressIn(other);
    EXPECT_TRUE(made.isHiding());
}

TEST_F(FullPictureDismissalTriggerTest, WithoutClickDismissalOnlyADesktopSwitchDismisses)
{
    setup.dismissOnClickOutside = false;
    FullPictureWindowController &made = shown();
    EXPECT_EQ(presses.users, 0);
    pointerOnPanelDisplay();
    pressIn(other);
    presses.pressElsewhere();
    EXPECT_FALSE(made.isHiding());

    // Puts the panel on desktop 0, so the switch to desktop 1 leaves it behind.
    workspace.windowDesktops.insert(made.panelWindow()->windowHandle(), 0);
    settle();
    workspace.switchTo(1);
    // Runs what the switch has scheduled without moving the clock.
    scheduler.runDue();
    EXPECT_TRUE(made.isHiding());
}

// Three switches, one reason each: the first comes too soon after showing, the second finds the
// panel on all desktops, and the third goes to desktop 0 while the panel is on 2, so only that one
// dismisses.
TEST_F(FullPictureDismissalTriggerTest, ADesktopSwitchRightAfterShowingOrOneThePanelFollowsKeepsIt)
{
    FullPictureWindowController &made = shown();
    const QWindow *panelWindow = made.panelWindow()->windowHandle();
    workspace.windowDesktops.insert(panelWindow, 0);
    workspace.switchTo(1);
    scheduler.runDue();
    EXPECT_FALSE(made.isHiding()) << "within the grace after showing";

    settle();
    workspace.windowDesktops.insert(panelWindow, FakeWorkspaceMonitor::allDesktops);
    workspace.switchTo(2);
    scheduler.runDue();
    EXPECT_FALSE(made.isHiding()) << "a panel on every desktop stays";

    workspace.windowDesktops.insert(panelWindow, 2);
    workspace.switchTo(0);
    scheduler.runDue();
    EXPECT_TRUE(made.isHiding());
}

// Both reports must appear exactly once, however many triggers fire after the hide.
TEST_F(FullPictureDismissalTriggerTest, TheTriggersAreGoneOnceTheHideBegins)
{
    FullPictureWindowController &made = shown();
    workspace.windowDesktops.insert(made.panelWindow()->windowHandle(), 0);
    made.hide(0.3, {});
    EXPECT_EQ(presses.users, 0);
    scheduler.advanceSeconds(1);
    ASSERT_EQ(events, (QStringList{"will dismiss", "dismiss"}));

    pressIn(other);
    pointerOnPanelDisplay();
    presses.pressElsewhere();
    workspace.switchTo(1);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss"}));

    controller.reset();
    // Still zero after destruction: the controller gave the monitor back when the hide began and
    // must not do so a second time.
    EXPECT_EQ(presses.users, 0);
}

#include "FullPictureDismissalTriggerTest.moc"
