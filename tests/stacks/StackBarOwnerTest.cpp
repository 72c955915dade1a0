/*
 * Builds a stack's bar through the real controller and sends mouse events straight to the bar or
 * its buttons, then checks the live stack, its drag session and the menus that open. A press on
 * the background first starts a probe, counted by the drag code, and becomes a drag session once
 * the pointer has moved far enough; the release ends the probe. Clicks on buttons and right clicks
 * must leave that count at 0. Animations land and time passes when a test says so, which matters
 * for expanding and for telling a double click from two single ones.
 */
#include "ChromeOwnerFixture.h"
#include "PoppedStackMenu.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/ordering/StackWindowInspector.h"
#include "widgets/stackbar/StackBarButton.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QMouseEvent>

// A stack's bar made by the real controller: its buttons and drags act on the live stack.
class StackBarOwnerTest : public ChromeOwnerFixture<StackBarPanel>
{
protected:
    // The size is fixed so that points such as (170, 14) fall on the bar's background.
    std::unique_ptr<StackBarPanel> makePanel() override
    {
        auto made = controller().makeStackBarPanel(*stack);
        made->setGeometry(300, 100, 196, 28);
        return made;
    }

    StackBarView &bar() { return panel->barView(); }
    QPointF global(QWidget &target, QPointF local)
    {
        return QPointF(target.mapToGlobal(QPoint())) + local;
    }
    // Leaves the fake pointer where it is, so a test that drags has to move it itself. The cast to
    // QObject is needed because event() is protected in QWidget.
    void send(QWidget &target, QEvent::Type type, QPointF local, Qt::MouseButtons held)
    {
        QMouseEvent event(type, local, local, global(target, local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        static_cast<QObject &>(target).event(&event);
    }
    // Press and release land on the same point, so the click involves no movement that could count
    // as a drag.
    void click(StackBarView::Button which)
    {
        StackBarButton &target = bar().button(which);
        send(target, QEvent::MouseButtonPress, {12, 12}, Qt::LeftButton);
        send(target, QEvent::MouseButtonRelease, {12, 12}, Qt::NoButton);
    }
};

TEST_F(StackBarOwnerTest, CompressAndExpandActOnTheStack)
{
    // The stack's window ordering knows the bar as its chrome.
    EXPECT_TRUE(StackWindowInspector::isStackChrome(*panel));
    click(StackBarView::Button::Compress);
    EXPECT_TRUE(stack->isCompressed);
    // Styled from the stack it stands for.
    bar().applyStyle({1, 1, 1, 0.85}, {1, 0.9, 0.4, 1}, true, false, true);
    EXPECT_EQ(bar().button(StackBarView::Button::Compress).toolTip(), QStringLiteral("Expand"));
    // A click right after is the second of a double click.
    click(StackBarView::Button::Compress);
    EXPECT_TRUE(stack->isCompressed);
    // Lands the compress flight and lets a second pass, so the next click counts as a new one and
    // not as the second half of a double click.
    animator->landNew();
    scheduler.advanceSeconds(1);
    click(StackBarView::Button::Compress);
    // Expanding is checked after its flight has landed and the due work has run, unlike
    // compressing, which shows in the flag right after the click.
    animator->landNew();
    scheduler.runDue();
    EXPECT_FALSE(stack->isCompressed);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}

TEST_F(StackBarOwnerTest, ABackgroundPressMovedBeyondFourPointsDragsTheWholeStack)
{
    const QPointF start(170, 14);
    button.held = true;
    send(bar(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    // The press alone starts the probe; there is no session until the pointer moves.
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 1);
    const QPointF moved = start + QPointF(30, 20);
    // Set before the move is sent, so that the pointer and the event name the same place when the
    // drag handles it.
    screens.pointer = ScreenSpace::fromQt(global(bar(), moved));
    send(bar(), QEvent::MouseMove, moved, Qt::LeftButton);
    ASSERT_TRUE(stack->drag.dragSession);
    EXPECT_EQ(stack->drag.dragSession->dragStartMouse, ScreenSpace::fromQt(global(bar(), start)));
    EXPECT_EQ(stack->drag.dragSession->currentMouse, ScreenSpace::fromQt(global(bar(), moved)));
    EXPECT_TRUE(controller().stackDrag().isDraggingStackOf(a.id));

    button.held = false;
    send(bar(), QEvent::MouseButtonRelease, moved, Qt::NoButton);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
    // The probe ends with the release, but the session gets a second to settle before it must be
    // gone.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_NE(noteWindowFrame(window(a.id)), a.frame);
}

TEST_F(StackBarOwnerTest, TheMenusAreTheStacksOwn)
{
    // The close button's menu hangs from the button, 6 above its top.
    panel->show();
    StackBarButton &close = bar().button(StackBarView::Button::Close);
    const std::optional<PoppedStackMenu> closeMenu =
        popMenu([&] { click(StackBarView::Button::Close); });
    ASSERT_TRUE(closeMenu);
    EXPECT_EQ(closeMenu->name, QStringLiteral("stackCloseMenu"));
    // Mapped from the button itself, so the expected corner follows wherever the button sits in
    // the bar.
    EXPECT_EQ(closeMenu->topLeft, close.mapToGlobal(QPoint(0, -6)));

    // A right click on the bar, or its More button, shows the stack's menu, never a member's.
    const QPointF at(170, 14);
    const auto rightClick = [&] {
        // The right button is both the cause and the one held, as in a real press; no release is
        // needed for the menu to open.
        QMouseEvent event(QEvent::MouseButtonPress, at, at, global(bar(), at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        static_cast<QObject &>(bar()).event(&event);
    };
    // Both menus are popped while the list is built, the right click first, before the loop checks
    // either.
    for (const std::optional<PoppedStackMenu> &shown :
         {popMenu(rightClick), popMenu([&] { click(StackBarView::Button::More); })}) {
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->name, QStringLiteral("stackMenu"));
    }
    // Neither the right click nor the two button clicks may leave a drag or a probe behind.
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);
}
