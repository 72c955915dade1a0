/*
 * Exercises the page stepper, the round action button and the capsule button style by sending
 * mouse events to live widgets and by painting into an image. The round button's press and hover
 * easing runs on the fixture's manual scheduler, so a test chooses the exact moment at which it
 * reads an animation. The stepper is given no scheduler, and its auto-repeat is awaited by pumping
 * events instead. Reduced motion and dark mode are settings shared by the whole test program, so
 * the fixture pins both before a test and puts them back afterwards.
 */
#include "TestSupport.h"
#include "library/fullpicture/bar/FanButtonFeedback.h"
#include "library/fullpicture/bar/FanCapsuleButtonStyle.h"
#include "library/fullpicture/bar/FanCircleActionButton.h"
#include "library/fullpicture/bar/FanPlainGlyphButton.h"
#include "library/fullpicture/bar/FullPicturePageControls.h"
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/OverviewChromeColors.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FanBarButtonsTest : public ::testing::Test
{
protected:
    // Both settings have to be read before they are overwritten, because TearDown restores exactly
    // what was read here.
    void SetUp() override
    {
        m_reduceMotion = AccessibilitySettings::reduceMotion();
        m_dark = appIsInDarkMode();
        AccessibilitySettings::setReduceMotion(false);
        setAppIsInDarkMode(false);
    }
    void TearDown() override
    {
        AccessibilitySettings::setReduceMotion(m_reduceMotion);
        setAppIsInDarkMode(m_dark);
    }

    // As a fixture member it outlives the buttons that are built inside a test body and handed a
    // reference to it.
    ManualScheduler scheduler;

private:
    bool m_reduceMotion = false;
    bool m_dark = false;
};

// QRect works in whole pixels, so the centre rounds down: a 29 by 29 button gives (14, 14).
QPoint barButtonCentre(const QWidget &widget)
{
    return widget.rect().center();
}

} // namespace

TEST_F(FanBarButtonsTest, TheChevronsFollowThePageAndReadTheirPurpose)
{
    // Page indices start at zero while the label counts from one, so index 4 of 5 is the last
    // page: it reads "5 of 5" and leaves only the way back open.
    FullPicturePageControls controls(true);
    // The label's wording for every page is the paging model's; the widget shows it.
    controls.setPage(4, 5);
    EXPECT_TRUE(controls.previousButton()->isEnabled());
    EXPECT_FALSE(controls.nextButton()->isEnabled());
    EXPECT_EQ(controls.labelText(), u"5 of 5"_s);
    // With no pages at all there is nothing to step back to, so the chevron takes the disabled
    // colour.
    controls.setPage(0, 0);
    EXPECT_EQ(controls.previousButton()->glyphColor(),
              OverviewChromeColors::barControlDisabledForeground.resolved());
    // The first of five pages has a successor, so the next chevron must return to its normal
    // colour after the empty state above.
    controls.setPage(0, 5);
    EXPECT_EQ(controls.nextButton()->glyphColor(),
              OverviewChromeColors::barControlForeground.resolved());

    EXPECT_EQ(controls.previousButton()->glyph(), u"chevron.left"_s);
    EXPECT_EQ(controls.previousButton()->accessibleName(), u"Previous"_s);
    EXPECT_EQ(controls.previousButton()->accessibleDescription(), u"Moves to the previous item"_s);
    EXPECT_EQ(controls.nextButton()->glyph(), u"chevron.right"_s);
    EXPECT_EQ(controls.nextButton()->accessibleName(), u"Next"_s);
    EXPECT_EQ(controls.nextButton()->accessibleDescription(), u"Moves to the next item"_s);
}

TEST_F(FanBarButtonsTest, AHeldChevronRepeatsAndADisabledOneCallsNothing)
{
    FullPicturePageControls controls(true);
    int previous = 0;
    int next = 0;
    // The callbacks only count and do not call setPage, so the counters show directly how often
    // each chevron fired.
    controls.onPrev = [&] {
        ++previous;
    };
    controls.onNext = [&] {
        ++next;
    };
    controls.setPage(0, 5);
    controls.show();

    FanPlainGlyphButton *back = controls.previousButton();
    // Page 0 has no predecessor, so this click lands on a disabled button and must not reach
    // onPrev.
    QTest::mouseClick(back, Qt::LeftButton, {}, barButtonCentre(*back));
    EXPECT_EQ(previous, 0);

    FanPlainGlyphButton *forward = controls.nextButton();
    EXPECT_TRUE(forward->autoRepeat());
    QTest::mouseClick(forward, Qt::LeftButton, {}, barButtonCentre(*forward));
    EXPECT_EQ(next, 1);
    QTest::mousePress(forward, Qt::LeftButton, {}, barButtonCentre(*forward));
    // The click above left the count at 1 and this press is still held, so reaching 3 takes two
    // more calls without a release, which only auto-repeat can deliver. The bound is "at least"
    // because further repeats may arrive before the wait ends.
    EXPECT_TRUE(processEventsUntil([&] { return next >= 3; }));
    QTest::mouseRelease(forward, Qt::LeftButton, {}, barButtonCentre(*forward));
    EXPECT_EQ(previous, 0);
}

TEST_F(FanBarButtonsTest, ACompactStepperIsAsWideAsItsContentAndARegularOneFills)
{
    FullPicturePageControls compact(true);
    compact.setPage(0, 5);
    // The label's least width is exactly half of the 123.48 total, leaving another 61.74 for
    // padding, chevrons and gaps. The widget's size is in whole pixels and rounds up, so 123.48
    // becomes 124 and the content is not cut.
    EXPECT_EQ(compact.metrics().labelMinimumWidth, 61.74);
    // Padding, two chevrons, two gaps and the label at its least width: 123.48.
    EXPECT_EQ(compact.size(), QSize(124, 31));
    // A label longer than its least width widens the stepper.
    compact.setPage(0, 123456789);
    EXPECT_GT(compact.width(), 124);

    FullPicturePageControls regular(false);
    regular.setPage(2, 5);
    // A regular stepper keeps the width it is given and pins its chevrons 6 pixels in from either
    // end, rather than shrinking to its content.
    regular.resize(400, 40);
    regular.show();
    EXPECT_EQ(regular.width(), 400);
    EXPECT_EQ(regular.previousButton()->x(), 6);
    // QRect::right() is the last pixel inside the rectangle, one less than the edge, hence the +
    // 1. The edge is at 394, so the 30 pixel chevron starts at 364.
    EXPECT_EQ(regular.nextButton()->geometry().right() + 1, 400 - 6);
    EXPECT_EQ(regular.nextButton()->size(), QSize(30, 30));
}

TEST_F(FanBarButtonsTest, TheRoundButtonActsOnClicksInsideItsCircleOnly)
{
    int calls = 0;
    FanCircleActionButton button(
        u"ellipsis"_s, u"More Options"_s, [&] { ++calls; }, 13, scheduler);
    button.show();
    EXPECT_EQ(button.size(), QSize(29, 29));
    EXPECT_EQ(button.accessibleName(), u"More Options"_s);

    QTest::mouseClick(&button, Qt::LeftButton, {}, barButtonCentre(button));
    EXPECT_EQ(calls, 1);
    // The square's corner lies outside the circle.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 1));
    // The circle's centre is near (14.5, 14.5) with a radius of about 14.5, while (1, 1) is about
    // 19 away from it, so the count stays at 1.
    EXPECT_EQ(calls, 1);
}

TEST_F(FanBarButtonsTest, APressEasesInOverATenthOfASecondOrAtOnceUnderReduceMotion)
{
    // The action is empty, so the complete click at the end of this test also needs the button to
    // cope with having nothing to call.
    FanCircleActionButton button(u"ellipsis"_s, u"More Options"_s, {}, 13, scheduler);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, barButtonCentre(button));
    EXPECT_TRUE(button.feedback().isPressed());
    // The pressed flag flips with the event, but the amount is still 0 because the scheduler has
    // not moved yet.
    EXPECT_EQ(button.feedback().pressedAmount(), 0);
    // At 0.06 of 0.1 seconds the easing is past halfway but unfinished. The next step brings the
    // total to 0.16, beyond the end, where the amount must be exactly 1.
    scheduler.advanceSeconds(0.06);
    EXPECT_GT(button.feedback().pressedAmount(), 0.5);
    EXPECT_LT(button.feedback().pressedAmount(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(button.feedback().pressedAmount(), 1);

    // Dragged off, the press lets go.
    QTest::mouseMove(&button, QPoint(60, 60));
    // The point (60, 60) is well outside the 29 pixel square. The flag drops on the move itself,
    // before the mouse button is released.
    EXPECT_FALSE(button.feedback().isPressed());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(button.feedback().pressedAmount(), 0);

    // From here the scheduler is not advanced, so the amount can reach 1 and return to 0 only by
    // jumping.
    AccessibilitySettings::setReduceMotion(true);
    QTest::mousePress(&button, Qt::LeftButton, {}, barButtonCentre(button));
    EXPECT_EQ(button.feedback().pressedAmount(), 1);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, barButtonCentre(button));
    EXPECT_EQ(button.feedback().pressedAmount(), 0);
}

TEST_F(FanBarButtonsTest, TheRoundButtonFollowsThePointerAndTheCapsuleDoesNot)
{
    FanButtonFeedback feedback(
        scheduler, [] {}, nullptr);
    feedback.setHovering(true);
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(feedback.hoverAmount(), 1);

    FanCircleActionButton button(u"ellipsis"_s, u"More Options"_s, {}, 13, scheduler);
    button.show();
    // Enter and leave are sent straight to the button, so the outcome does not depend on where the
    // real pointer is.
    QEnterEvent enter(QPointF(14, 14), QPointF(14, 14), QPointF(14, 14));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.feedback().isHovering());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.feedback().isHovering());

    const FanCapsuleButtonStyle capsule(120, 30.87);
    EXPECT_FALSE(capsule.rules().followsHover);
    EXPECT_EQ(capsule.size(), QSizeF(120, 30.87));
    // Rounded ends: the corner of its frame takes no click.
    EXPECT_FALSE(capsule.hitShape(QRectF(0, 0, 120, 30.87)).contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(capsule.hitShape(QRectF(0, 0, 120, 30.87)).contains(QPointF(60, 15)));
}

TEST_F(FanBarButtonsTest, ThePressedCapsuleShrinksAboutItsCentreAndDarkensItsLabel)
{
    const FanCapsuleButtonStyle capsule(100, 30);
    QRectF labelBox;
    // Starts at a value the expected result cannot match, so a label callback that is not called
    // fails the test.
    double labelBrightness = 1;
    QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    capsule.paint(painter, QRectF(0, 0, 100, 30), 1, 0,
                  [&](QPainter &labelPainter, const FanButtonStyle::Label &label) {
                      // The label's box is given in the painter's own coordinates. Mapping it
                      // through the current transform yields image coordinates, which is where the
                      // shrinking shows.
                      labelBox = labelPainter.transform().mapRect(label.box);
                      labelBrightness = label.brightness;
                  });
    painter.end();
    EXPECT_DOUBLE_EQ(labelBrightness, -0.05);
    // Fully pressed, the capsule scales to 0.94, so a width of 100 becomes 94. The centre stays at
    // (50, 15), so the scaling is about the middle and not the top left corner.
    EXPECT_NEAR(labelBox.width(), 94, 1e-9);
    EXPECT_NEAR(labelBox.center().x(), 50, 1e-9);
    EXPECT_NEAR(labelBox.center().y(), 15, 1e-9);
}
