/*
 * Checks the caret that the bubble shows in anchor mode, from its numbers through its picture to
 * the view that turns it. The shape and artwork tests call plain functions. The view tests run on
 * the fixture's manual scheduler, so a turn moves on when the test advances the clock. Anchor mode
 * has to be on before setCaret has an effect.
 */
#include "FanBubbleFixture.h"

#include "model/fan/FanCaretShape.h"
#include "widgets/fan/FanBubbleArtwork.h"

#include <QtCore/QRectF>

namespace {

using CaretTest = FanBubbleFixture;

// The rows of the caret's middle column that hold ink, in points from the top.
QPair<double, double> middleInk(const QImage &caret)
{
    // The caret is 26 points wide, so 13 is its middle; the factor turns points into pixels of a
    // high-density image.
    const int column = int(13 * caret.devicePixelRatio());
    int first = -1;
    int last = -1;
    for (int row = 0; row < caret.height(); ++row) {
        // Half-covered edge pixels are left out, so smoothing does not widen the measured stroke.
        if (qAlpha(caret.pixel(column, row)) > 128) {
            if (first < 0)
                first = row;
            last = row;
        }
    }
    // One is added to the last row to get its lower edge. Without ink the result is a top below
    // zero and a bottom of 0, which fails the checks.
    return {first / caret.devicePixelRatio(), (last + 1) / caret.devicePixelRatio()};
}

} // namespace

TEST(FanCaretShape, ATurnEasesInEighteenStepsOntoTheEndShape)
{
    const QList<double> down = FanCaretShape::turnValues(true, false, 18);
    ASSERT_EQ(down.size(), 18);
    // The list leaves out the starting value of -3.3. An even pace would move 6.6 / 18 = 0.37 in
    // the first step; easing in keeps it under 0.1.
    EXPECT_GT(down.first(), -3.3);
    EXPECT_LT(down.first(), -3.2);
    EXPECT_DOUBLE_EQ(down.last(), 3.3);
    // Index 8 is the ninth of 18 steps, half of the turn, where the caret is about flat.
    EXPECT_NEAR(down[8], 0, 0.3);
    for (int i = 1; i < down.size(); ++i)
        EXPECT_GT(down[i], down[i - 1]);
    EXPECT_DOUBLE_EQ(FanCaretShape::turnValues(false, true, 18).last(), -3.3);
}

TEST(FanCaretArtwork, TheUpCaretHasItsMiddleHighAndTheDownCaretLow)
{
    // The value shifts the middle from the centre row at 13: -3.3 puts it at 9.7 and 3.3 at 16.3.
    const QImage up = FanBubbleArtwork::caret(FanCaretShape::value(true));
    EXPECT_EQ(up.deviceIndependentSize(), QSizeF(26, 26));
    // Stroke 2.9 about the middle at 16.3 up (9.7 from the top) or 9.7 up (16.3 from the top).
    const auto [upTop, upBottom] = middleInk(up);
    EXPECT_NEAR((upTop + upBottom) / 2, 9.7, 0.6);
    const auto [downTop, downBottom] =
        middleInk(FanBubbleArtwork::caret(FanCaretShape::value(false)));
    EXPECT_NEAR((downTop + downBottom) / 2, 16.3, 0.6);
}

TEST_F(CaretTest, TheLabelSaysWhatATapDoesAndCountsTheBubbles)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    view.setMirvoMode(true);
    EXPECT_TRUE(view.caretUp());
    EXPECT_EQ(view.accessibleName(), "Mirvo: spring notes back out");
    EXPECT_FALSE(view.bubbleTitle().has_value());

    view.setSpringCount(3);
    // The first argument is the opposite of the caret's direction: true points it down. The second
    // asks for an animated turn.
    view.setCaret(true, false);
    EXPECT_FALSE(view.caretUp());
    EXPECT_EQ(view.accessibleName(), "Mirvo: fold notes back in, 3 bubbles");
    // The fan opening beneath the anchor leaves its label alone.
    view.setFanOpen(true);
    EXPECT_EQ(view.accessibleName(), "Mirvo: fold notes back in, 3 bubbles");
    EXPECT_FALSE(view.bubbleTitle().has_value());
    view.setSpringCount(0);
    EXPECT_EQ(view.accessibleName(), "Mirvo: fold notes back in");
}

TEST_F(CaretTest, InFanModeTheCaretChangesNothing)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    view.setCaret(false, true);
    // The same false would point the caret up in anchor mode.
    EXPECT_FALSE(view.caretUp());
    EXPECT_FALSE(view.isCaretTurning());
    EXPECT_EQ(view.accessibleName(), "Open Fan");
}

TEST_F(CaretTest, ACaretTurnsInSeventeenHundredthsAndTheSameDirectionDoesNotRestartIt)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    view.setMirvoMode(true);
    view.setCaret(true, true);
    EXPECT_TRUE(view.isCaretTurning());
    scheduler.advanceSeconds(0.1);
    // Asked again 0.1 s into a turn of 0.17 s. The checks fall at 0.165 s, still turning, and
    // 0.175 s, done; a restart here would keep it going until 0.27 s.
    view.setCaret(true, true);
    EXPECT_FALSE(view.caretUp());
    scheduler.advanceSeconds(0.065);
    EXPECT_TRUE(view.isCaretTurning());
    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(view.isCaretTurning());

    // Reduce Motion wins over the request to animate: the new direction holds at once.
    AccessibilitySettings::setReduceMotion(true);
    view.setCaret(false, true);
    EXPECT_TRUE(view.caretUp());
    EXPECT_FALSE(view.isCaretTurning());
}

TEST_F(CaretTest, LeavingAnchorModeMidTurnStopsItAndBringsTheFanBack)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    view.setFanOpen(true);
    view.setMirvoMode(true);
    const QImage caretUp = painted(view);
    view.setCaret(true, true);
    scheduler.advanceSeconds(0.05);
    ASSERT_TRUE(view.isCaretTurning());

    view.setMirvoMode(false);
    EXPECT_FALSE(view.isCaretTurning());
    EXPECT_FALSE(view.caretUp());
    EXPECT_EQ(view.currentFanFrame(), 0);
    // The fan was opened before anchor mode began, and that state was kept underneath.
    EXPECT_EQ(view.accessibleName(), "Close Fan");
    EXPECT_EQ(view.bubbleTitle(), "Close Fan");
    // Long enough for a leftover turn step to fire and paint over the fan.
    scheduler.advanceSeconds(1);
    FanBubbleView fresh([] {}, [](Point) {}, scheduler);
    // The fresh view's fan is closed and this one's is open, so the two states share a picture and
    // differ in their label.
    EXPECT_EQ(painted(view), painted(fresh));
    EXPECT_NE(painted(view), caretUp);
}
