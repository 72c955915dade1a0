/*
 * Checks the chrome laid over a note during custom sorting: where its Done button stands, what it
 * paints over the note, and how the button answers to presses, hovering, disabling and Reduce
 * Motion. Tests fill in a chrome description, hand it to setChrome, and read the result from
 * accessors or a rendered image. Changing that description or the reduceMotion flag is how a test
 * moves between cases. Animations are pushed to their end instead of being waited for.
 */
#include "model/appearance/AccentColor.h"
#include "model/appearance/ColorMath.h"
#include "widgets/stacksort/StackCustomSortChromeView.h"
#include "widgets/stacksort/StackCustomSortDoneButton.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QHoverEvent>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using State = StackCustomSortNoteState;

// The chrome over a 300 x 400 note whose title band is 46.75 high, painted to an image and
// pressed with real mouse events under the offscreen platform.
class StackCustomSortChromeViewTest : public ::testing::Test
{
protected:
    QWidget note;
    // The note is the view's parent and deletes it, so this raw pointer needs no cleanup.
    StackCustomSortChromeView *view = new StackCustomSortChromeView(&note);
    bool reduceMotion = false;
    int dones = 0;

    void SetUp() override
    {
        note.resize(300, 400);
        view->resize(300, 400);
        // Hooked up by reference to the field, so a test can switch Reduce Motion in the middle.
        view->reduceMotion = [this] { return reduceMotion; };
        view->onDone = [this] { ++dones; };
        // A child reports itself visible only if its parent is shown, so the visibility checks
        // depend on this.
        note.show();
    }

    // A fresh copy on each call, with everything on but the state, so a test changes just the
    // field it is about.
    static StackCustomSortChrome chrome(State state)
    {
        StackCustomSortChrome chrome;
        chrome.state = state;
        chrome.textHex = QStringLiteral("202020");
        chrome.paperHex = QStringLiteral("FFF59D");
        // Written with a leading # while the other colours have none; both forms have to be
        // understood.
        chrome.donePaperHex = QStringLiteral("#FFF59D");
        chrome.doneAccentHex = QStringLiteral("1E90FF");
        chrome.showsDone = true;
        return chrome;
    }

    QImage paint() const
    {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Leaves out the window background, which would otherwise fill the uncovered title band
        // and corners and hide what the view itself painted.
        view->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

    StackCustomSortDoneButton &done() const { return *view->doneButton(); }
    void landPress() const
    {
        for (QVariantAnimation *animation : done().findChildren<QVariantAnimation *>()) {
            // Skips idle animations: setting the time of a stopped one would still write its end
            // value.
            if (animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->duration());
        }
    }
    // The capsule is given in the view's coordinates and the button's widget is larger than it, so
    // the widget's position is taken off to get the local point QTest wants.
    QPoint doneCentre() const { return done().capsuleFrame().center().toPoint() - done().pos(); }
};

// (width, height, band) → the button's frame, as its bottom's height above the note's bottom.
TEST(StackCustomSortDoneButtonFrameTest, SizesAndStandsBelowTheBand)
{
    struct Case
    {
        double width, height, band;
        double buttonWidth, buttonHeight, bottomAboveNoteBottom;
    };
    // The widths fit the note's width less 40, kept between 0 and 124: 30 gives 0 rather than -10,
    // 164 gives just 124, and 300 gives no more. The bottom stands 135 up where there is room,
    // otherwise as high as the free space goes.
    const QList<Case> cases{
        {40, 400, 46.75, 0, 38, 0},
        {30, 400, 46.75, 0, 38, 0},
        {164, 400, 46.75, 124, 38, 0},
        {300, 400, 46.75, 124, 38, 0},
        // Area 200 under the band, free 162: 135 above the area's bottom.
        {300, 250, 50, 124, 38, 135},
        // Area 100, free 62: its top meets the band.
        {300, 150, 50, 124, 38, 62},
        // Area 20: the button shrinks to it.
        {300, 70, 50, 124, 20, 0},
        // No taller than the band: nothing below it, and a negative band counts as none.
        {300, 46, 46.75, 124, 0, 0},
        {300, 100, -5, 124, 38, 62},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " band " << c.band);
        const QRectF frame =
            StackCustomSortChromeView::doneButtonFrame(QSizeF(c.width, c.height), c.band);
        EXPECT_DOUBLE_EQ(frame.width(), c.buttonWidth);
        EXPECT_DOUBLE_EQ(frame.height(), c.buttonHeight);
        EXPECT_DOUBLE_EQ(frame.center().x(), c.width / 2);
        // The rows 400 high check only size and centring; their last column is a filler and is not
        // compared.
        if (c.height == 400)
            continue;
        EXPECT_DOUBLE_EQ(c.height - frame.bottom(), c.bottomAboveNoteBottom);
    }
    // 150 less the 62 below and the 38 of the button itself leaves a top of 50, right at the band.
    const QRectF touching = StackCustomSortChromeView::doneButtonFrame(QSizeF(300, 150), 50);
    EXPECT_DOUBLE_EQ(touching.top(), 50);
}

TEST_F(StackCustomSortChromeViewTest, InactiveItShowsNothing)
{
    view->setChrome(chrome(State::Inactive));
    EXPECT_FALSE(view->isVisible());
    view->setChrome(chrome(State::Available));
    EXPECT_TRUE(view->isVisible());
    view->setChrome(chrome(State::Inactive));
    EXPECT_FALSE(view->isVisible());
}

TEST_F(StackCustomSortChromeViewTest, CoversAllButTheTitleBandWithinTheCorners)
{
    StackCustomSortChrome look = chrome(State::Available);
    // Without the button, the samples below see nothing but the paper.
    look.showsDone = false;
    view->setChrome(look);
    const QImage image = paint();

    EXPECT_EQ(qAlpha(image.pixel(150, 30)), 0) << "the title band stays uncovered";
    EXPECT_EQ(image.pixelColor(150, 300).rgb(), QColor(0xFF, 0xF5, 0x9D).rgb());
    // The band ends at 46.75, so row 48 is close under its edge and already fully covered.
    EXPECT_EQ(image.pixelColor(150, 48).rgb(), QColor(0xFF, 0xF5, 0x9D).rgb());
    EXPECT_EQ(qAlpha(image.pixel(1, 398)), 0) << "the note's rounded corner";
    EXPECT_FALSE(done().isVisible());

    look.donePaperHex = QStringLiteral("not a colour");
    view->setChrome(look);
    // A colour that cannot be read falls back to mid grey, so the note is still covered.
    EXPECT_EQ(paint().pixelColor(150, 300).rgb(), QColor::fromRgbF(0.5, 0.5, 0.5).rgb());
}

TEST_F(StackCustomSortChromeViewTest, TheCircleStandsAwayFromTheBadges)
{
    StackCustomSortChrome look = chrome(State::Available);
    view->setChrome(look);
    EXPECT_EQ(view->circleFrame(), QRectF(13.5, 15.875, 17, 17));
    look.badgesOnLeft = true;
    view->setChrome(look);
    // Mirrored with the same 13.5 margin: the left edge is at 300 - 13.5 - 17 = 269.5, which puts
    // the centre at x 278, the pixel sampled below.
    EXPECT_EQ(view->circleFrame(), QRectF(300 - 13.5 - 17, 15.875, 17, 17));
    const QImage image = paint();
    EXPECT_GT(qAlpha(image.pixel(300 - 22, 24)), 0) << "its paper disc";
    EXPECT_EQ(qAlpha(image.pixel(22, 24)), 0);
}

TEST_F(StackCustomSortChromeViewTest, SelectingEasesTheCircleUnlessMotionIsReduced)
{
    view->setChrome(chrome(State::Selected));
    EXPECT_EQ(view->selectedness(), 1) << "a circle that only now appears shows its state";

    // The circle is already showing now, so this change eases instead of jumping.
    view->setChrome(chrome(State::Available));
    QVariantAnimation *ease = nullptr;
    for (QVariantAnimation *animation : view->findChildren<QVariantAnimation *>()) {
        if (animation->state() == QAbstractAnimation::Running)
            ease = animation;
    }
    // Stops the test here if nothing is easing, since the lines below use the pointer.
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->duration(), 120);
    ease->setCurrentTime(120);
    EXPECT_EQ(view->selectedness(), 0);

    reduceMotion = true;
    view->setChrome(chrome(State::Selected));
    EXPECT_EQ(view->selectedness(), 1);
}

TEST_F(StackCustomSortChromeViewTest, DoneRunsOnceAndNotWhileDisabled)
{
    view->setChrome(chrome(State::Available));
    ASSERT_TRUE(done().isVisible());
    // The capsule follows the same static rule that the table above checks, so painting and
    // pressing agree on the place.
    EXPECT_EQ(done().capsuleFrame(), StackCustomSortChromeView::doneButtonFrame(QSizeF(300, 400), 46.75));
    EXPECT_EQ(done().toolTip(), QStringLiteral("Done Reordering"));

    QTest::mouseClick(&done(), Qt::LeftButton, {}, doneCentre());
    EXPECT_EQ(dones, 1);
    // This point is inside the button's widget but outside its capsule, so the button has to test
    // the capsule itself.
    QTest::mouseClick(&done(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(dones, 1) << "the shadow beside the capsule takes no press";

    StackCustomSortChrome disabled = chrome(State::Available);
    disabled.isDoneEnabled = false;
    view->setChrome(disabled);
    QTest::mouseClick(&done(), Qt::LeftButton, {}, doneCentre());
    EXPECT_EQ(dones, 1);
    // A disabled button is dimmed further than a pressed one, which is at 0.88.
    EXPECT_DOUBLE_EQ(done().contentOpacity(), 0.62);
}

TEST_F(StackCustomSortChromeViewTest, PressingDimsAndShrinksOrUnderReduceMotionOnlyDims)
{
    view->setChrome(chrome(State::Available));
    QTest::mousePress(&done(), Qt::LeftButton, {}, doneCentre());
    // No time has been given to the animation yet, so the press cannot have reached its full
    // amount.
    EXPECT_LT(done().pressAmount(), 1) << "it eases over 0.09 s";
    landPress();
    EXPECT_DOUBLE_EQ(done().scale(), 0.975);
    EXPECT_DOUBLE_EQ(done().contentOpacity(), 0.88);
    QTest::mouseRelease(&done(), Qt::LeftButton, {}, doneCentre());
    // Letting go eases back too, and has to be landed before the scale is read.
    landPress();
    EXPECT_DOUBLE_EQ(done().scale(), 1);

    reduceMotion = true;
    QTest::mousePress(&done(), Qt::LeftButton, {}, doneCentre());
    // No landing is needed here: under Reduce Motion the amount jumps to 1 in the press itself.
    EXPECT_DOUBLE_EQ(done().pressAmount(), 1);
    EXPECT_DOUBLE_EQ(done().scale(), 1);
    EXPECT_DOUBLE_EQ(done().contentOpacity(), 0.88);
    QTest::mouseRelease(&done(), Qt::LeftButton, {}, doneCentre());
    // One for each of the two releases over the button; the presses alone do not count.
    EXPECT_EQ(dones, 2);
}

TEST_F(StackCustomSortChromeViewTest, TheButtonWearsTheAdjustedAccentAndBrightensUnderThePointer)
{
    view->setChrome(chrome(State::Available));
    const Rgb accent = AccentColor::adjusted(Rgb::fromBytes(0x1E, 0x90, 0xFF), false);
    EXPECT_EQ(done().fillColor().rgb(), accent.toQColor().rgb());
    EXPECT_EQ(done().labelColor(), QColor::fromRgbF(1, 1, 1, 0.96f)) << "white on a dark accent";
    const QRectF capsule = done().capsuleFrame();
    const QImage image = paint();
    // Sampled 6 points in from the left end, at mid height, because the label could cover the fill
    // nearer the centre.
    EXPECT_EQ(image.pixelColor(QPointF(capsule.left() + 6, capsule.center().y()).toPoint()).rgb(),
              accent.toQColor().rgb());

    // Hover events are sent straight to the button, so the result does not depend on where a real
    // pointer is.
    const auto hover = [this](QEvent::Type type, QPoint at) {
        QHoverEvent event(type, at, done().mapToGlobal(at), at);
        QApplication::sendEvent(&done(), &event);
    };
    hover(QEvent::HoverEnter, QPoint(1, 1));
    EXPECT_FALSE(done().isHovered()) << "the shadow is not the button";
    // The enter came over the shadow, so the button has to check the position on moves too, not
    // just on entering.
    hover(QEvent::HoverMove, doneCentre());
    ASSERT_TRUE(done().isHovered());
    const QColor lit = done().fillColor();
    const ColorMath::Hsv before = ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
    // The raw 1E90FF already has a value of 1, as its blue is full. The adjusted accent must be
    // darker than that, or there would be no room for the rise of 0.045.
    EXPECT_NEAR(ColorMath::hsvFromRgb(lit.redF(), lit.greenF(), lit.blueF()).value,
                before.value + 0.045, 1.0 / 255);
    hover(QEvent::HoverLeave, doneCentre());
    EXPECT_FALSE(done().isHovered());
}

} // namespace
