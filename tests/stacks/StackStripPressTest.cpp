/*
 * Calls the press handling behind the strips directly with screen points, rather than sending
 * events to a strip. The fixture opens a pile, shows the close buttons of two members and can hang
 * a badge on a member's window. For such points the tests ask which button has the hover look,
 * which cursor a strip would show, and whether a control took the press or left it to the strip. A
 * second fixture adds a fake animator and checks when a strip's double click or accessibility
 * press changes the stack's compression.
 */
#include "StackCloseButtonFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QGraphicsOpacityEffect>

// The title controls of members under the strips of a compressed stack: hover look, cursor and
// presses, found by hit-testing the member's real window.
class StackStripPressTest : public StackCloseButtonFixture
{
protected:
    // A peek badge of the member, a plain view that counts the clicks reaching it.
    class Badge final : public QWidget
    {
    public:
        using QWidget::QWidget;
        int presses = 0;
        int releases = 0;
        // Runs inside the press, so a test can read state that holds only while the click is being
        // delivered.
        std::function<void()> onPress;

    protected:
        void mousePressEvent(QMouseEvent *) override
        {
            // The base class is not called: QWidget's own handler would ignore the event, and Qt
            // would then pass it on to the parent window.
            ++presses;
            if (onPress)
                onPress();
        }
        void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    };

    NoteStack *stack = nullptr;

    void SetUp() override
    {
        StackCloseButtonFixture::SetUp();
        stack = openPile();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use stack
        // without checking it again.
        ASSERT_TRUE(stack);
        // The strips cover buttons that show on a member's title at any time.
        closeButton(a.id).show();
        closeButton(b.id).show();
    }

    bool hovered(const QUuid &noteID)
    {
        // The cast is unchecked and holds only as long as closeButton returns a button of this
        // class.
        return static_cast<MirvoTitleCloseButton &>(closeButton(noteID)).forceHovering();
    }

    Badge &addBadge(const QUuid &noteID)
    {
        // The member's window is the parent and so deletes the badge. In window coordinates the
        // badge covers x 40 to 70 and y 200 to 220, which leaves bodyPoint at (150, 400) clear of
        // it.
        auto *badge = new Badge(desktop->window(noteID));
        badge->setGeometry(40, 200, 30, 20);
        badge->show();
        badge->raise();
        stack->peek.peekBadgeOverlays.insert(noteID, badge);
        return *badge;
    }

    // A point of the member's window well away from its title controls.
    Point bodyPoint(const QUuid &noteID)
    {
        // mapToGlobal answers in Qt's global coordinates, so the point is converted to the screen
        // space that the press code works in.
        return ScreenSpace::fromQt(QPointF(desktop->window(noteID)->mapToGlobal(QPoint(150, 400))));
    }
};

TEST_F(StackStripPressTest, TheHoverLookFollowsThePointerFromButtonToButton)
{
    const Point overA = centreOf(closeButton(a.id));
    const Point overB = centreOf(closeButton(b.id));

    controller().memberPresses().updateBuriedHoverCloseButton(overA, false, a.id, *stack);
    EXPECT_TRUE(hovered(a.id));
    // A stack has one hovered button at a time: moving on to b must take the look off a without a
    // separate call to clear it.
    controller().memberPresses().updateBuriedHoverCloseButton(overB, false, b.id, *stack);
    EXPECT_FALSE(hovered(a.id));
    EXPECT_TRUE(hovered(b.id));
    // The same button again: the held one stays as it is.
    controller().memberPresses().updateBuriedHoverCloseButton(overB, false, b.id, *stack);
    EXPECT_TRUE(hovered(b.id));
    EXPECT_EQ(controller().memberPresses().buriedHoverCloseButtons.value(stack->id).data(),
              &closeButton(b.id));

    // The pointer is still over b's window but off its controls, and that alone ends the look.
    controller().memberPresses().updateBuriedHoverCloseButton(bodyPoint(b.id), false, b.id, *stack);
    EXPECT_FALSE(hovered(b.id));
    // With the flag true the point over a's button gives no hover look, although the same point
    // with false gives it just below.
    controller().memberPresses().updateBuriedHoverCloseButton(overA, true, a.id, *stack);
    EXPECT_FALSE(hovered(a.id));

    controller().memberPresses().updateBuriedHoverCloseButton(overA, false, a.id, *stack);
    // Clearing must drop the stack's entry in the map as well as the look on the button.
    controller().memberPresses().clearBuriedHoverCloseButton(*stack);
    EXPECT_FALSE(hovered(a.id));
    EXPECT_FALSE(controller().memberPresses().buriedHoverCloseButtons.contains(stack->id));
}

TEST_F(StackStripPressTest, TheCursorShowsWhatAPressWouldReach)
{
    Badge &badge = addBadge(a.id);
    const Point overBadge =
        ScreenSpace::fromQt(badge.mapToGlobal(QRectF(badge.rect()).center()));
    // The effect starts disabled, so the first badge case sees a fully opaque badge.
    // setGraphicsEffect hands the effect over to the badge, which deletes it.
    auto *fade = new QGraphicsOpacityEffect(&badge);
    fade->setEnabled(false);
    badge.setGraphicsEffect(fade);
    struct Case
    {
        const char *what;
        Point point;
        std::function<void()> arrange;
        Qt::CursorShape expected;
    };
    // The cases share one badge, one effect and one stack and run in this order, so each starts
    // from what the earlier ones left. The nearly faded case, for example, only sets an opacity
    // and relies on the case before it having enabled the effect.
    const QList<Case> cases{
        {"close button", centreOf(closeButton(a.id)), [] {}, Qt::ArrowCursor},
        {"badge", overBadge, [] {}, Qt::ArrowCursor},
        {"badge faded to nothing", overBadge,
         [fade] {
             // An opacity of 0.001 counts as gone and 0.002 as still there, so the two cases
             // enclose the cut-off from both sides.
             fade->setEnabled(true);
             fade->setOpacity(0.001);
         },
         Qt::OpenHandCursor},
        {"badge nearly faded", overBadge, [fade] { fade->setOpacity(0.002); }, Qt::ArrowCursor},
        {"badge hidden", overBadge,
         [fade, &badge] {
             // With the effect off again, being hidden is the only reason left for the badge to
             // lose its arrow.
             fade->setEnabled(false);
             badge.hide();
         },
         Qt::OpenHandCursor},
        {"strip", bodyPoint(a.id), [] {}, Qt::OpenHandCursor},
        {"strip during custom sort", bodyPoint(a.id),
         [this] { stack->customSort.isCustomSortActive = true; }, Qt::PointingHandCursor},
    };
    for (const Case &c : cases) {
        // The points were worked out when the list was built, so an arrange step may change
        // visibility, opacity or flags but must not move a control.
        c.arrange();
        EXPECT_EQ(controller().memberPresses().stripCursor(a.id, *stack, c.point), c.expected)
            << c.what;
    }
    // Without a member there is no window to search, so even the point over a's close button gives
    // no arrow. Custom sort is still active from the last case, and the pointing hand is expected
    // in that state.
    EXPECT_EQ(
        controller().memberPresses().stripCursor(std::nullopt, *stack, centreOf(closeButton(a.id))),
        Qt::PointingHandCursor);
}

TEST_F(StackStripPressTest, APressOnACloseButtonStartsACloseThatLetsTheEventsThrough)
{
    const Point centre = centreOf(closeButton(b.id));
    pointerTo(centre);

    EXPECT_TRUE(controller().memberPresses().stripHotSpotPress(b.id, *stack, centre));
    EXPECT_TRUE(isPressedLook(closeButton(b.id)));
    // Counting starts after the press, so it covers only what the release brings to the native
    // window. If the pending close swallowed that event, the count would stay at 0.
    int seen = 0;
    EventCounter counter(*desktop->window(b.id)->windowHandle(), seen);
    releaseAt(b.id, centre);

    EXPECT_EQ(seen, 1);
    // The close may still be fading or already be finished when the loop looks, so either sign is
    // accepted.
    EXPECT_TRUE(processEventsUntil([&] {
        return controller().closeFadeGenerations.contains(b.id) || !desktop->window(b.id);
    }));
}

TEST_F(StackStripPressTest, APressOnAPeekBadgeClicksItOnceKeepingTheWindowsOrderHold)
{
    Badge &badge = addBadge(a.id);
    const Point overBadge = ScreenSpace::fromQt(badge.mapToGlobal(QRectF(badge.rect()).center()));
    NoteWindow &window = *desktop->window(a.id);
    // Both starting values are needed. The hold must be on during the click and afterwards return
    // to what it was: code that simply switched it off at the end would pass with false and fail
    // with true.
    for (const bool heldBefore : {false, true}) {
        window.suppressOrderFront = heldBefore;
        badge.presses = badge.releases = 0;
        bool heldDuringClick = false;
        badge.onPress = [&] { heldDuringClick = window.suppressOrderFront; };

        EXPECT_TRUE(controller().memberPresses().stripHotSpotPress(a.id, *stack, overBadge));
        EXPECT_EQ(badge.presses, 1);
        EXPECT_EQ(badge.releases, 1);
        EXPECT_EQ(window.suppressOrderFront, heldBefore);
        EXPECT_TRUE(heldDuringClick);
    }
    // The press looks at the badge's frame, shown or not.
    badge.hide();
    EXPECT_TRUE(controller().memberPresses().stripHotSpotPress(a.id, *stack, overBadge));
}

// The settings button in a member's title, under a strip, shows the arrow and takes the press,
// running its action when it has one.
TEST_F(StackStripPressTest, APressOnTheSettingsButtonRunsItsActionAndIsTakenEitherWay)
{
    auto *settings = desktop->window(a.id)->findChild<NoteSettingsButton *>();
    ASSERT_NE(settings, nullptr);
    settings->show();
    settings->raise();
    ASSERT_TRUE(settings->isVisible());
    const Point over = centreOf(*settings);
    EXPECT_EQ(controller().memberPresses().stripCursor(a.id, *stack, over), Qt::ArrowCursor);

    int clicks = 0;
    settings->onClick = [&](QWidget *button) {
        EXPECT_EQ(button, settings);
        ++clicks;
    };
    EXPECT_TRUE(controller().memberPresses().stripHotSpotPress(a.id, *stack, over));
    EXPECT_EQ(clicks, 1);
    // Without an action the press must still be taken, or it would fall through to the strip
    // underneath.
    settings->onClick = nullptr;
    EXPECT_TRUE(controller().memberPresses().stripHotSpotPress(a.id, *stack, over))
        << "taken without an action";
    EXPECT_FALSE(controller().memberPresses().pendingStackCloseMonitor);
}

TEST_F(StackStripPressTest, APressOnNothingOrWithoutAWindowIsTheStripsOwn)
{
    EXPECT_FALSE(controller().memberPresses().stripHotSpotPress(a.id, *stack, bodyPoint(a.id)));
    // A fresh id belongs to no window, so there are no controls to hit and the answer is a plain
    // false.
    EXPECT_FALSE(controller().memberPresses().stripHotSpotPress(QUuid::createUuid(), *stack,
                                                                bodyPoint(a.id)));
    EXPECT_FALSE(controller().memberPresses().pendingStackCloseMonitor);
}

// The strips' own presses where no tracker is needed: double clicks on a pile, the
// accessibility press, and the checks every press passes first.
class MemberStripPressTest : public StackStripPressTest
{
protected:
    void SetUp() override
    {
        StackStripPressTest::SetUp();
        installFakeAnimator();
    }
};

TEST_F(MemberStripPressTest, ADoubleClickCompressesAPileOnceAndOnlyForItsOwnStack)
{
    // The note now belongs to another stack: the old stack's strip does nothing.
    NoteStack *other = makeStack({a.id});
    // The note moves over completely: its id leaves the old stack's order before the new stack is
    // registered, so that only one registered stack lists it. The last argument of the press below
    // is the click count.
    stack->orderedNoteIDs.removeAll(a.id);
    controller().stacks.prepend(other);
    controller().memberPresses().memberStripPressed(a.id, *stack, 2);
    EXPECT_FALSE(stack->isCompressed);
    // The extra stack leaves the controller's list before it is deleted, or the list would keep a
    // dangling pointer. The note then goes back, so that the same press can count for the first
    // stack.
    controller().stacks.removeAll(other);
    delete other;
    stack->orderedNoteIDs.prepend(a.id);

    controller().memberPresses().memberStripPressed(a.id, *stack, 2);
    EXPECT_TRUE(stack->isCompressed);
}

TEST_F(MemberStripPressTest, ASecondClickRightAfterATapIsNoFreshTapAndCompressesNothing)
{
    pointerTo(bodyPoint(a.id));
    ASSERT_TRUE(controller().stackTitleTaps().isFreshStackTap());
    controller().memberPresses().memberStripPressed(a.id, *stack, 2);
    EXPECT_FALSE(stack->isCompressed);
}

TEST_F(MemberStripPressTest, FlightsOtherThanLiftsHoldThePressOff)
{
    // One flight and no lift holds the press off. Once that flight is also counted as a lift, 1 -
    // 1 leaves no other flight and the same press goes through.
    stack->inFlightAnimations = 1;
    controller().memberPresses().memberStripPressed(a.id, *stack, 2);
    EXPECT_FALSE(stack->isCompressed);

    stack->hover.memberLiftInFlight = 1;
    controller().memberPresses().memberStripPressed(a.id, *stack, 2);
    EXPECT_TRUE(stack->isCompressed);
}

TEST_F(MemberStripPressTest, TheAccessibilityPressDecompressesACompressedStack)
{
    controller().stackCompression().compressStack(*stack, false);
    ASSERT_TRUE(stack->isCompressed);

    // A random id is no member, so the press must leave the stack compressed; b is a member and
    // the same call opens it.
    controller().memberPresses().stripAccessibilityPress(QUuid::createUuid(), *stack);
    EXPECT_TRUE(stack->isCompressed);
    controller().memberPresses().stripAccessibilityPress(b.id, *stack);
    EXPECT_FALSE(stack->isCompressed);
}
