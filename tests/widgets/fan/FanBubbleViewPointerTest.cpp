/*
 * Drives a fan bubble in its panel with simulated pointer events and checks taps, drags, corner
 * buttons, cursors, badge, tooltip and accessibility. The fixture's panel reports taps and dropped
 * origins into counters, and tests hang further callbacks on the view. Dwells and fades run on a
 * scheduler that moves on when a test advances it, so a check says exactly how much time has gone
 * by. The reduced motion setting, the cursor stack and the tooltip controller are shared beyond
 * the fixture, so it resets the first, hides the tooltip and compares cursor counts with the count
 * at the start.
 */
#include "BubbleMouse.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/bubbles/CornerButtonDwell.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QRegion>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// In the view's top-left coordinates: the disc's centre (26.6, 40.6) to the pixel, a clear
// corner of the window, and the buttons' centres (frames at x 0.5 or 35.7, y 11.5, 17 square).
const QPointF discPoint(27, 40);
const QPointF windowCorner(64, 64);
const QPointF leftButtonCentre(9, 20);
const QPointF rightButtonCentre(44.2, 20);

// Member order matters: the panel is built from the scheduler and from lambdas that write to the
// counters, view refers into the panel, and mouse is bound to view. Destruction runs the other
// way, so the panel goes while the scheduler and the counters still exist.
struct FanPointerFixture : ::testing::Test
{
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(false);
        // Tests compare with this count instead of zero, so cursors pushed before the test do not
        // disturb them.
        cursorsBefore = CursorStack::pushCount();
        panel->setOrigin({300, 300});
    }
    void TearDown() override
    {
        AccessibilitySettings::setReduceMotion(false);
        // The shared controller outlives the panel, which is destroyed after TearDown(), so a
        // tooltip still owned by the view is taken down while the view exists.
        BubbleTooltipController::shared().hide();
    }

    // Both buttons available, hovered past the dwell and faded in.
    void showButtons(bool removeOnLeft = true)
    {
        view.callbacks().onOpenSettings = [this] {
            ++settingsOpened;
        };
        view.callbacks().onRemoveFromSpring = [this] {
            ++removals;
        };
        view.setRemoveX(true, removeOnLeft);
        mouse.enter(discPoint);
        // The 0.3 s past the dwell covers the 0.22 s fade, so both buttons are fully opaque on
        // return.
        scheduler.advanceSeconds(CornerButtonDwell::dwellSeconds + 0.3);
        // A failed ASSERT in a helper returns from the helper alone; the calling test would carry
        // on with its own checks.
        ASSERT_TRUE(view.isRemoveButtonShown());
        ASSERT_TRUE(view.isSettingsButtonShown());
    }

    ManualScheduler scheduler;
    int taps = 0;
    // Origins handed to the panel's second callback, which comes at the end of a drag and not at
    // each step.
    QList<Point> moves;
    int settingsOpened = 0;
    int removals = 0;
    std::unique_ptr<FanBubblePanel> panel = std::make_unique<FanBubblePanel>(
        [this] { ++taps; }, [this](Point origin) { moves.append(origin); }, scheduler,
        VirtualDesktops::system());
    FanBubbleView &view = panel->bubbleView();
    BubbleMouse<FanBubbleView> mouse{view};
    int cursorsBefore = 0;
};

} // namespace

TEST_F(FanPointerFixture, APressMovedExactlyFourPointsIsATapAndFurtherADragThatMovesThePanel)
{
    // The limit itself still counts as a tap: 4.0 leaves the panel where it is, and 4.1 is the
    // first travel tried that drags.
    for (const auto &[travel, drags] : {std::pair{4.0, false}, std::pair{4.1, true}}) {
        SCOPED_TRACE(travel);
        taps = 0;
        moves.clear();
        panel->setOrigin({300, 300});
        mouse.press(discPoint);
        EXPECT_TRUE(view.isPressed());
        mouse.moveBy(travel, 0);
        EXPECT_EQ(view.isDragging(), drags);
        // Once the limit is passed the whole travel counts, not just the part beyond it: 300 + 4.1
        // = 304.1, not 300.1.
        EXPECT_EQ(panel->origin().x, drags ? 304.1 : 300);
        // The closed hand shows once, however long the drag.
        if (drags)
            mouse.moveBy(0, 0.5);
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore + (drags ? 1 : 0));
        mouse.release();
        EXPECT_FALSE(view.isPressed());
        EXPECT_FALSE(view.isDragging());
        // The drag's cursor has to be popped on release, or the closed hand would stay on the
        // stack for whatever comes next.
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
        EXPECT_EQ(taps, drags ? 0 : 1);
        // Screen space has y upward: the pointer half a point down the screen lowers the origin.
        EXPECT_EQ(moves, (drags ? QList<Point>{{304.1, 299.5}} : QList<Point>{}));
    }
}

TEST_F(FanPointerFixture, EveryDragStepPassesTheClampAndTheOwnerTakesTheDropOrHearsTheMove)
{
    // The clamp stops x at 350 and lets y through, so a cut on one axis must leave the other axis
    // free.
    view.callbacks().clampDragOrigin = [](Point wanted) {
        return Point{std::min(wanted.x, 350.0), wanted.y};
    };
    QList<std::pair<Point, Point>> liveSteps;
    int bubbleUpdates = 0;
    view.callbacks().onDragLive = [&](Point now, Point before) {
        liveSteps.append({now, before});
    };
    view.callbacks().onDragToBubbleUpdate = [&] {
        ++bubbleUpdates;
    };
    for (const bool ownerTakesDrop : {false, true}) {
        SCOPED_TRACE(ownerTakesDrop);
        panel->setOrigin({300, 300});
        moves.clear();
        liveSteps.clear();
        bubbleUpdates = 0;
        int dragEnds = 0;
        // Set anew in each round because it captures that round's dragEnds and ownerTakesDrop. Its
        // return value decides who handles the drop: true keeps the origin from being reported to
        // the panel's move callback.
        view.callbacks().onDragToBubbleEnd = [&] {
            ++dragEnds;
            return ownerTakesDrop;
        };
        mouse.press(discPoint);
        mouse.moveBy(30, 0);
        mouse.moveBy(40, 10);
        EXPECT_EQ(panel->origin(), (Point{350, 290}));
        // The first step goes from 300 to 330. The second asks for 330 + 40 = 370, is cut to 350,
        // and 10 down the screen takes y from 300 to 290. The owner hears the clamped origin
        // together with the one before it.
        EXPECT_EQ(liveSteps, (QList<std::pair<Point, Point>>{{{330, 300}, {300, 300}},
                                                             {{350, 290}, {330, 300}}}));
        EXPECT_EQ(bubbleUpdates, 2);
        mouse.release();
        EXPECT_EQ(dragEnds, 1);
        EXPECT_EQ(moves, (ownerTakesDrop ? QList<Point>{} : QList<Point>{{350, 290}}));
        EXPECT_EQ(taps, 0);
    }
}

TEST_F(FanPointerFixture, TheButtonsShowAfterTheDwellOrSoonerWhenThePointerAimsAtOne)
{
    // The checks below come right at the end of a wait and leave no time for a fade, hence reduced
    // motion.
    AccessibilitySettings::setReduceMotion(true);
    view.callbacks().onOpenSettings = [] {
    };
    view.setRemoveX(true, true);

    // A rest of 0.84 s shows nothing, and leaving then forgets it.
    mouse.enter(discPoint);
    scheduler.advanceSeconds(0.84);
    EXPECT_FALSE(view.isRemoveButtonShown());
    mouse.leave();
    // 0.84 + 1 s is well past the dwell, so a wait that survived the leave would show the buttons
    // here.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(view.isRemoveButtonShown());

    // 0.85 s shows both.
    mouse.enter(discPoint);
    scheduler.advanceSeconds(0.84);
    scheduler.advanceSeconds(0.01);
    EXPECT_TRUE(view.isRemoveButtonShown());
    EXPECT_TRUE(view.isSettingsButtonShown());
    mouse.leave();
    EXPECT_FALSE(view.isRemoveButtonShown());
    EXPECT_FALSE(view.isSettingsButtonShown());

    // Held within 4 points of a button's place, 0.18 s is enough; moving off it drops the wait.
    mouse.enter(discPoint);
    // The button's lower edge is at 11.5 + 17 = 28.5, so y 32 is 3.5 below it: off the button but
    // within the 4 points.
    mouse.hoverAt({rightButtonCentre.x(), 11.5 + 17 + 3.5});
    scheduler.advanceSeconds(0.1);
    mouse.hoverAt(discPoint);
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(view.isSettingsButtonShown());
    mouse.hoverAt({rightButtonCentre.x(), 11.5 + 17 + 3.5});
    scheduler.advanceSeconds(0.17);
    EXPECT_FALSE(view.isSettingsButtonShown());
    // 0.17 + 0.01 makes the 0.18 s, counted from the return to the button. Since the pointer
    // entered, 0.1 + 0.1 + 0.18 = 0.38 s have passed, far short of 0.85, so the ordinary dwell
    // cannot be what shows the buttons.
    scheduler.advanceSeconds(0.01);
    EXPECT_TRUE(view.isSettingsButtonShown());
    // Aiming at one button brings up both, not just the one aimed at.
    EXPECT_TRUE(view.isRemoveButtonShown());
}

TEST_F(FanPointerFixture, TheButtonsFadeInAndOutAndAStartingDragHidesThem)
{
    showButtons();
    EXPECT_EQ(view.removeButton().alpha, 1);
    mouse.press(discPoint);
    mouse.moveBy(10, 0);
    // The drag has begun the fade, but no time has passed on the scheduler, so the alpha has not
    // moved yet.
    EXPECT_EQ(view.removeButton().alpha, 1);
    scheduler.advanceSeconds(0.05);
    EXPECT_GT(view.removeButton().alpha, 0);
    // 0.05 + 0.06 = 0.11 s after the drag began, the fade out has to be over; it is quicker than
    // the fade in.
    scheduler.advanceSeconds(0.06);
    EXPECT_EQ(view.removeButton().alpha, 0);
    EXPECT_EQ(view.settingsButton().alpha, 0);
    mouse.release();

    // Fading in takes 0.22 s.
    mouse.leave();
    mouse.enter(discPoint);
    // 0.15 s into a 0.22 s fade the alpha lies between its ends; the 0.1 s added below makes 0.25
    // s and completes it.
    scheduler.advanceSeconds(CornerButtonDwell::dwellSeconds + 0.15);
    EXPECT_GT(view.removeButton().alpha, 0);
    EXPECT_LT(view.removeButton().alpha, 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(view.removeButton().alpha, 1);
}

TEST_F(FanPointerFixture, TheGearTakesTheCornerTheRemoveButtonLeavesOrTheOneItWouldTake)
{
    view.callbacks().onOpenSettings = [] {
    };
    struct Case
    {
        bool removeEnabled;
        bool removeOnLeft;
        double removeX;
        double gearX;
    };
    for (const Case &c : {Case{true, true, 0.5, 35.7}, Case{true, false, 35.7, 0.5},
                          Case{false, false, 35.7, 35.7}, Case{false, true, 0.5, 0.5}}) {
        SCOPED_TRACE(testing::Message() << c.removeEnabled << c.removeOnLeft);
        view.setRemoveX(c.removeEnabled, c.removeOnLeft);
        // The remove button has a frame even while it is turned off, so both frames can be the
        // same: with it off and on the left, both stand at x 0.5.
        EXPECT_EQ(view.removeButton().frame, QRectF(c.removeX, 11.5, 17, 17));
        EXPECT_EQ(view.settingsButton().frame, QRectF(c.gearX, 11.5, 17, 17));
    }
}

TEST_F(FanPointerFixture, AButtonActsOnlyWhenReleasedOnItAndNeverMovesTheBubble)
{
    showButtons();
    // From y 20, a travel of 3 moves up 11.5 to y 8.5, 3 above the button's top at 11.5, and still
    // counts as on it. A travel of 12 moves up 20.5 to y -0.5 and does not.
    for (const auto &[travel, acts] : {std::pair{3.0, true}, std::pair{12.0, false}}) {
        SCOPED_TRACE(travel);
        removals = 0;
        mouse.press(leftButtonCentre);
        EXPECT_TRUE(view.removeButton().pressed);
        EXPECT_FALSE(view.isPressed());
        // The button's centre is 8.5 from its edge: this far up leaves it grown by 3 or not.
        mouse.moveBy(0, -(8.5 + travel));
        EXPECT_EQ(view.removeButton().pressed, acts);
        mouse.release();
        EXPECT_FALSE(view.removeButton().pressed);
        EXPECT_EQ(removals, acts ? 1 : 0);
        // Both moves, 11.5 and 20.5, are longer than the 4 points that start a drag of the bubble,
        // so this shows that a press on a button never turns into one.
        EXPECT_EQ(panel->origin(), (Point{300, 300}));
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
    }
    // With the remove button on the left, the gear is in the right corner.
    mouse.press(rightButtonCentre);
    mouse.release();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(FanPointerFixture, OnlyTheDiscAndTheShownButtonsTakeClicks)
{
    // The disc's circle, radius 26.6 around (26.6, 40.6), its edge included; not the corners.
    for (const auto &[point, hits] :
         {std::pair{QPointF(26.6, 40.6), true}, std::pair{QPointF(53.2, 40.6), true},
          std::pair{QPointF(53.25, 40.6), false}, std::pair{QPointF(2, 16), false},
          std::pair{windowCorner, false}, std::pair{leftButtonCentre, false}}) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        // The edge point is 26.6 + 26.6 = 53.2, and 53.25 is just past it. The left button's
        // centre is about 27.1 from the disc's centre, half a point outside the radius, so it hits
        // nothing until its button shows.
        EXPECT_EQ(view.hitsBubble(point), hits);
    }
    const QRegion region = view.inputRegion();
    EXPECT_TRUE(region.contains(discPoint.toPoint()));
    for (const QPoint clear : {QPoint(2, 16), windowCorner.toPoint(), leftButtonCentre.toPoint()})
        EXPECT_FALSE(region.contains(clear)) << clear.x() << "," << clear.y();
    // The disc's bounding square: its top is 40.6 - 26.6 = 14 and its side 2 * 26.6 = 53.2.
    EXPECT_EQ(view.interactiveRect(), QRectF(0, 14, 53.2, 53.2));

    // A click in the clear corner is left to the window below; one on the disc taps.
    panel->orderFront();
    // These clicks go to the window and not straight to the view. windowHandle() is null until the
    // widget has a native window, so the panel is ordered front first.
    QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {}, QPoint(2, 16));
    EXPECT_EQ(taps, 0);
    QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {}, discPoint.toPoint());
    EXPECT_EQ(taps, 1);

    // The buttons count while more than half faded in, and the region says so when they do.
    int regionChanges = 0;
    // Connected after the checks above, so the two changes counted are the ones showButtons()
    // brings about.
    QObject::connect(&view, &FanBubbleView::inputRegionChanged, [&] { ++regionChanges; });
    showButtons();
    EXPECT_EQ(regionChanges, 2);
    EXPECT_TRUE(view.hitsBubble(leftButtonCentre));
    EXPECT_TRUE(view.inputRegion().contains(leftButtonCentre.toPoint()));
    EXPECT_TRUE(view.inputRegion().contains(rightButtonCentre.toPoint()));
    EXPECT_FALSE(view.inputRegion().contains(windowCorner.toPoint()));
    // The disc's square joined with the button frames grown by 2: the top is 11.5 - 2 = 9.5 and
    // the right edge 35.7 + 17 + 2 = 54.7. The left edge stays at 0 and the bottom at the disc's
    // 67.2, so the height is 57.7.
    EXPECT_EQ(view.interactiveRect(), QRectF(0, 9.5, 54.7, 57.7));
}

// The owner withdraws the buttons under a press on one (a reset, the remove button turned
// off): the release that follows neither acts nor taps the bubble.
TEST_F(FanPointerFixture, AButtonWithdrawnUnderItsPressLeavesTheReleaseWithoutEffect)
{
    enum class Withdrawal { Reset, RemoveTurnedOff };
    for (const auto &[centre, withdrawal] :
         {std::pair{leftButtonCentre, Withdrawal::Reset},
          std::pair{rightButtonCentre, Withdrawal::Reset},
          std::pair{leftButtonCentre, Withdrawal::RemoveTurnedOff}}) {
        // Gives 9, 44.2 and 109, a different number for each round in a failure message.
        SCOPED_TRACE(centre.x() + 100 * int(withdrawal));
        removals = settingsOpened = taps = 0;
        // Runs in every round because the one before withdrew the buttons; it also turns the
        // remove button on again.
        showButtons();
        mouse.press(centre);
        ASSERT_FALSE(view.isPressed());
        if (withdrawal == Withdrawal::Reset)
            view.resetHoverState();
        else
            view.setRemoveX(false, true);
        EXPECT_FALSE(view.removeButton().pressed);
        EXPECT_FALSE(view.settingsButton().pressed);
        // The pointer is still at the button's centre, where a release would act if the button had
        // kept its press.
        mouse.release();
        EXPECT_EQ(removals, 0);
        EXPECT_EQ(settingsOpened, 0);
        EXPECT_EQ(taps, 0);
        // Ends the hover, so that showButtons() enters afresh in the next round and waits a whole
        // dwell.
        mouse.leave();
    }
}

TEST_F(FanPointerFixture, TheCursorIsAnOpenHandOnTheDiscAndAPointingHandOnAShownButton)
{
    mouse.enter(discPoint);
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
    showButtons();
    mouse.hoverAt(leftButtonCentre);
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    // 60 is 33.4 to the right of the disc's centre, outside its radius. A cleared WA_SetCursor
    // means the view has no cursor of its own there, so Qt uses the parent's.
    mouse.hoverAt({60, 50});
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetCursor));
}

TEST_F(FanPointerFixture, ABadgeAppearingUnderARestingPointerGivesItTheOpenHand)
{
    // Beside the disc's square, where the remove button on the right would stand and the badge
    // does once it shows.
    const QPointF besideDisc(54, 12);
    view.setRemoveX(true, false);
    mouse.enter(discPoint);
    mouse.hoverAt(besideDisc);
    ASSERT_TRUE(view.isHovered());
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetCursor));
    // No pointer event follows, so the view has to work out the cursor again when the badge
    // changes, from where the pointer rests.
    view.setSpringCount(3);
    ASSERT_TRUE(view.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(view.cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(FanPointerFixture, ARightClickHidesOnlyTheBubblesOwnTooltipAndAsksForTheMenu)
{
    panel->orderFront();
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    const auto rightClick = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, discPoint.toPoint(),
                                view.mapToGlobal(discPoint.toPoint()));
        // sendEvent() returns after the event has been handled, so the results can be checked at
        // once.
        QApplication::sendEvent(&view, &event);
    };
    tooltip.show(QStringLiteral("Open Fan"), &view, {0, 14, 53.2, 53.2}, Qt::blue, Qt::white);
    ASSERT_EQ(tooltip.owner(), &view);
    rightClick();
    EXPECT_EQ(tooltip.owner(), nullptr);
    // With no menu callback set, the request reports that no menu was shown; the right click above
    // hid the tooltip all the same.
    EXPECT_FALSE(view.accessibilityShowMenu());

    QWidget other;
    other.show();
    tooltip.show(QStringLiteral("Other"), &other, {0, 0, 10, 10}, Qt::blue, Qt::white);
    QList<FanBubbleView *> menus;
    view.callbacks().onContextMenu = [&](FanBubbleView &asking) {
        menus.append(&asking);
    };
    rightClick();
    EXPECT_EQ(tooltip.owner(), &other);
    EXPECT_EQ(menus, QList<FanBubbleView *>{&view});
}

TEST_F(FanPointerFixture, TheBubbleIsPressedAndShowsItsMenuThroughAccessibility)
{
    // The menu action is offered only while the owner has a callback for it; setting one below
    // changes the answer of the same view.
    EXPECT_TRUE(view.accessibleNamedActions().isEmpty());
    int menus = 0;
    view.callbacks().onContextMenu = [&](FanBubbleView &) {
        ++menus;
    };
    EXPECT_EQ(view.accessibleNamedActions(),
              QStringList{QAccessibleActionInterface::showMenuAction()});
    view.performAccessibleNamedAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(view.accessibilityPress());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(taps, 1);
}

TEST_F(FanPointerFixture, AResetOrALostWindowMidDragGivesTheCursorBackAndForgetsTheHover)
{
    enum class Ending { Reset, Hidden, Removed };
    for (const Ending ending : {Ending::Reset, Ending::Hidden, Ending::Removed}) {
        SCOPED_TRACE(int(ending));
        // Each ending gets its own panel because the last one destroys the view, while the
        // fixture's view and mouse must stay usable.
        auto fresh = std::make_unique<FanBubblePanel>(
            [this] { ++taps; }, [this](Point origin) { moves.append(origin); }, scheduler,
            VirtualDesktops::system());
        fresh->setOrigin({300, 300});
        fresh->orderFront();
        FanBubbleView &bubble = fresh->bubbleView();
        BubbleMouse<FanBubbleView> pointer{bubble};
        // Makes the gear available, so that a dwell left running after the reset would have a
        // button to show.
        bubble.callbacks().onOpenSettings = [] {
        };
        pointer.enter(discPoint);
        bubble.setDropHighlighted(true);
        pointer.press(discPoint);
        pointer.moveBy(20, 0);
        ASSERT_EQ(CursorStack::pushCount(), cursorsBefore + 1);
        switch (ending) {
        case Ending::Reset:
            bubble.resetHoverState();
            EXPECT_FALSE(bubble.isHovered());
            EXPECT_FALSE(bubble.isDropHighlighted());
            break;
        case Ending::Hidden:
            fresh->orderOut();
            EXPECT_FALSE(bubble.isDragging());
            EXPECT_FALSE(bubble.isPressed());
            // The release went elsewhere: nothing moves later.
            pointer.release();
            EXPECT_TRUE(moves.isEmpty());
            break;
        case Ending::Removed:
            // The view goes mid-drag while its panel lives on. From here bubble and pointer refer
            // to a destroyed object, so code after the switch must not use them in this round.
            bubble.setParent(nullptr);
            delete &bubble;
            break;
        }
        // Checked while the fresh panel still exists, so the ending itself has to give the cursor
        // back, not the panel's destruction.
        EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
        // No dwell is left to show a button later.
        if (ending == Ending::Reset) {
            scheduler.advanceSeconds(1);
            EXPECT_FALSE(bubble.isSettingsButtonShown());
        }
    }
}

TEST_F(FanPointerFixture, TurningTheRemoveButtonOffWhileHoveredDropsTheRestForBothButtons)
{
    AccessibilitySettings::setReduceMotion(true);
    view.callbacks().onOpenSettings = [] {
    };
    mouse.enter(discPoint);
    view.setRemoveX(true, false);
    scheduler.advanceSeconds(0.5);
    view.setRemoveX(false, false);
    // The pointer has now rested for 0.5 + 0.5 = 1 s, longer than the dwell, so a wait that ran on
    // through the switch would show the gear.
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(view.isSettingsButtonShown());
    // Turned on while hovered, the dwell starts then.
    view.setRemoveX(true, false);
    scheduler.advanceSeconds(CornerButtonDwell::dwellSeconds);
    EXPECT_TRUE(view.isRemoveButtonShown());
    EXPECT_TRUE(view.isSettingsButtonShown());
}

TEST_F(FanPointerFixture, TheShownBadgeTakesClicksAndFadesUnderAButtonOnItsCorner)
{
    view.setSpringCount(3);
    // About 29.1 from the disc's centre, outside its radius of 26.6, so a hit here comes from the
    // badge and not from the disc.
    const QPointF onBadge(47.2, 20);
    EXPECT_TRUE(view.hitsBubble(onBadge));
    EXPECT_TRUE(view.inputRegion().contains(onBadge.toPoint()));
    EXPECT_TRUE(view.interactiveRect().contains(onBadge));

    // The remove button on the left puts the gear on the badge's corner: the badge gives way
    // while the buttons show and comes back as they go.
    panel->orderFront();
    showButtons(true);
    EXPECT_EQ(view.badgeAlpha(), 0);
    mouse.leave();
    // The same 0.11 s in which the buttons fade out is enough for the badge to return in full.
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(view.badgeAlpha(), 1);

    // With both buttons on the left the badge stays.
    view.callbacks().onOpenSettings = {};
    view.setRemoveX(true, true);
    mouse.enter(discPoint);
    scheduler.advanceSeconds(CornerButtonDwell::dwellSeconds + 0.3);
    EXPECT_TRUE(view.isRemoveButtonShown());
    // The remove button is shown, but at the left and away from the badge, so a shown button alone
    // does not make the badge fade.
    EXPECT_EQ(view.badgeAlpha(), 1);
}

TEST_F(FanPointerFixture, HoveringAShownBubbleShowsItsTitleWhoseClickTaps)
{
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    // Faded to half or less, the bubble shows no tooltip.
    panel->orderFront();
    panel->setAlpha(0.5);
    mouse.enter(discPoint);
    EXPECT_EQ(tooltip.owner(), nullptr);
    mouse.leave();

    panel->setAlpha(1);
    mouse.enter(discPoint);
    // No time was advanced after the pointer entered: the title comes up at once, unlike the
    // corner buttons.
    ASSERT_EQ(tooltip.owner(), &view);
    BubbleTipPanel *tip = tooltip.panel();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "Open Fan");
    // The click lands on the tooltip's own panel, so the tap has to be passed on to the bubble,
    // and the tooltip goes with it.
    QTest::mouseClick(tip, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tooltip.owner(), nullptr);
}
