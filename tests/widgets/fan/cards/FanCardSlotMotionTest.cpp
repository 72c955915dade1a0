/*
 * Checks how a card's transform, opacity and stacking change as the fan opens, closes and shifts,
 * and as the pointer hovers or presses. Each test sets inputs or calls the hover and press methods
 * directly, advances the manual clock and compares the shown values with the resting pose from the
 * layout. Animated values need the clock to move; the parallax offset and the stacking order are
 * read straight after the call. Reduce Motion takes the clock out of it, and values are then
 * expected at once.
 */
#include "fan/cards/FanCardSlotFixture.h"

#include <QtCore/QLineF>
#include <cmath>

namespace {

using FanCardSlotMotion = FanCardSlotFixture;

// Compares all nine elements, since a tilt with perspective also uses m13 and m23, which a
// comparison of scale and offset alone would miss. The tolerance absorbs rounding from multiplied
// matrices.
void expectSameTransform(const QTransform &shown, const QTransform &expected)
{
    const double a[] = {shown.m11(), shown.m12(), shown.m13(), shown.m21(), shown.m22(),
                        shown.m23(), shown.m31(), shown.m32(), shown.m33()};
    const double b[] = {expected.m11(), expected.m12(), expected.m13(),
                        expected.m21(), expected.m22(), expected.m23(),
                        expected.m31(), expected.m32(), expected.m33()};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-6) << "element " << i;
}

// The waiting offset is applied after the pose, in scene units: the card at distance 2 waits 52 to
// the left of its place, the one at -2 waits 52 to the right, and both are 56.7 lower. The
// selected card is only lower.
TEST_F(FanCardSlotMotion, CardsLieInTheirPoseUnderTheSelectedCardAndRiseIntoItFromBelow)
{
    addFive(false);
    for (qint64 distance = -2; distance <= 2; ++distance) {
        SCOPED_TRACE(distance);
        FanCardSlot &waiting = card(distance);
        // Stacking follows the distance to either side: the selected card has 0 and lies on top,
        // while 2 and -2 share -2.
        EXPECT_EQ(waiting.zValue(), -std::abs(double(distance)));
        EXPECT_EQ(waiting.opacity(), 0);
        // Lower and closer to the middle until the fan opens.
        expectSameTransform(waiting.transform(),
                            poseOf(distance) * QTransform::fromTranslate(-26.0 * distance, 56.7));
    }
    // as_const makes the loop use the map's const iterators, so the shared container is not asked
    // to detach.
    for (FanCardSlot *each : std::as_const(cards))
        change(*each, [](auto &inputs) { inputs.hasAppeared = true; });
    settle();
    for (qint64 distance = -2; distance <= 2; ++distance) {
        SCOPED_TRACE(distance);
        EXPECT_DOUBLE_EQ(card(distance).opacity(), FanCardLayout::card(distance).pose().opacity);
        expectSameTransform(card(distance).transform(), poseOf(distance));
    }
}

TEST_F(FanCardSlotMotion, TheSelectedCardRisesFirstAndEachFurtherCardTwentyMillisecondsLater)
{
    addFive(false);
    for (FanCardSlot *each : std::as_const(cards))
        change(*each, [](auto &inputs) { inputs.hasAppeared = true; });
    // Appearance runs from 0 to 1, so any value above 0 means the card's delay is over and its
    // rise has begun.
    const auto moving = [this](qint64 distance) {
        return card(distance).shownAppearance() > 0;
    };

    scheduler.advanceSeconds(0.017); // one frame after the start
    EXPECT_TRUE(moving(0));
    EXPECT_FALSE(moving(1) || moving(-1));
    // The clock is now at 0.039 seconds: cards one step out started at 0.020, while those two
    // steps out wait until 0.040.
    scheduler.advanceSeconds(0.022);
    EXPECT_TRUE(moving(1) && moving(-1));
    EXPECT_FALSE(moving(2) || moving(-2));
    // At 0.060 seconds the outermost cards have been rising for about 0.020.
    scheduler.advanceSeconds(0.021);
    EXPECT_TRUE(moving(2) && moving(-2));
    settle();
    for (FanCardSlot *each : std::as_const(cards))
        EXPECT_EQ(each->shownAppearance(), 1);

    // Closing: every card goes at once, in 0.16 seconds.
    for (FanCardSlot *each : std::as_const(cards)) {
        change(*each, [](auto &inputs) {
            inputs.isDismissing = true;
            inputs.hasAppeared = false;
        });
    }
    // Shorter than one 0.020 step, so a stagger like that of the opening would leave the outer
    // cards at 1 and fail here.
    scheduler.advanceSeconds(0.017);
    for (FanCardSlot *each : std::as_const(cards))
        EXPECT_LT(each->shownAppearance(), 1);
    // That makes 0.197 seconds since closing began, past the 0.16 it takes.
    scheduler.advanceSeconds(0.18);
    for (FanCardSlot *each : std::as_const(cards))
        EXPECT_EQ(each->opacity(), 0);
}

TEST_F(FanCardSlotMotion, TheSelectedCardLiftsAndTiltsUnderThePointerButDoesNotGrow)
{
    addFive();
    FanCardSlot &selected = card(0);
    selected.setHovered(true);
    // The top left corner gives the strongest tilt on both axes; at the centre there would be none
    // to see.
    selected.updateParallax(QPointF(0, 0));
    settle();
    EXPECT_DOUBLE_EQ(selected.shownLift(), 5.67);
    EXPECT_DOUBLE_EQ(selected.shownPointerScale(), 1);
    EXPECT_NE(selected.shownTiltX(), 0);
    // The tilt turns about the centre; the lift moves it up.
    const QPointF shownCentre = selected.mapToScene(centre());
    EXPECT_NEAR(shownCentre.x(), centre().x(), 1e-6);
    // Card and scene coordinates can be compared directly because the selected card's resting pose
    // leaves the centre where it is.
    EXPECT_NEAR(shownCentre.y(), centre().y() - 5.67, 1e-6);

    FanCardSlot &next = card(1);
    next.setHovered(true);
    next.updateParallax(QPointF(0, 0));
    settle();
    EXPECT_DOUBLE_EQ(next.shownLift(), 5.67);
    // A side card answers the pointer by growing instead of tilting, the opposite of the selected
    // card, though both lift by the same amount.
    EXPECT_DOUBLE_EQ(next.shownPointerScale(), 1.03);
    EXPECT_EQ(next.shownTiltX(), 0);
    EXPECT_EQ(next.shownTiltY(), 0);

    // Leaving takes it all back.
    selected.setHovered(false);
    // nullopt stands for a pointer that is gone, which resets the offset; a point at the centre
    // would also be zero but still count as a position.
    selected.updateParallax(std::nullopt);
    settle();
    EXPECT_EQ(selected.shownLift(), 0);
    EXPECT_EQ(selected.parallaxOffset(), QPointF());
    expectSameTransform(selected.transform(), poseOf(0));
}

// Each axis is measured from the centre as -1 to 1 and multiplied by its own absolute value, which
// softens the middle and keeps the sign. At three quarters of the width that gives 0.5, then 0.25,
// and 0.25 of the full 1.4 degrees is 0.35. The vertical position drives tilt X with the sign
// reversed, and the horizontal one drives tilt Y.
TEST_F(FanCardSlotMotion, TiltFollowsThePointerWithASignedSquare)
{
    addFive();
    FanCardSlot &selected = card(0);
    selected.setHovered(true);
    const double width = FanCardSlot::cardSize.width();
    const double height = FanCardSlot::cardSize.height();
    struct Case
    {
        QPointF location;
        double tiltX;
        double tiltY;
    };
    const Case cases[] = {
        {{0, 0}, 1.4, -1.4},
        {{width, height}, -1.4, 1.4},
        {{-50, height + 80}, -1.4, -1.4}, // beyond the card: clamped
        {{width * 0.75, height * 0.75}, -0.35, 0.35},
        {{width / 2, height / 2}, 0, 0},
    };
    // The order matters at the end: the last case is the centre and leaves the offset at zero, the
    // starting point for the threshold checks below.
    for (const Case &each : cases) {
        SCOPED_TRACE(testing::Message() << each.location.x() << ", " << each.location.y());
        selected.updateParallax(each.location);
        settle();
        EXPECT_NEAR(selected.shownTiltX(), each.tiltX, 1e-9);
        EXPECT_NEAR(selected.shownTiltY(), each.tiltY, 1e-9);
    }

    // From the centre, a move that shapes to less than 0.01 is not kept; a larger one is.
    selected.updateParallax(QPointF(width / 2 * 1.09, height / 2));
    // 1.09 half widths is 0.09 from the centre, which squares to 0.0081 and is dropped.
    EXPECT_EQ(selected.parallaxOffset(), QPointF());
    selected.updateParallax(QPointF(width / 2 * 1.11, height / 2));
    // 0.11 squares to 0.0121, which is over the limit. The offset is read without advancing the
    // clock because only the tilt is animated.
    EXPECT_NEAR(selected.parallaxOffset().x(), 0.0121, 1e-9);
}

TEST_F(FanCardSlotMotion, TheEdgeThePointerIsNearPressesAwayFromTheViewer)
{
    addFive();
    FanCardSlot &selected = card(0);
    selected.setHovered(true);
    const double width = FanCardSlot::cardSize.width();
    const double height = FanCardSlot::cardSize.height();
    const QPointF topLeft(0, 0), topRight(width, 0), bottomLeft(0, height),
        bottomRight(width, height);
    struct Case
    {
        const char *side;
        QPointF pointer;
        QLineF nearEdge;
        QLineF farEdge;
    };
    const Case cases[] = {
        {"right", {width, height / 2}, {topRight, bottomRight}, {topLeft, bottomLeft}},
        {"left", {0, height / 2}, {topLeft, bottomLeft}, {topRight, bottomRight}},
        {"bottom", {width / 2, height}, {bottomLeft, bottomRight}, {topLeft, topRight}},
        {"top", {width / 2, 0}, {topLeft, topRight}, {bottomLeft, bottomRight}},
    };
    // Maps both ends through the card's full transform, perspective included. Opposite edges are
    // equally long in the card's own coordinates, so a difference in the scene shows which one is
    // further away.
    const auto shownLength = [&selected](const QLineF &edge) {
        return QLineF(selected.mapToScene(edge.p1()), selected.mapToScene(edge.p2())).length();
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.side);
        selected.updateParallax(each.pointer);
        settle();
        // Further away, so drawn shorter.
        EXPECT_LT(shownLength(each.nearEdge), shownLength(each.farEdge) - 1);
    }
}

// Distance 3 has an opacity of 0, so this also covers a card fading out of the fan as it moves.
TEST_F(FanCardSlotMotion, AChangeOfDistanceMovesThePoseOverTheFansMotion)
{
    FanCardSlot &moving = addCard(1);
    const FanCardLayout::Pose start = FanCardLayout::card(1).pose();
    const FanCardLayout::Pose end = FanCardLayout::card(3).pose();
    // A linear curve puts the middle of the movement at half the time, so the expected values
    // below are plain averages.
    const FanCardSlot::PoseMotion linear{0.2, QEasingCurve(QEasingCurve::Linear)};
    FanCardSlot::Inputs inputs = moving.inputs();
    inputs.distance = 3;
    moving.setInputs(inputs, linear);
    EXPECT_EQ(moving.shownPose(), start);
    // The stacking order takes the new distance at once, while the pose still stands at its start.
    EXPECT_EQ(moving.zValue(), -3);

    scheduler.advanceSeconds(0.1);
    const FanCardLayout::Pose halfway = moving.shownPose();
    EXPECT_NEAR(halfway.scale, (start.scale + end.scale) / 2, 0.03);
    EXPECT_NEAR(halfway.rotationDegrees, (start.rotationDegrees + end.rotationDegrees) / 2, 1);
    EXPECT_NEAR(halfway.xOffset, (start.xOffset + end.xOffset) / 2, 20);
    EXPECT_NEAR(moving.opacity(), 0.5, 0.1);
    expectSameTransform(moving.transform(), halfway.transform(FanCardSlot::cardSize));

    // 0.21 seconds in all, just past the 0.2 of the motion, so the end pose must be exact.
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(moving.shownPose(), end);
    EXPECT_EQ(moving.opacity(), 0);
    expectSameTransform(moving.transform(), poseOf(3));

    // A change in the middle of another sets out from where the card is shown.
    inputs.distance = 0;
    moving.setInputs(inputs, linear);
    scheduler.advanceSeconds(0.05);
    const FanCardLayout::Pose midway = moving.shownPose();
    inputs.distance = 2;
    moving.setInputs(inputs, linear);
    // Compared before the clock moves: the new motion has to begin at the interrupted pose, or the
    // card would jump.
    EXPECT_EQ(moving.shownPose(), midway);
    settle();
    EXPECT_EQ(moving.shownPose(), FanCardLayout::card(2).pose());

    // Without a motion, and under Reduce Motion, at once.
    inputs.distance = -1;
    moving.setInputs(inputs);
    EXPECT_EQ(moving.shownPose(), FanCardLayout::card(-1).pose());
    AccessibilitySettings::setReduceMotion(true);
    inputs.distance = -2;
    // A motion is passed here too; Reduce Motion overrides it.
    moving.setInputs(inputs, linear);
    EXPECT_EQ(moving.shownPose(), FanCardLayout::card(-2).pose());
}

TEST_F(FanCardSlotMotion, SuppressedHoverGivesNoFeedbackButAPressStillShrinks)
{
    addFive();
    for (qint64 distance : {0, 1}) {
        SCOPED_TRACE(distance);
        FanCardSlot &hovered = card(distance);
        hovered.setHovered(true);
        hovered.updateParallax(QPointF(0, 0));
        // Set after the hover has begun, so suppression must take back feedback already under way
        // and not just block new feedback.
        change(hovered, [](auto &inputs) { inputs.suppressHoverEffects = true; });
        settle();
        EXPECT_EQ(hovered.shownLift(), 0);
        EXPECT_EQ(hovered.shownPointerScale(), 1);
        EXPECT_EQ(hovered.shownTiltX(), 0);
        EXPECT_EQ(hovered.shownTiltY(), 0);
        // Suppression alone leaves the stored offset in place; the next pointer update clears it.
        EXPECT_NE(hovered.parallaxOffset(), QPointF());
        hovered.updateParallax(QPointF(10, 10));
        EXPECT_EQ(hovered.parallaxOffset(), QPointF());

        hovered.pressChanged();
        settle();
        EXPECT_DOUBLE_EQ(hovered.shownPointerScale(), distance == 0 ? 0.97 : 0.985);
        hovered.pressEnded();
        settle();
        // Back to 1 and not to the 1.03 of a hovered side card, because hover is still suppressed.
        EXPECT_EQ(hovered.shownPointerScale(), 1);
    }
}

TEST_F(FanCardSlotMotion, APressShrinksWithOrWithoutHoverUntilItEndsOrThePointerLeaves)
{
    addFive();
    FanCardSlot &hovered = card(1);
    hovered.setHovered(true);
    hovered.pressChanged();
    scheduler.advanceSeconds(0.1); // the press takes 0.07 seconds
    // The press scale replaces the hover scale. Multiplying them would give about 1.015, and the
    // card would still look grown.
    EXPECT_DOUBLE_EQ(hovered.shownPointerScale(), 0.985);
    // Leaving ends the press by itself, with no call to pressEnded().
    hovered.setHovered(false);
    EXPECT_FALSE(hovered.isPressed());
    settle();
    EXPECT_EQ(hovered.shownPointerScale(), 1);

    FanCardSlot &selected = card(0);
    selected.pressChanged();
    scheduler.advanceSeconds(0.1);
    EXPECT_DOUBLE_EQ(selected.shownPointerScale(), 0.97);
    // The scale is about the centre.
    const QPointF shownCentre = selected.mapToScene(centre());
    EXPECT_NEAR(shownCentre.x(), centre().x(), 1e-6);
    EXPECT_NEAR(shownCentre.y(), centre().y(), 1e-6);
}

TEST_F(FanCardSlotMotion, UnderReduceMotionCardsAppearInPlaceAndTheSelectedCardNeverTilts)
{
    // Must come before the cards are added, since their waiting transform is checked straight away
    // and has none of the usual offset.
    AccessibilitySettings::setReduceMotion(true);
    addFive(false);
    for (qint64 distance = -2; distance <= 2; ++distance)
        expectSameTransform(card(distance).transform(), poseOf(distance));
    for (FanCardSlot *each : std::as_const(cards))
        change(*each, [](auto &inputs) { inputs.hasAppeared = true; });
    // At once, with no clock step.
    for (qint64 distance = -2; distance <= 2; ++distance)
        EXPECT_DOUBLE_EQ(card(distance).opacity(), FanCardLayout::card(distance).pose().opacity);

    FanCardSlot &selected = card(0);
    selected.setHovered(true);
    selected.updateParallax(QPointF(0, 0));
    // The lift stays under Reduce Motion but arrives without a clock step; only the tilt is
    // dropped.
    EXPECT_DOUBLE_EQ(selected.shownLift(), 5.67);
    EXPECT_EQ(selected.shownTiltX(), 0);
    EXPECT_EQ(selected.shownTiltY(), 0);
}

} // namespace
