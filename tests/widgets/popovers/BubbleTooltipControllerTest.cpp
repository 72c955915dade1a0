/*
 * Drives a bubble tooltip controller on a manual clock: the tests show a tip for a small window,
 * move the real pointer, advance the scheduler and read back the owner, visibility, opacity and
 * wipe. The owner is cleared as soon as hiding starts while the panel stays up until its fade
 * ends, so the two are checked separately. A shown tip depends on where the pointer is, so the
 * pointer has to be placed before time is advanced.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A desktop bubble: a small frameless window whose disc is its inset circle.
class TooltipTestBubble final : public QWidget, public BubbleTipPressTarget
{
public:
    explicit TooltipTestBubble(QPoint position)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setGeometry(QRect(position, QSize(60, 60)));
        show();
    }

    // In window coordinates the disc runs from 5 to 55 on both axes, so tips are measured from x
    // 55 on its right and x 5 on its left, and its centre is (30, 30).
    static QRectF disc() { return {5, 5, 50, 50}; }
    QPoint discCentre() const { return mapToGlobal(QPoint(30, 30)); }
    void bubbleTipPressed() override { ++presses; }

    int presses = 0;
};

struct BubbleTooltipFixture : ::testing::Test
{
    void SetUp() override
    {
        // The setting is shared by the whole process, so it is reset before and after each test;
        // otherwise the test that turns it on would change the animations of later ones.
        AccessibilitySettings::setReduceMotion(false);
        QCursor::setPos(leftBubble->discCentre());
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Hides first, so that the show begins a new tip. That hide also drops an action set earlier,
    // so a test that needs one has to call show itself.
    void showFor(TooltipTestBubble &bubble, const QString &text = "Groceries")
    {
        controller.hide();
        controller.show(text, &bubble, TooltipTestBubble::disc(), Qt::darkBlue, Qt::white);
    }
    BubbleTipPanel &panel() { return *controller.panel(); }
    // The controller may have no panel yet, so the pointer is tested before panel() dereferences
    // it.
    bool shown() { return controller.panel() && panel().isVisible(); }

    ManualScheduler scheduler;
    // Declared after the scheduler it is built on and before the bubbles, so on destruction the
    // bubbles go first, then the controller, then the scheduler.
    BubbleTooltipController controller{scheduler};
    std::unique_ptr<TooltipTestBubble> leftBubble =
        std::make_unique<TooltipTestBubble>(QPoint(20, 200));
    std::unique_ptr<TooltipTestBubble> rightBubble =
        std::make_unique<TooltipTestBubble>(QPoint(700, 200));
};

} // namespace

TEST(BubbleTooltipPlacementTest, StandsOnTheSideFacingTheCentreAndKeepsClearOfTheEdges)
{
    const Rect visible{0, 40, 800, 560};
    const Size size{80, 20};
    struct Case
    {
        Rect disc;
        std::optional<bool> side;
        Point expected;
    };
    // The gap to the disc is 8 and the margin to the edges 4. To the right, x is 100 + 50 + 8 =
    // 158 and y is 300 + 25 - 10 = 315; to the left, x is 700 - 8 - 80 = 612. Among the clamped
    // cases, 60 - 8 - 80 = -28 becomes 4, 760 + 50 + 8 = 818 becomes 800 - 4 - 80 = 716, y 605
    // becomes 600 - 4 - 20 = 576 and y 25 becomes 40 + 4 = 44.
    const Case cases[] = {
        {{100, 300, 50, 50}, std::nullopt, {158, 315}}, // left half: to its right
        {{700, 300, 50, 50}, std::nullopt, {612, 315}}, // right half: to its left
        {{60, 300, 50, 50}, false, {4, 315}},           // kept side, clamped left
        {{760, 300, 50, 50}, true, {716, 315}},         // clamped right
        {{100, 590, 50, 50}, std::nullopt, {158, 576}}, // clamped at the top
        {{100, 10, 50, 50}, std::nullopt, {158, 44}},   // and at the bottom
    };
    for (const Case &c : cases) {
        // A given side wins over the computed one: the disc at x 60 lies in the left half, yet its
        // tip stays on the left and is clamped there.
        const bool right =
            c.side.value_or(BubbleTooltipController::standsRightOfBubble(c.disc, visible));
        EXPECT_EQ(BubbleTooltipController::placedFrame(c.disc, size, visible, right),
                  (Rect{c.expected, size}))
            << c.disc.minX() << "," << c.disc.minY();
    }
}

TEST_F(BubbleTooltipFixture, ShowsBesideTheBubbleWipingInFromTheBubbleSide)
{
    showFor(*leftBubble);
    ASSERT_TRUE(shown());
    EXPECT_EQ(controller.owner(), leftBubble.get());
    EXPECT_EQ(panel().x(), leftBubble->mapToGlobal(QPoint(55, 0)).x() + 8);
    EXPECT_NEAR(panel().geometry().center().y(), leftBubble->discCentre().y(), 1);
    // An offset of minus the full width hides the whole tip towards the bubble on its left; it
    // runs up to 0 as the tip is revealed. No value at all means that there is no mask.
    EXPECT_EQ(panel().wipeOffset(), -panel().width()) << "the reveal starts at the bubble";
    EXPECT_EQ(controller.panelAlpha(), 0);
    scheduler.advanceSeconds(0.24);
    EXPECT_EQ(controller.panelAlpha(), 1);
    EXPECT_EQ(panel().wipeOffset(), 0);
    // Brings the total to 0.27 s, just past the moment when the mask is removed.
    scheduler.advanceSeconds(0.03);
    EXPECT_EQ(panel().wipeOffset(), std::nullopt) << "the mask goes after 0.26 s";

    QCursor::setPos(rightBubble->discCentre());
    showFor(*rightBubble);
    // right() + 1 is the outer edge of the panel, because QRect::right() names the last pixel
    // inside. The edge must lie 8 left of the disc, at 700 + 5 - 8 = 697.
    EXPECT_EQ(panel().geometry().right() + 1, rightBubble->mapToGlobal(QPoint(5, 0)).x() - 8);
    // The sign flips on this side, since the tip now comes out of a bubble on its right.
    EXPECT_EQ(panel().wipeOffset(), panel().width());
}

TEST_F(BubbleTooltipFixture, ReduceMotionFadesInWithoutTheWipe)
{
    AccessibilitySettings::setReduceMotion(true);
    showFor(*leftBubble);
    // With reduced motion there is no mask even at the start; only the opacity changes.
    EXPECT_EQ(panel().wipeOffset(), std::nullopt);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(controller.panelAlpha(), 1);
}

TEST_F(BubbleTooltipFixture, StaysWhileThePointerIsOnTheBubbleOrNearTheTooltipAndHidesOtherwise)
{
    showFor(*leftBubble);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(controller.owner(), leftBubble.get());

    // Just beyond the tooltip's right edge, inside its 14-point allowance.
    const QRect tip = panel().geometry();
    // Off the bubble and 11 points past the tip's outer edge, so only the allowance around the tip
    // can keep it up.
    QCursor::setPos(QPoint(tip.right() + 12, tip.center().y()));
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(controller.owner(), leftBubble.get());
    controller.hideUnlessHovered(leftBubble.get());
    EXPECT_EQ(controller.owner(), leftBubble.get()) << "hovering the tooltip keeps it";

    QCursor::setPos(QPoint(400, 500));
    // Long enough for the controller to notice that the pointer has left, but too short for the
    // fade-out to finish, so the owner is gone while the panel is still visible.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(controller.owner(), nullptr);
    EXPECT_TRUE(shown()) << "fading out";
    scheduler.advanceSeconds(0.15);
    EXPECT_FALSE(shown());
}

TEST_F(BubbleTooltipFixture, HidesWhenTheBubbleWindowGoesAwayOrTurnsTransparent)
{
    for (const bool hideWindow : {true, false}) {
        showFor(*leftBubble);
        scheduler.advanceSeconds(0.3);
        if (hideWindow)
            leftBubble->hide();
        else
            leftBubble->setWindowOpacity(0);
        // The pointer is still where the bubble stands, so it is the state of the window alone
        // that ends the tip.
        scheduler.advanceSeconds(0.1);
        EXPECT_EQ(controller.owner(), nullptr) << hideWindow;
        // Both properties are restored in either pass, because the second pass needs a visible
        // bubble to show its tip for.
        leftBubble->show();
        leftBubble->setWindowOpacity(1);
    }
}

TEST_F(BubbleTooltipFixture, ShowingForAnotherBubbleDuringTheFadeOutKeepsThePanel)
{
    showFor(*leftBubble);
    scheduler.advanceSeconds(0.3);
    controller.hide();
    scheduler.advanceSeconds(0.05);
    ASSERT_TRUE(shown());
    QCursor::setPos(rightBubble->discCentre());
    showFor(*rightBubble, "Work");
    // Long enough for the interrupted fade-out to have ended, so a leftover completion that hid
    // the panel would show up here.
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(controller.owner(), rightBubble.get());
    EXPECT_EQ(controller.panelAlpha(), 1);
    EXPECT_EQ(panel().text(), "Work");
}

TEST_F(BubbleTooltipFixture, ADraggedBubbleGetsItsTooltipBackOnlyWhenReleasedOverIt)
{
    showFor(*leftBubble);
    scheduler.advanceSeconds(0.3);
    controller.beginDragSuppression(rightBubble.get());
    EXPECT_FALSE(controller.isDragSuppressed()) << "not the owner";

    controller.beginDragSuppression(leftBubble.get());
    scheduler.advanceSeconds(0.12); // 0.11 s, rounded up to the frame
    EXPECT_EQ(controller.panelAlpha(), 0);
    EXPECT_TRUE(shown()) << "faded, still up";

    leftBubble->move(200, 300);
    QCursor::setPos(leftBubble->discCentre());
    // The tip does not come back at once: it is still suppressed 0.30 s later and free by 0.33 s.
    // Where the pointer is then decides between a return at the bubble's new place and a hide, as
    // the release away from the bubble below shows.
    controller.endDragSuppression(leftBubble.get());
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(controller.isDragSuppressed());
    scheduler.advanceSeconds(0.03);
    EXPECT_FALSE(controller.isDragSuppressed());
    EXPECT_EQ(panel().x(), leftBubble->mapToGlobal(QPoint(55, 0)).x() + 8) << "at the new place";
    scheduler.advanceSeconds(0.17);
    EXPECT_EQ(controller.panelAlpha(), 1);

    controller.beginDragSuppression(leftBubble.get());
    QCursor::setPos(QPoint(600, 550));
    controller.endDragSuppression(leftBubble.get());
    scheduler.advanceSeconds(0.33);
    EXPECT_EQ(controller.owner(), nullptr);
}

TEST_F(BubbleTooltipFixture, UpdatingTheTextResizesOnlyForANewTextOfTheOwner)
{
    showFor(*leftBubble, "Milk");
    // Stops while the wipe is still running, so an update that should change nothing would give
    // itself away by disturbing the wipe.
    scheduler.advanceSeconds(0.1);
    const QRect before = panel().geometry();
    const std::optional<double> wipe = panel().wipeOffset();
    ASSERT_TRUE(wipe.has_value());

    controller.updateText(leftBubble.get(), "Milk");
    controller.updateText(rightBubble.get(), "Not mine");
    EXPECT_EQ(panel().geometry(), before);
    EXPECT_EQ(panel().wipeOffset(), wipe);
    EXPECT_EQ(panel().text(), "Milk");

    controller.updateText(leftBubble.get(), "Milk, eggs and a loaf of bread");
    EXPECT_GT(panel().width(), before.width());
    // On this side the tip's left edge is fixed by the bubble, so a longer text grows to the right
    // only.
    EXPECT_EQ(panel().x(), before.x()) << "still right of the bubble";
    EXPECT_EQ(panel().wipeOffset(), std::nullopt);
}

TEST_F(BubbleTooltipFixture, AClickPressesTheBubbleHidesAndThenRunsTheAction)
{
    // Hides, then sets the action and calls show directly, because showFor would hide in between
    // and throw the action away.
    controller.hide();
    int actions = 0;
    controller.setAction([&] {
        ++actions;
        EXPECT_EQ(controller.owner(), nullptr) << "hidden before the action";
    });
    controller.show("Groceries", leftBubble.get(), TooltipTestBubble::disc(), Qt::darkBlue,
                    Qt::white);
    scheduler.advanceSeconds(0.3);

    controller.animatePress(leftBubble.get(), true);
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(panel().pressScale(), 0.94);
    controller.animatePress(leftBubble.get(), false);
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(panel().pressScale(), 1);

    // The click lands on the tip, not on the bubble's window; the bubble hears of it through
    // bubbleTipPressed.
    QTest::mouseClick(&panel(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(leftBubble->presses, 1);
    EXPECT_EQ(actions, 1);
    // No time has passed since the first click, so the panel is still fading and can take a second
    // one.
    QTest::mouseClick(&panel(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(actions, 1) << "the action went with the hide";
}
