/*
 * Checks the geometry of arranging windows: columns side by side, piles of overlapping frames, and
 * the short overshoot at the end of a flight. Expected positions were worked out from the margins,
 * steps and caps passed in. In piles y grows upwards, so a window further back has the larger y.
 */
#include "model/stacks/ArrangeLayoutMath.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const Rect thousandWide(0, 0, 1000, 800);

void expectOrigins(const QList<double> &actual, const QList<double> &expected)
{
    // Ends this helper before at() could run past a shorter list; the calling test goes on with
    // its next case.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected.at(i), 0.01) << "column " << i;
}

} // namespace

TEST(ArrangeLayoutMathTest, ColumnsPackFromTheLeftOrSpreadWithOverlap)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Margin 28, gap 20. Three columns of 300 step by 320 and end at 968, inside the right margin
    // at 972. Four do not fit, so the last starts at 972 - 300 = 672 and the others share the way
    // evenly: 644 / 3 is about 214.67 per step. A screen without a usable width gives no origins.
    const struct
    {
        QList<double> widths;
        Rect visible;
        QList<double> expected;
    } cases[] = {
        {{300, 300, 300}, thousandWide, {28, 348, 668}},
        {{300, 300, 300, 300}, thousandWide, {28, 242.67, 457.33, 672}},
        // Wider than the room counts as the room, so the next one spreads to the right margin;
        // not finite counts as 0.
        {{5000, inf}, thousandWide, {28, 972}},
        {{5000}, thousandWide, {28}},
        {{}, thousandWide, {}},
        {{300}, Rect(0, 0, 0, 800), {}},
        {{300}, Rect(0, 0, inf, 800), {}},
    };
    for (const auto &c : cases)
        expectOrigins(ArrangeLayoutMath::columnOrigins(c.widths, c.visible, 28, 20), c.expected);
}

TEST(ArrangeLayoutMathTest, APileTakesTheFrontSizeAndStepsBackUpwards)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    const QHash<QUuid, Rect> frames = ArrangeLayoutMath::pileFrames(
        {{a, {300, 400}}, {b, {200, 250}}}, Rect(0, 0, 1440, 875), 28, 42.5);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_DOUBLE_EQ(frames.value(a).x(), 28);
    // The back window's top is at 875 - 28 - 41.9 = 805.1, so with a height of 400 it starts at
    // 405.1. The front one is a step of 42.5 lower, at 362.6. The back one takes the front's size,
    // not its own 200 by 250.
    EXPECT_NEAR(frames.value(a).y(), 362.6, 1e-9);
    EXPECT_NEAR(frames.value(b).y(), 405.1, 1e-9);
    EXPECT_EQ(frames.value(b).size, (Size{300, 400}));
}

TEST(ArrangeLayoutMathTest, AFullPileFloorsItsStepAndStaysInsideTheScreen)
{
    QList<ArrangeLayoutMath::StackInput> inputs;
    for (int i = 0; i < 30; ++i)
        inputs.append({QUuid::createUuid(), {300, 400}});
    const Rect visible(0, 0, 1000, 800);
    const QHash<QUuid, Rect> frames = ArrangeLayoutMath::pileFrames(inputs, visible, 28, 42.5);
    // 29 full steps would need 1232.5 points. Even the floor of 17 needs 493, which would put the
    // front window at 330.1 - 493, below the screen, so it is held at 0.
    EXPECT_DOUBLE_EQ(frames.value(inputs.at(0).id).y(), 0);
    EXPECT_NEAR(frames.value(inputs.at(29).id).maxY() - frames.value(inputs.at(28).id).maxY(), 17,
                1e-9);
    EXPECT_NEAR(frames.value(inputs.at(29).id).maxY(), 800 - 28 - 41.9, 1e-9);
}

TEST(ArrangeLayoutMathTest, APileWithARepeatedIdKeepsTheLaterFrame)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    const QHash<QUuid, Rect> frames = ArrangeLayoutMath::pileFrames(
        {{a, {300, 400}}, {b, {300, 400}}, {a, {300, 400}}}, Rect(0, 0, 1440, 875), 28, 20);
    // One frame per id remains, and the last mention decides: a ends up behind b and therefore
    // higher.
    ASSERT_EQ(frames.size(), 2);
    EXPECT_GT(frames.value(a).y(), frames.value(b).y());
}

TEST(ArrangeLayoutMathTest, AReanchoredPileKeepsOffsetsFromItsFirstTop)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    const QHash<QUuid, Rect> stored{{a, Rect(10, 100, 300, 400)}, {b, Rect(10, 120, 300, 400)}};
    const Rect target(500, 50, 250, 300);
    const QHash<QUuid, Rect> frames =
        ArrangeLayoutMath::reanchoredPileFrames({a, b, c}, stored, target);
    EXPECT_EQ(frames.value(a), target);
    // b's stored top was 20 above a's, and that distance is kept from the target: 50 + 20 = 70.
    // Position and size otherwise come from the target, and c, which has no stored frame, is left
    // out.
    EXPECT_EQ(frames.value(b), Rect(500, 70, 250, 300));
    EXPECT_FALSE(frames.contains(c));
    // The first id is the reference for the offsets. Without a stored frame for it nothing can be
    // placed, even though a has one.
    EXPECT_TRUE(ArrangeLayoutMath::reanchoredPileFrames({c, a}, stored, target).isEmpty());
}

TEST(ArrangeLayoutMathTest, RecoilOvershootsWithinTheCapAndTheBounds)
{
    const auto overshootX = [](double boundsMaxX) {
        const FlightRecoilItem item{Rect(0, 0, 100, 100), Rect(200, 0, 100, 100),
                                    Rect(0, 0, boundsMaxX, 1000)};
        return ArrangeLayoutMath::recoilFrames({item}, 5).constFirst().x();
    };
    // The move of 200 would overshoot by more than the cap of 5, so x is 205. With bounds ending
    // at 302, the right edge at 300 has 2 points left.
    EXPECT_DOUBLE_EQ(overshootX(1000), 205);
    EXPECT_DOUBLE_EQ(overshootX(302), 202);
    // A target already touching its bounds holds every window of the flight at its target.
    EXPECT_DOUBLE_EQ(overshootX(300), 200);
}

TEST(ArrangeLayoutMathTest, AStillWindowOvershootsAQuarterAlongTheFlight)
{
    const Rect bounds(0, 0, 2000, 2000);
    const QList<Rect> frames = ArrangeLayoutMath::recoilFrames(
        {{Rect(0, 0, 100, 100), Rect(200, 0, 100, 100), bounds},
         {Rect(500, 500, 100, 100), Rect(500, 500, 100, 100), bounds}},
        10);
    EXPECT_DOUBLE_EQ(frames.at(0).x(), 210);
    // A quarter of the cap of 10 is 2.5, added in the direction of the other window's move. A cap
    // of 0 gives the plain target.
    EXPECT_DOUBLE_EQ(frames.at(1).x(), 502.5);
    EXPECT_EQ(ArrangeLayoutMath::recoilFrames({{Rect(0, 0, 1, 1), Rect(9, 0, 1, 1), bounds}}, 0)
                  .constFirst(),
              Rect(9, 0, 1, 1));
}

TEST(ArrangeLayoutMathTest, GroupOvershootIsCappedAndScaledIntoItsBounds)
{
    const Rect from(0, 0, 100, 100);
    const Rect to(200, 0, 100, 100);
    // 15% of 200 is 30, capped at 5; with 2 points of room left the overshoot shrinks to fit.
    EXPECT_EQ(ArrangeLayoutMath::recoilFrames({{from, to, Rect(0, 0, 1000, 800)}}, 5),
              QList<Rect>{Rect(205, 0, 100, 100)});
    EXPECT_EQ(ArrangeLayoutMath::recoilFrames({{from, to, Rect(0, 0, 302, 800)}}, 5),
              QList<Rect>{Rect(202, 0, 100, 100)});
    // A target already touching its bounds holds every window of the flight back.
    const Rect still(500, 500, 100, 100);
    // The second window has ample room of its own, so it stands still only because the scale of
    // the first, 0, applies to the whole group.
    EXPECT_EQ(ArrangeLayoutMath::recoilFrames(
                  {{from, to, Rect(0, 0, 300, 800)}, {still, still, Rect(0, 0, 900, 900)}}, 5),
              (QList<Rect>{to, still}));
    EXPECT_EQ(ArrangeLayoutMath::recoilFrames({{from, to, Rect(0, 0, 1000, 800)}}, 0),
              QList<Rect>{to});
}

TEST(ArrangeLayoutMathTest, AWindowThatStaysStillOvershootsByAQuarterOfTheCapAlongTheLargestMove)
{
    const Rect still(500, 500, 100, 100);
    const QList<Rect> frames = ArrangeLayoutMath::recoilFrames(
        {{Rect(0, 0, 100, 100), Rect(200, 0, 100, 100), Rect(0, 0, 2000, 2000)},
         {still, still, Rect(0, 0, 2000, 2000)}},
        8);
    // A quarter of 8 is 2. The largest move is purely horizontal, so y does not change.
    EXPECT_EQ(frames[1], Rect(502, 500, 100, 100));
}
