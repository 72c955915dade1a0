/*
 * Drives collapsed-note and stack bubbles with simulated pointer input and checks both what a
 * bubble does to its own panel and what it asks of its owner. A StackBubbleMouse feeds the view,
 * the view moves its panel or calls FakeBubbleOwner, and the owner's recorded lists and counters
 * are compared with the expected outcome. Time passes through a ManualScheduler advanced by hand,
 * so dwells, fades and repeated clicks wait on no real clock. Reduce Motion, the cursor stack and
 * the tooltip controller are process-wide, so the fixture resets or measures them around each
 * test. Where a test loops over cases against one owner, counts left by an earlier round must be
 * cleared before they are checked again.
 */
#include "BubbleMouse.h"
#include "FakeBubbleOwner.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QRegion>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using StackBubbleMouse = BubbleMouse<StackBubbleView>;

// In the view's top-left coordinates: the disc's centre (26.6, 40.6) to the pixel, and a
// clear corner of the window.
const QPointF onDisc(27, 40);
const QPointF onCorner(2, 2);

// The bubbles a test makes share one owner, one scheduler and one noteID, so what several of them
// report gathers in the same lists.
struct BubblePointerFixture : ::testing::Test
{
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(false);
        // The push count belongs to the whole process, so tests compare against this starting
        // value instead of expecting zero.
        cursorsBefore = CursorStack::pushCount();
    }
    void TearDown() override
    {
        AccessibilitySettings::setReduceMotion(false);
        // The shared controller outlives the fixture; a tooltip left up here would still be
        // showing when the next test starts.
        BubbleTooltipController::shared().hide();
    }

    // The panel is built but not shown; a test that needs a visible window calls orderFront
    // itself. The default origin of (300, 300) is what the expected drag positions are worked out
    // from.
    std::unique_ptr<StackBubblePanel> notePanel(Point origin = {300, 300})
    {
        auto panel = std::make_unique<StackBubblePanel>(
            StackBubbleView::makeNoteBubble(owner, noteID, scheduler));
        panel->setOrigin(origin);
        return panel;
    }
    std::unique_ptr<StackBubblePanel> stackPanel()
    {
        auto panel = std::make_unique<StackBubblePanel>(
            StackBubbleView::makeStackBubble(owner, stack, scheduler));
        // A count of three gives the bubble a pill, which the tests of the x's place and of the
        // hit area rely on.
        panel->bubbleView().applyAppearance(3, {0.1, 0.2, 0.9, 1}, true, std::nullopt, std::nullopt,
                                            std::nullopt);
        panel->setOrigin({300, 300});
        return panel;
    }
    // Hovered long enough for the Spring's x to show, faded in.
    void showRemoveX(StackBubbleView &view, StackBubbleMouse &mouse, bool onLeft)
    {
        view.configureRemoveX(true, onLeft);
        mouse.enter(onDisc);
        // The waits add up because the fade starts when the dwell ends; the extra 0.05 s carries
        // the clock past the last frame, so the alpha has landed on exactly 1.
        scheduler.advanceSeconds(StackBubbleView::removeXDwellSeconds +
                                 StackBubbleView::removeXFadeInSeconds + 0.05);
    }

    ManualScheduler scheduler;
    // Must stay below the scheduler: members are initialised in declaration order and the owner is
    // constructed from it.
    FakeBubbleOwner owner{scheduler};
    QObject stack;
    const QUuid noteID = QUuid::createUuid();
    int cursorsBefore = 0;
};

} // namespace

TEST_F(BubblePointerFixture, APressMovedSixPointsIsStillAClickAndBeyondADrag)
{
    // The limit is inclusive: 6.0 points of travel still expands the note, 6.01 starts a drag.
    for (const auto &[travel, drags] : {std::pair{6.0, false}, std::pair{6.01, true}}) {
        SCOPED_TRACE(travel);
        owner.expandedNotes.clear();
        owner.movedNotes.clear();
        scheduler.advanceSeconds(1);
        auto panel = notePanel();
        StackBubbleView &view = panel->bubbleView();
        StackBubbleMouse mouse(view);
        mouse.press(onDisc);
        EXPECT_TRUE(view.isPressed());
        mouse.moveBy(travel, 0);
        EXPECT_EQ(view.isDragging(), drags);
        // Once the drag starts the panel takes up the whole travel, not just the part beyond the
        // limit: 300 + 6.01, rather than 300 + 0.01.
        EXPECT_EQ(panel->origin().x, drags ? 306.01 : 300);
        mouse.release();
        EXPECT_FALSE(view.isPressed());
        EXPECT_EQ(owner.expandedNotes.size(), drags ? 0 : 1);
        EXPECT_EQ(owner.movedNotes.size(), drags ? 1 : 0);
    }
}

// Qt reports the second press of a double click as its own event type, so both types have to lead
// to a single action between them.
TEST_F(BubblePointerFixture, ADoubleClickActsOnceAndALaterClickAgain)
{
    auto notes = notePanel();
    StackBubbleMouse noteMouse(notes->bubbleView());
    noteMouse.click(onDisc);
    noteMouse.click(onDisc, QEvent::MouseButtonDblClick);
    EXPECT_EQ(owner.expandedNotes, QList<QUuid>{noteID});
    // A second later the click counts as a new one, so the same note is expanded again and the
    // list grows to two.
    scheduler.advanceSeconds(1);
    noteMouse.click(onDisc);
    EXPECT_EQ(owner.expandedNotes.size(), 2);

    // A stack bubble toggles its stack the same way, and nothing once its stack is gone.
    scheduler.advanceSeconds(1);
    auto gone = std::make_unique<QObject>();
    StackBubblePanel stacks(StackBubbleView::makeStackBubble(owner, *gone, scheduler));
    StackBubbleMouse stackMouse(stacks.bubbleView());
    stackMouse.click(onDisc);
    stackMouse.click(onDisc, QEvent::MouseButtonDblClick);
    // The pointer is compared while the object still lives; after the reset just the size of the
    // list is looked at.
    EXPECT_EQ(owner.toggledStacks, QList<QObject *>{gone.get()});
    gone.reset();
    scheduler.advanceSeconds(1);
    stackMouse.click(onDisc);
    EXPECT_EQ(owner.toggledStacks.size(), 1);
}

TEST_F(BubblePointerFixture, ADragMovesThePanelThroughTheClampAndEndsInADropOrAMove)
{
    // Stands in for a screen edge: x is capped at 400 while y passes through, so a test can tell a
    // clamped move from a plain one.
    owner.clamp = [](Point wanted) {
        return Point{std::min(wanted.x, 400.0), wanted.y};
    };
    for (const bool onTarget : {false, true}) {
        SCOPED_TRACE(onTarget);
        owner.dropsOnTarget = onTarget;
        owner.droppedNotes.clear();
        owner.movedNotes.clear();
        // Each round makes two moves, so the counter has to restart for the expected value of 2 to
        // hold in both.
        owner.dragTargetUpdates = 0;
        auto panel = notePanel();
        StackBubbleView &view = panel->bubbleView();
        StackBubbleMouse mouse(view);
        mouse.press(onDisc);
        // Screen space has y upward: the pointer moving down the screen lowers the origin.
        mouse.moveBy(50, 20);
        EXPECT_EQ(panel->origin(), (Point{350, 280}));
        EXPECT_TRUE(view.didPushDragCursor());
        // One push for the drag as a whole; the second move below must not add another, or the
        // single pop at the release would leave the count too high.
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore + 1);
        mouse.moveBy(100, 0);
        // The pointer asks for 350 + 100 = 450 and the clamp answers 400; y keeps the 280 of the
        // first move.
        EXPECT_EQ(panel->origin(), (Point{400, 280}));
        EXPECT_EQ(owner.dragTargetUpdates, 2);
        mouse.release();
        // The owner is offered the drop in both rounds. When it finds no target, the release is
        // reported as a move as well; when it takes the note, no move follows.
        EXPECT_EQ(owner.droppedNotes, QList<QUuid>{noteID});
        EXPECT_EQ(owner.movedNotes.size(), onTarget ? 0 : 1);
        EXPECT_EQ(owner.expandedNotes.size(), 0);
        EXPECT_FALSE(view.isDragging());
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
    }
}

TEST_F(BubblePointerFixture, AMemberDraggedInTheSpringsColumnReordersItAndOutOfItDrops)
{
    owner.springNoteID = noteID;
    // With the edge at 310, a panel at x 300 is treated as inside the column and one dragged to x
    // 400 as outside it.
    owner.springColumnEdge = 310;
    auto panel = notePanel();
    StackBubbleView &view = panel->bubbleView();
    StackBubbleMouse mouse(view);

    // Along the column: the Spring moves the member; a reorder under way is committed.
    mouse.press(onDisc);
    EXPECT_EQ(owner.springWakes, 1);
    mouse.moveBy(0, 40);
    // Inside the column the view hands the wanted origin to the Spring, 300 - 40 = 260 down the
    // screen, and leaves the drop targets alone.
    EXPECT_EQ(owner.columnDrags, QList<Point>{Point(300, 260)});
    EXPECT_EQ(owner.dragTargetUpdates, 0);
    // Set by hand to play a reorder in progress; the release then commits it and the member is not
    // sent back to its slot.
    owner.reorderSnapshot = true;
    mouse.release();
    EXPECT_EQ(owner.reorderCommits, 1);
    EXPECT_TRUE(owner.returnedToSlot.isEmpty());

    // Released 7 points from the press without a reorder: back to its slot, and a click.
    panel->setOrigin({300, 300});
    // Puts the coming press well clear of the previous one, as in the double-click test, so its
    // click is not swallowed as a repeat.
    scheduler.advanceSeconds(1);
    mouse.press(onDisc);
    // Seven points is past the six-point click limit, yet with no reorder under way the release in
    // the column still counts as a click.
    mouse.moveBy(0, 7);
    mouse.release();
    EXPECT_EQ(owner.returnedToSlot, QList<SpringMemberRef>{SpringMemberRef::note(noteID)});
    EXPECT_EQ(owner.expandedNotes, QList<QUuid>{noteID});

    // Out of the column: the drop logic takes it. A pinned member does not wake the Spring.
    owner.springPinned = true;
    panel->setOrigin({300, 300});
    mouse.press(onDisc);
    mouse.moveBy(100, 0);
    EXPECT_EQ(owner.dragTargetUpdates, 1);
    owner.reorderSnapshot = true;
    mouse.release();
    // The snapshot is discarded without a commit: the commit count checked below stays at the 1
    // from the first drag.
    EXPECT_FALSE(owner.reorderSnapshot);
    EXPECT_EQ(owner.droppedNotes, QList<QUuid>{noteID});
    EXPECT_EQ(owner.movedNotes, QList<QUuid>{noteID});
    // Three presses but two wakes, since the Spring was pinned before the third.
    EXPECT_EQ(owner.springWakes, 2);
    EXPECT_EQ(owner.reorderCommits, 1);
}

// Works like an ordinary push button: sliding off releases the pressed look, and where the pointer
// is at the release decides the outcome.
TEST_F(BubblePointerFixture, APressOnTheXRemovesTheBubbleOnlyWhenReleasedOverIt)
{
    // The x spans 0.5 to 17.5 across; a tracked press keeps it 3 points further.
    for (const auto &[travel, removes] : {std::pair{12.0, false}, std::pair{11.0, true}}) {
        // The press lands at 9 across. Twelve points of travel reach 21, past the tracking limit
        // of 17.5 + 3 = 20.5; eleven reach 20, still inside it.
        SCOPED_TRACE(travel);
        owner.removedFromSpring.clear();
        auto panel = notePanel();
        StackBubbleView &view = panel->bubbleView();
        StackBubbleMouse mouse(view);
        showRemoveX(view, mouse, true);
        // The x takes the pointer only while visible, so without a full fade-in the press below
        // would test something else.
        ASSERT_EQ(view.removeXButton().alpha, 1);
        mouse.press({9, 20});
        EXPECT_TRUE(view.removeXButton().pressed);
        EXPECT_FALSE(view.isPressed());
        mouse.moveBy(travel, 0);
        EXPECT_EQ(view.removeXButton().pressed, removes);
        // Both travels exceed the six points that start a drag, but a press that began on the x
        // never moves the panel.
        EXPECT_EQ(panel->origin(), (Point{300, 300}));
        mouse.release();
        EXPECT_FALSE(view.removeXButton().pressed);
        EXPECT_EQ(owner.removedFromSpring.size(), removes ? 1 : 0);
        EXPECT_TRUE(owner.expandedNotes.isEmpty());
    }
    // Relies on the removing case being the last round, because each round clears the list first.
    EXPECT_EQ(owner.removedFromSpring.first(), SpringMemberRef::note(noteID));
}

TEST_F(BubblePointerFixture, OnTheRightTheXTakesThePillsPlaceAndGivesItBack)
{
    // The third case repeats the right-hand side under Reduce Motion; on the left the pill has no
    // reason to give way and keeps its alpha of 1.
    for (const auto &[onLeft, reduceMotion] :
         {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << onLeft << reduceMotion);
        AccessibilitySettings::setReduceMotion(reduceMotion);
        auto panel = stackPanel();
        StackBubbleView &view = panel->bubbleView();
        StackBubbleMouse mouse(view);
        view.configureRemoveX(true, onLeft);
        mouse.enter(onDisc);
        scheduler.advanceSeconds(StackBubbleView::removeXDwellSeconds);
        // Under Reduce Motion both switch at once; else they fade together.
        EXPECT_EQ(view.removeXButton().alpha, reduceMotion ? 1 : 0);
        scheduler.advanceSeconds(StackBubbleView::removeXFadeInSeconds + 0.05);
        EXPECT_EQ(view.removeXButton().alpha, 1);
        EXPECT_EQ(view.pillAlpha(), onLeft ? 1 : 0);
        // The hit shape has to grow to take in the x on either side, or the visible button could
        // not be clicked.
        EXPECT_EQ(view.hitShape().contains(view.removeXButton().frame.center().toPoint()), true);

        mouse.leave();
        scheduler.advanceSeconds(StackBubbleView::removeXFadeOutSeconds + 0.05);
        EXPECT_EQ(view.removeXButton().alpha, 0);
        EXPECT_EQ(view.pillAlpha(), 1);
    }
}

// Two waits compete: a long one for hovering anywhere on the bubble and a short one for resting
// where the x will stand. Reduce Motion is on so that the alpha jumps between 0 and 1 and shows
// exactly when each wait ends.
TEST_F(BubblePointerFixture, TheXShowsAfterTheDwellOrSoonerWhereItStandsAndOnlyWhileEnabled)
{
    AccessibilitySettings::setReduceMotion(true);
    auto panel = notePanel();
    StackBubbleView &view = panel->bubbleView();
    StackBubbleMouse mouse(view);
    view.configureRemoveX(true, true);
    mouse.enter(onDisc);
    // Resting near the x's place shows it after 0.18 s; leaving the place cancels that.
    mouse.hoverAt({9, 20});
    mouse.hoverAt(onDisc);
    // Stays short of the general dwell, which has been running since the pointer entered;
    // otherwise the x would show for that reason and hide whether the short wait was cancelled.
    scheduler.advanceSeconds(StackBubbleView::removeXZoneSeconds + 0.01);
    EXPECT_EQ(view.removeXButton().alpha, 0);
    mouse.hoverAt({9, 20});
    scheduler.advanceSeconds(StackBubbleView::removeXZoneSeconds);
    EXPECT_EQ(view.removeXButton().alpha, 1);
    EXPECT_EQ(view.cursorShapeAt({9, 20}), Qt::PointingHandCursor);

    // Leaving the Spring hides it and forgets the dwell.
    view.configureRemoveX(false, true);
    EXPECT_EQ(view.removeXButton().alpha, 0);
    view.configureRemoveX(true, true);
    // The pointer has not moved, but switching the x back on does not bring it back at once: a
    // full dwell has to pass again.
    EXPECT_EQ(view.removeXButton().alpha, 0);
    scheduler.advanceSeconds(StackBubbleView::removeXDwellSeconds);
    EXPECT_EQ(view.removeXButton().alpha, 1);

    // Not while dragged.
    mouse.press(onDisc);
    // Ten points is past the click limit, so this press has become a drag.
    mouse.moveBy(10, 0);
    EXPECT_EQ(view.removeXButton().alpha, 0);
    mouse.release();
}

TEST_F(BubblePointerFixture, AHoverHeldOffIsTakenUpWhenTheHoldEndsAndTheXStaysHiddenMeanwhile)
{
    AccessibilitySettings::setReduceMotion(true);
    auto panel = notePanel();
    panel->orderFront();
    StackBubbleView &view = panel->bubbleView();
    StackBubbleMouse mouse(view);
    view.configureRemoveX(true, true);
    const QPoint over = view.mapToGlobal(onDisc).toPoint();
    // The order matters: the second round leaves the bubble hovered, and the checks after the loop
    // start from that state.
    for (const bool pointerStays : {false, true}) {
        SCOPED_TRACE(pointerStays);
        // For the next second the owner refuses hovers, so the enter event below must not take
        // effect yet.
        owner.hoverSuppressedUntil = owner.seconds() + 1;
        QCursor::setPos(over);
        mouse.enter(onDisc);
        EXPECT_FALSE(view.isHovered());
        if (!pointerStays) {
            // The simulated events do not move the real cursor, so it is moved along with them;
            // the recheck at the end of the hold comes with no event of its own.
            QCursor::setPos(over + QPoint(200, 200));
            mouse.leave();
        }
        // Runs past the hold and the recheck that follows it, with 0.01 s to spare.
        scheduler.advanceSeconds(1 + StackBubbleView::hoverRecheckDelay + 0.01);
        EXPECT_EQ(view.isHovered(), pointerStays);
    }

    // Held off while hovered, the dwell passes and the x stays hidden.
    owner.hoverSuppressedUntil = owner.seconds() + 5;
    scheduler.advanceSeconds(StackBubbleView::removeXDwellSeconds + 0.1);
    // Changing the owner's field tells the view nothing, so the view is asked to look again.
    view.updateRemoveXVisibility();
    EXPECT_EQ(view.removeXButton().alpha, 0);
    owner.hoverSuppressedUntil = 0;
    view.updateRemoveXVisibility();
    // The dwell that passed during the hold still counts, so the x appears without another wait.
    EXPECT_EQ(view.removeXButton().alpha, 1);
}

// None of these endings delivers a release to the view, so it has to undo the drag by itself; a
// push left on the process-wide cursor stack would keep the drag cursor after the bubble is gone.
TEST_F(BubblePointerFixture, ABubbleTakenFromItsWindowHiddenOrDestroyedMidDragGivesTheCursorBack)
{
    enum class Ending { Removed, Hidden, Destroyed };
    for (const Ending ending : {Ending::Removed, Ending::Hidden, Ending::Destroyed}) {
        SCOPED_TRACE(int(ending));
        auto panel = notePanel();
        panel->orderFront();
        StackBubbleView &view = panel->bubbleView();
        StackBubbleMouse mouse(view);
        mouse.press(onDisc);
        mouse.moveBy(20, 0);
        // Without the push in place, the balance checked at the end would hold even if nothing had
        // been cleaned up.
        ASSERT_EQ(CursorStack::pushCount(), cursorsBefore + 1);
        // The drag stands in the Spring's column, its gap open.
        owner.placing = true;
        owner.placementCancels = 0;
        switch (ending) {
        case Ending::Removed: {
            view.setParent(nullptr);
            // Detached from the panel, the view has no parent left to delete it, so this pointer
            // takes ownership and destroys it at the end of the case. The cursor must already have
            // been given back by the detaching alone.
            const std::unique_ptr<StackBubbleView> loose(&view);
            EXPECT_FALSE(loose->didPushDragCursor());
            break;
        }
        case Ending::Hidden:
            // Reset here so that the count covers just what orderOut does.
            owner.dragTargetClears = 0;
            panel->orderOut();
            EXPECT_FALSE(view.isDragging());
            EXPECT_FALSE(view.isPressed());
            // The target the drag lit goes dark with it.
            EXPECT_EQ(owner.dragTargetClears, 1);
            // The release went elsewhere; nothing is dropped or moved later.
            mouse.release();
            EXPECT_TRUE(owner.movedNotes.isEmpty());
            EXPECT_TRUE(owner.droppedNotes.isEmpty());
            break;
        case Ending::Destroyed:
            // Deletes the panel together with the view, its child; neither may be touched
            // afterwards.
            panel.reset();
            break;
        }
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
        // Ended without its release, the drag closes the gap it opened.
        if (ending != Ending::Destroyed) {
            EXPECT_EQ(owner.placementCancels, 1);
        }
    }
}

TEST_F(BubblePointerFixture, OnlyTheDiscThePillAndTheVisibleXTakeThePointer)
{
    auto notes = notePanel();
    const StackBubbleView &note = notes->bubbleView();
    // The disc's circle, radius 26.6 around (26.6, 40.6), its edge included.
    for (const auto &[point, hits] :
         {std::pair{QPointF(26.6, 40.6), true}, std::pair{QPointF(53.2, 40.6), true},
          std::pair{QPointF(53.25, 40.6), false}, std::pair{QPointF(26.6, 67.2), true},
          std::pair{onCorner, false}, std::pair{QPointF(50, 13), false}}) {
        // (53.2, 40.6) lies exactly 26.6 from the centre and hits, while (53.25, 40.6) lies 26.65
        // away and misses. (50, 13) is where a pill would stand; an unlocked note bubble shows
        // none, so the point stays clear.
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        EXPECT_EQ(note.hitsBubble(point), hits);
    }
    EXPECT_EQ(note.cursorShapeAt(onDisc), Qt::OpenHandCursor);
    EXPECT_EQ(note.cursorShapeAt(QPointF(60, 60)), std::nullopt);

    // The pill, 2 points beyond its frame.
    auto stacks = stackPanel();
    const QRectF pill = stacks->bubbleView().pillRect();
    // The margin widens the rectangle itself, so even its outer corner counts; 2.1 points to the
    // right is already outside.
    EXPECT_TRUE(stacks->bubbleView().hitsBubble({pill.right() + 2, pill.top() - 2}));
    EXPECT_FALSE(stacks->bubbleView().hitsBubble({pill.right() + 2.1, pill.top() - 2}));

    // Where a compositor blends the window, its shape still leaves the corners to what lies
    // behind; a real click there does nothing, one on the disc acts at once.
    notes->orderFront();
    const QRegion shape = notes->mask();
    EXPECT_TRUE(shape.contains(onDisc.toPoint()));
    EXPECT_FALSE(shape.contains(onCorner.toPoint()));
    EXPECT_FALSE(shape.contains(QPoint(64, 64)));
    // Sent to the native window rather than to the widget, so the event takes Qt's own route to
    // the view.
    QTest::mouseClick(notes->windowHandle(), Qt::LeftButton, {}, onCorner.toPoint());
    EXPECT_TRUE(owner.expandedNotes.isEmpty());
    QTest::mouseClick(notes->windowHandle(), Qt::LeftButton, {}, onDisc.toPoint());
    EXPECT_EQ(owner.expandedNotes, QList<QUuid>{noteID});
}

TEST_F(BubblePointerFixture, TheBubbleIsAnAccessibleButtonThatPressesAndShowsItsMenu)
{
    // Comes before the first query, because Qt caches the interface it creates for an object.
    WidgetAccessibility::install();
    auto notes = notePanel();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&notes->bubbleView());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(owner.expandedNotes, QList<QUuid>{noteID});
    EXPECT_EQ(owner.noteMenus, QList<QUuid>{noteID});

    auto gone = std::make_unique<QObject>();
    StackBubblePanel stacks(StackBubbleView::makeStackBubble(owner, *gone, scheduler));
    EXPECT_TRUE(stacks.bubbleView().accessibilityPress());
    gone.reset();
    // With the stack destroyed both actions report failure and the owner hears nothing more, so
    // the toggle count stays at 1.
    EXPECT_FALSE(stacks.bubbleView().accessibilityPress());
    EXPECT_FALSE(stacks.bubbleView().accessibilityShowMenu());
    EXPECT_EQ(owner.toggledStacks.size(), 1);
}

TEST_F(BubblePointerFixture, ARightClickOpensTheStacksMenuWithTrackingAroundIt)
{
    auto panel = stackPanel();
    StackBubbleView &view = panel->bubbleView();
    panel->orderFront();
    // Starts empty, so a menu that never opened is told apart from one that opened without
    // tracking. The tooltip owner below likewise starts non-null, so the null expected later has
    // to come from the callback.
    std::optional<bool> trackedWhileOpen;
    QWidget *tooltipOwnerWhileOpen = &view;
    owner.makeStackMenu = [&] {
        auto menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("Expand Stack"));
        QMenu *shown = menu.get();
        // Opening the menu blocks in a nested event loop. This zero timer fires inside that loop,
        // notes the state and closes the menu; without the close the test would hang. The menu
        // pointer is captured by value since the enclosing call has returned by then.
        QTimer::singleShot(0, shown, [&, shown] {
            trackedWhileOpen = owner.menuTracking;
            tooltipOwnerWhileOpen = BubbleTooltipController::shared().owner();
            shown->close();
        });
        return menu;
    };
    view.setBubbleTitle(QStringLiteral("Groceries"));
    StackBubbleMouse mouse(view);
    mouse.enter(onDisc);
    // The tooltip has to be up first, or finding it gone while the menu is open would prove
    // nothing.
    ASSERT_EQ(BubbleTooltipController::shared().owner(), &view);
    QContextMenuEvent event(QContextMenuEvent::Mouse, onDisc.toPoint(),
                            view.mapToGlobal(onDisc.toPoint()));
    QApplication::sendEvent(&view, &event);
    EXPECT_EQ(trackedWhileOpen, true);
    EXPECT_EQ(tooltipOwnerWhileOpen, nullptr);
    EXPECT_FALSE(owner.menuTracking);
}

TEST_F(BubblePointerFixture, HoveringShowsTheTitleWhosePressLooksLikeAClickAndExpands)
{
    auto panel = notePanel();
    panel->orderFront();
    StackBubbleView &view = panel->bubbleView();
    const Rgb red{0.9, 0.1, 0.1, 1};
    const Rgb blue{0.1, 0.2, 0.9, 1};
    view.applyAppearance(1, blue, true, red, blue, std::nullopt);
    view.setBubbleTitle(QStringLiteral("Groceries"));
    StackBubbleMouse mouse(view);
    mouse.enter(onDisc);
    EXPECT_TRUE(view.isHovered());
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    ASSERT_EQ(tooltip.owner(), &view);
    BubbleTipPanel *tip = tooltip.panel();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "Groceries");
    // Hovering asks the owner for a fresh look.
    EXPECT_EQ(owner.configuredNotes, QList<QUuid>{noteID});

    QTest::mouseClick(tip, Qt::LeftButton);
    // The real click on the tip has already been released; the bubble holds its pressed look for
    // tipPressSeconds so that the click can be seen.
    EXPECT_TRUE(view.isPressed());
    EXPECT_EQ(owner.expandedNotes, QList<QUuid>{noteID});
    EXPECT_EQ(tooltip.owner(), nullptr);
    scheduler.advanceSeconds(StackBubbleView::tipPressSeconds);
    EXPECT_FALSE(view.isPressed());

    // Leaving lets the bubble dim again.
    QCursor::setPos(view.mapToGlobal(QPoint(300, 300)));
    mouse.leave();
    EXPECT_FALSE(view.isHovered());
    scheduler.advanceSeconds(1);
    // A second is enough for the ease to finish, and 0.8 is the resting alpha under the dark
    // theme.
    EXPECT_EQ(view.alpha(), 0.8);
}
