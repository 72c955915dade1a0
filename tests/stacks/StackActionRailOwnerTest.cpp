/*
 * Builds the action rail through the real controller and drives it with synthetic mouse events and
 * chip presses, then checks what happened to the live stack. A tray drag runs from the rail's
 * mouse events into the stack's drag session, with an ownership flag on the controller's side that
 * lasts until the release. Chip presses reach the stack, its menus or the geometry guard,
 * depending on preferences and on what blocks the stack at that moment. The test clock moves when
 * a test advances it, so delayed work needs an explicit step.
 */
#include "ChromeOwnerFixture.h"
#include "PoppedStackMenu.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Clock.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/ordering/StackWindowInspector.h"
#include "store/NoteStore.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>
#include <chrono>

// A stack's action rail made by the real controller: its chips and tray drag act on the live
// stack.
class StackActionRailOwnerTest : public ChromeOwnerFixture<StackActionRailPanel>
{
protected:
    using Kind = StackActionRailView::Kind;

    // The fixed geometry keeps the local points used by the tests on the same parts of the rail.
    std::unique_ptr<StackActionRailPanel> makePanel() override
    {
        auto made = controller().stackActionRails().makeStackActionRailPanel(*stack);
        made->setGeometry(620, 300, 40, 160);
        return made;
    }

    StackActionRailView &rail() { return panel->railView(); }
    // Presses the chip through its accessibility action, so no mouse position is involved.
    bool press(Kind kind) { return rail().chip(kind).accessibilityPress(); }
    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }
    // mapToGlobal is given the integer origin and the local offset is added afterwards, which
    // keeps any fraction in it.
    QPointF global(QPointF local) { return QPointF(rail().mapToGlobal(QPoint())) + local; }
    // Moves the fake pointer to the event's place first, so code that asks the screens and code
    // that reads the event see the same point. A move carries no causing button, just the held
    // ones; a release is sent with none held.
    void send(QEvent::Type type, QPointF local, Qt::MouseButtons held)
    {
        screens.pointer = ScreenSpace::fromQt(global(local));
        QMouseEvent event(type, local, local, global(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          Qt::NoModifier);
        // event() is protected in QWidget but public in QObject, hence the cast; the virtual call
        // still lands in the rail.
        static_cast<QObject &>(rail()).event(&event);
    }
};

TEST_F(StackActionRailOwnerTest, ATrayPressMovedBeyondFourPointsDragsTheWholeStack)
{
    EXPECT_TRUE(StackWindowInspector::isStackChrome(*panel));
    // The top inset above the first chip is tray.
    const QPointF start(20, 2);
    button.held = true;
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Exactly 4 points from the press, which is not yet beyond the limit.
    send(QEvent::MouseMove, start + QPointF(4, 0), Qt::LeftButton);
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_FALSE(controller().stackActionRails().stackActionRailOwnsActiveDrag);

    const QPointF moved = start + QPointF(30, 20);
    send(QEvent::MouseMove, moved, Qt::LeftButton);
    ASSERT_TRUE(stack->drag.dragSession);
    EXPECT_TRUE(controller().stackActionRails().stackActionRailOwnsActiveDrag);
    // The session starts from the point of the press and not from where the limit was passed, so
    // the distance covered before the drag began still counts.
    EXPECT_EQ(stack->drag.dragSession->dragStartMouse, ScreenSpace::fromQt(global(start)));
    EXPECT_EQ(stack->drag.dragSession->currentMouse, ScreenSpace::fromQt(global(moved)));
    EXPECT_TRUE(services().isDraggingStackOf(a.id));

    button.held = false;
    send(QEvent::MouseButtonRelease, moved, Qt::NoButton);
    EXPECT_FALSE(controller().stackActionRails().stackActionRailOwnsActiveDrag);
    // Ownership ends with the release itself, while the session is given a second to settle before
    // it has to be gone.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_NE(noteWindowFrame(window(a.id)), a.frame);
}

TEST_F(StackActionRailOwnerTest, ADragThatCannotStartLeavesTheRailWithoutTheDrag)
{
    // A custom sort holds the stack in place.
    stack->customSort.isCustomSortActive = true;
    button.held = true;
    send(QEvent::MouseButtonPress, {20, 2}, Qt::LeftButton);
    // Moved by (30, 20), well past the limit, so it is the custom sort alone that stops the drag.
    send(QEvent::MouseMove, {50, 22}, Qt::LeftButton);
    EXPECT_FALSE(stack->drag.dragSession);
    EXPECT_FALSE(controller().stackActionRails().stackActionRailOwnsActiveDrag);
    EXPECT_FALSE(rail().isTrayDragActive());
    button.held = false;
    send(QEvent::MouseButtonRelease, {50, 22}, Qt::NoButton);
}

// An application-modal window blocks the recall. The press is still accepted, but it leaves a
// named pending event and the peeked-out note stays out. Once the window is hidden, draining the
// guard and running the due work completes the recall.
TEST_F(StackActionRailOwnerTest, RecallWaitsForTheGeometryGuard)
{
    stack->peekedOutIDs = {b.id};
    stack->peekedOutFrames.insert(b.id, Rect(1100, 300, 280, 400));
    rail().setRecallShown(true);
    QWidget sheet;
    // Modality has to be set before show(), since Qt ignores a change on a visible window.
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    EXPECT_TRUE(press(Kind::RecallStackNotes));
    EXPECT_EQ(stack->pendingGeometryTransitionEvent, QStringLiteral("recall-peeks"));
    EXPECT_EQ(stack->peekedOutIDs, QList<QUuid>{b.id});
    sheet.hide();
    controller().geometryGuard().drainPendingGeometryTransition(*stack);
    scheduler.runDue();
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
}

// The same rail gives both outcomes, so the preference has to be looked up at the press and not
// when the panel is made.
TEST_F(StackActionRailOwnerTest, TheCollapseChipCollapsesOnlyWithTheSpring)
{
    setSpringEnabled(false);
    // Without the Spring the chip hides the whole stack instead.
    EXPECT_TRUE(press(Kind::CollapseStack));
    EXPECT_FALSE(stack->isCollapsed);
    setSpringEnabled(true);
    EXPECT_TRUE(press(Kind::CollapseStack));
    EXPECT_TRUE(stack->isCollapsed);
}

TEST_F(StackActionRailOwnerTest, TheChipsOpenTheStacksMenus)
{
    // popMenu returns the menu that opened during the callback, or nothing when none did.
    const std::optional<PoppedStackMenu> closeMenu = popMenu([&] { press(Kind::CloseStack); });
    ASSERT_TRUE(closeMenu);
    EXPECT_EQ(closeMenu->titles,
              (QStringList{QStringLiteral("Unstack Notes"), QStringLiteral("Close Stack")}));
    // More shows the stack's menu, never a member's.
    const std::optional<PoppedStackMenu> more = popMenu([&] { press(Kind::StackMore); });
    ASSERT_TRUE(more);
    EXPECT_EQ(more->name, QStringLiteral("stackMenu"));
}

// A chip reports that a press follows a menu's dismissal while the menu is open and for a short
// time after it closed: 0.3 s later it still does, 0.4 s later it no longer does.
TEST_F(StackActionRailOwnerTest, AnswersFollowTheMenuAndThePreferences)
{
    StackActionRailView &view = rail();
    EXPECT_FALSE(view.chip(Kind::Library).pressFollowsMenuDismissal());
    controller().stackActionRails().stackActionRailMenuIsOpen = true;
    EXPECT_TRUE(view.chip(Kind::Library).pressFollowsMenuDismissal());
    controller().stackActionRails().stackActionRailMenuIsOpen = false;
    scheduler.advanceSeconds(5);
    const auto now = scheduler.clock().monotonicNow().time_since_epoch();
    // The closing time is kept as plain seconds on the monotonic clock, so the clock's duration is
    // converted first.
    controller().stackActionRails().stackActionRailMenuClosedAt =
        std::chrono::duration<double>(now).count();
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(view.chip(Kind::Library).pressFollowsMenuDismissal());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(view.chip(Kind::Library).pressFollowsMenuDismissal());

    // The rail is dark as the dark-mode preference says.
    const QColor light = view.backdropFill();
    AppPreferences preferences = store->preferences();
    preferences.isDarkMode = true;
    store->setPreferences(preferences);
    view.applyAppearance();
    EXPECT_NE(view.backdropFill(), light);
}

TEST_F(StackActionRailOwnerTest, ARailWhoseStackWasUnregisteredDoesNothing)
{
    // The Spring, a peeked-out note and the shown recall chip give the presses below something to
    // act on, so their lack of effect comes from the missing registration.
    setSpringEnabled(true);
    stack->peekedOutIDs = {b.id};
    rail().setRecallShown(true);
    controller().unregisterStack(stack);
    EXPECT_FALSE(popMenu([&] { press(Kind::StackMore); }));
    EXPECT_FALSE(popMenu([&] { press(Kind::CloseStack); }));
    press(Kind::CollapseStack);
    press(Kind::RecallStackNotes);
    // Neither collapsing nor hiding took place: the member's window is still shown.
    EXPECT_FALSE(desktop->windowWidget(a.id)->isHidden());
    button.held = true;
    send(QEvent::MouseButtonPress, {20, 2}, Qt::LeftButton);
    send(QEvent::MouseMove, {50, 22}, Qt::LeftButton);
    EXPECT_FALSE(controller().stackActionRails().stackActionRailOwnsActiveDrag);
    EXPECT_FALSE(services().isDraggingStackOf(a.id));
    button.held = false;
    send(QEvent::MouseButtonRelease, {50, 22}, Qt::NoButton);
}
