/*
 * Runs the welcome wizard through its real window controller and view, with mouse clicks, key
 * presses and a hand-driven scheduler. The controller shows the window, retries until it counts as
 * presented, and hands the edited choices to a confirm action that the fixture records. Tests find
 * click targets by tooltip among the hits the view reports, after grabbing the view once. Others
 * check the scaling to the screen, the window's mask during a page slide, and the fades on showing
 * and dismissing.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "settings/welcome/WelcomeCloseButtonPage.h"
#include "settings/welcome/WelcomePickerState.h"
#include "settings/welcome/WelcomePickerView.h"
#include "settings/welcome/WelcomePickerWindowController.h"

#include <QtCore/QRect>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Reduce Motion is a process-wide setting: each test starts with it on and leaves it off for
// whatever runs next. Tests that check an animation switch it off themselves, before making the
// controller.
class WelcomeWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override { AccessibilitySettings::setReduceMotion(true); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    std::unique_ptr<WelcomePickerWindowController> make(int startPage = 0)
    {
        WelcomePickerActions actions;
        // The action writes into the fixture through this, so the controller must not outlive the
        // test body.
        actions.confirm = [this](const WelcomeSetupChoices &choices, bool skip) {
            confirmed = {choices, skip};
        };
        return std::make_unique<WelcomePickerWindowController>(scheduler, WelcomeSetupChoices{},
                                                               std::move(actions), startPage, true);
    }

    // Clicks the middle of the clickable place whose tooltip (or first one in `rect`) matches.
    static void clickHit(WelcomePickerView &view, const QRectF &rect)
    {
        // Hit rectangles are in the wizard's unscaled units; multiplying by the view's scale gives
        // widget pixels.
        const QPoint at = (rect.center() * view.scale()).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
    }

    // Returns the first hit with this exact tooltip, or nothing, so callers assert on it before
    // clicking.
    static std::optional<QRectF> hitWithTooltip(const WelcomePickerView &view, const QString &tip)
    {
        for (const WelcomeHit &hit : view.hits()) {
            if (hit.tooltip == tip)
                return hit.rect;
        }
        return std::nullopt;
    }

    ManualScheduler scheduler;
    // Stays empty until the confirm action runs; the bool is true when the tour was skipped.
    std::optional<std::pair<WelcomeSetupChoices, bool>> confirmed;
};

} // namespace

TEST_F(WelcomeWindowFixture, TheWizardShrinksToTheVisibleFrameAndNeverGrows)
{
    struct Case
    {
        QSize frame;
        double scale;
    };
    // The scale is the smallest of 1, width / 720 and height / 864. At 1440 x 900 both ratios
    // exceed 1, so it stays 1; at 1280 x 775 the height decides, and at 600 x 2000 the width.
    for (const Case &c : {Case{{1440, 900}, 1.0}, Case{{1280, 775}, 775.0 / 864},
                          Case{{600, 2000}, 600.0 / 720}}) {
        EXPECT_NEAR(WelcomePickerWindowController::fittingScale(c.frame.width(), c.frame.height()),
                    c.scale, 1e-9);
    }
    auto controller = make();
    controller->fitToVisibleFrame(QRect(0, 0, 1280, 775));
    EXPECT_NEAR(controller->view()->scale(), 0.897, 0.001);
    // 720 * 775 / 864 is 645.8, rounded to 646.
    EXPECT_EQ(controller->window()->size(), QSize(646, 775));
}

TEST_F(WelcomeWindowFixture, PresentationRetriesUntilTheWindowIsOnScreen)
{
    auto controller = make();
    int refusals = 3;
    // The count is compared before it drops, so 3, 2 and 1 refuse and 0 accepts: the check made by
    // show fails, and so do two retries. The third retry, 0.36 s in, succeeds.
    controller->isPresented = [&refusals] { return refusals-- <= 0; };
    controller->show();
    EXPECT_FALSE(controller->hasOrderedOnScreen());
    scheduler.advanceSeconds(0.12 * 3);
    EXPECT_TRUE(controller->hasOrderedOnScreen());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(WelcomeWindowFixture, PresentationGivesUpAfterTheLastRetryAndAShowStartsAnew)
{
    auto controller = make();
    int attempts = 0;
    controller->isPresented = [&attempts] {
        ++attempts;
        return false;
    };
    controller->show();
    // By 0.5 s the first series has checked five times: at once, then at 0.12, 0.24, 0.36 and 0.48
    // s.
    scheduler.advanceSeconds(0.5);
    // A second show replaces the first series: only its own attempts run from here.
    controller->show();
    scheduler.advanceSeconds(10);
    // The second series makes its full 13 checks, one at once and 12 retries. Had the first kept
    // running alongside it, the total would be higher.
    EXPECT_EQ(attempts, 5 + 13);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_FALSE(controller->hasOrderedOnScreen());
}

TEST_F(WelcomeWindowFixture, SkipConfirmsWithTheChoicesAndDismisses)
{
    auto controller = make();
    controller->isPresented = [] { return true; };
    controller->show();
    WelcomePickerView &view = *controller->view();
    // Grabbing renders the view offscreen, so it has been painted before its hits are read.
    view.grab();
    const std::optional<QRectF> skip = hitWithTooltip(view, u"Skip onboarding"_qs);
    ASSERT_TRUE(skip);
    clickHit(view, *skip);
    ASSERT_TRUE(confirmed);
    EXPECT_TRUE(confirmed->second);
    // With Reduce Motion on, the window is gone at once, with no fade to wait for.
    EXPECT_FALSE(controller->window()->isVisible());
}

TEST_F(WelcomeWindowFixture, StartTourOnTheLastPageHandsOverTheEditedChoices)
{
    auto controller = make(2);
    controller->isPresented = [] { return true; };
    controller->show();
    WelcomePickerView &view = *controller->view();
    view.grab();
    const std::optional<QRectF> heart = hitWithTooltip(view, u"Heart"_qs);
    ASSERT_TRUE(heart);
    clickHit(view, *heart);
    // Return on the last page confirms instead of advancing, so the Heart picked just before must
    // already be in the choices.
    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(confirmed);
    EXPECT_FALSE(confirmed->second);
    EXPECT_EQ(confirmed->first.closeButtonStyle, CloseButtonXStyle::Heart);
}

TEST_F(WelcomeWindowFixture, TheSampleNotesTitleCornersStayClickable)
{
    auto controller = make(2);
    controller->isPresented = [] { return true; };
    controller->show();
    controller->view()->grab();
    const std::optional<QRectF> close = hitWithTooltip(*controller->view(), u"Close Note"_qs);
    ASSERT_TRUE(close);
    // The close glyph sits in the left corner of the sample's title bar by default.
    const QPointF noteTopLeft(close->left() - 14, close->center().y() - 23);
    const WelcomeCloseButtonPage *page = controller->view()->findChild<WelcomeCloseButtonPage *>();
    ASSERT_TRUE(page);
    struct Case
    {
        // Measured from the sample note's top left corner.
        QPointF local;
        bool caught;
    };
    // The two points in the title bar's left and right corners must not start a drag, or the
    // buttons there could not be clicked. The middle of the bar and a point below its left corner
    // do start one.
    for (const Case &c : {Case{{20, 30}, false}, Case{{320, 10}, false}, Case{{150, 30}, true},
                          Case{{20, 50}, true}}) {
        EXPECT_EQ(page->catchesDrag(noteTopLeft + c.local), c.caught)
            << c.local.x() << "," << c.local.y();
    }
}

TEST_F(WelcomeWindowFixture, TheWindowsOutlineFollowsTheCardThroughASlide)
{
    AccessibilitySettings::setReduceMotion(false);
    auto controller = make();
    controller->isPresented = [] { return true; };
    controller->show();
    // A frame of exactly 720 x 864 keeps the scale at 1, so the mask can be compared in unscaled
    // units.
    controller->fitToVisibleFrame(QRect(0, 0, 720, 864));
    QWidget &window = *controller->window();
    WelcomePickerView &view = *controller->view();
    // Offscreen windows blend like composited ones: the outline is the card's frame.
    EXPECT_EQ(window.mask().boundingRect(), QRect(0, (864 - 586) / 2, 720, 586));
    QTest::keyClick(&view, Qt::Key_Return);
    // The page changes 0.1 s after the key; another 0.11 s lands inside the slide, while the card
    // grows from 586 to 864 high.
    scheduler.advanceSeconds(0.1 + 0.11);
    const int midway = window.mask().boundingRect().height();
    EXPECT_GT(midway, 600);
    EXPECT_LT(midway, 850);
    EXPECT_NEAR(midway, view.cardFrame().height(), 40) << "refreshed a frame at a time";
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 720, 864));

    // A starved event loop starts the slide late: the outline still ends with the card.
    QTest::keyClick(&view, Qt::Key_Return);
    // Moves the clock without running what falls due, so the page change due at 0.1 s runs only at
    // 0.2 s.
    scheduler.manualClock().advance(Clock::seconds(0.2));
    scheduler.runDue();
    scheduler.advanceSeconds(1);
    // The card's top falls on a half pixel, 107.5; toAlignedRect rounds outward, giving a mask
    // from 107 to 757.
    EXPECT_EQ(window.mask().boundingRect(), QRectF(0, (864 - 649) / 2.0, 720, 649).toAlignedRect());
}

TEST_F(WelcomeWindowFixture, TheWindowFadesInOnScreenAndOutAfterTheConfirmation)
{
    AccessibilitySettings::setReduceMotion(false);
    auto controller = make();
    controller->isPresented = [] { return true; };
    bool dismissed = false;
    QObject::connect(controller.get(), &WelcomePickerWindowController::dismissed,
                     [&dismissed] { dismissed = true; });
    QWidget &window = *controller->window();
    controller->show();
    // The window is shown fully transparent and is opaque by 0.375 s.
    EXPECT_EQ(window.windowOpacity(), 0);
    scheduler.advanceSeconds(0.175);
    EXPECT_GT(window.windowOpacity(), 0.5);
    EXPECT_LT(window.windowOpacity(), 1);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(window.windowOpacity(), 1);

    controller->state().skipWelcome();
    // The fade out is still running at 0.09 s and over by 0.21 s. The dismissed signal and the
    // hiding wait for its end.
    scheduler.advanceSeconds(0.09);
    EXPECT_TRUE(window.isVisible()) << "the window stays while it fades out";
    EXPECT_LT(window.windowOpacity(), 1);
    EXPECT_FALSE(dismissed);
    scheduler.advanceSeconds(0.12);
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(window.isVisible());
}
