/*
 * Checks the geometry and timing rules that decide where a dragged window joins a stack and where
 * frames go afterwards. A drag frame and a list of targets give a candidate with its overlap ratio
 * and centre flag; that candidate, the drag speed and the clock then step the phase from idle
 * through tracking and dwelling to armed. The remaining tests cover moving, rounding and spreading
 * frames. Everything is a pure calculation on values passed in, with y growing upwards, so the
 * tests share no state and can run in any order.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/StackDropMath.h"

#include <gtest/gtest.h>

using namespace StackDropMath;

namespace {

// Builds the expected candidate; the centre flag defaults to true because most phase cases need
// it, and the exceptions pass false.
Candidate on(const QUuid &id, double overlap, bool centerInside = true)
{
    return {id, overlap, centerInside};
}

} // namespace

TEST(StackDropMathTest, OverlapIsOverTheSmallerAreaAndZeroForTouchingFrames)
{
    EXPECT_DOUBLE_EQ(overlapRatio({0, 0, 100, 100}, {50, 0, 100, 100}), 0.5);
    // The small frame lies wholly inside, so 400 shared over its own 400 gives 1; dividing by the
    // larger area would give 0.04.
    EXPECT_DOUBLE_EQ(overlapRatio({0, 0, 100, 100}, {10, 10, 20, 20}), 1);
    EXPECT_EQ(overlapRatio({0, 0, 100, 100}, {100, 0, 100, 100}), 0);
    // Zero width means a smaller area of zero, so the ratio must come out as 0 and not as a
    // division by zero.
    EXPECT_EQ(overlapRatio({0, 0, 100, 100}, {10, 10, 0, 20}), 0);
    // A negative size is read as the standardised rectangle.
    EXPECT_DOUBLE_EQ(overlapRatio({100, 100, -100, -100}, {50, 0, 100, 100}), 0.5);
}

TEST(StackDropMathTest, PreferredTargetWinsWhenItOverlapsEnough)
{
    const Rect dragged{0, 0, 100, 100};
    // A covers the dragged window best; B overlaps exactly 0.35 and holds neither centre.
    const QList<Target> targets{{A, {0, 0, 100, 100}}, {B, {65, 0, 100, 100}}};
    // B shares x from 65 to 100, which is 35 of 100, so the limit itself still counts as enough.
    // The preference beats A's full cover and needs no centre inside.
    EXPECT_EQ(bestCandidate(targets, B, dragged), on(B, 0.35, false));
    // Below 0.35 the preferred target falls back to the list.
    const QList<Target> far{{A, {0, 0, 100, 100}}, {B, {66, 0, 100, 100}}};
    EXPECT_EQ(bestCandidate(far, B, dragged), on(A, 1, false));
}

TEST(StackDropMathTest, WithoutPreferenceTheFirstPassingTheCentreTestWins)
{
    const Rect dragged{0, 0, 100, 100};
    const Target offCentre{A, {60, 0, 100, 100}};
    const Target centred{B, {40, 0, 100, 100}};
    // The dragged centre is at x 50: A starts at 60 and misses it, B spans 40 to 140 and holds it,
    // so B wins although it comes second.
    EXPECT_EQ(bestCandidate({offCentre, centred}, std::nullopt, dragged), on(B, 0.6, true));
    const Target alsoOff{C, {-60, 0, 100, 100}};
    // Both overlap by 0.4 and neither passes the centre test, so list order decides.
    EXPECT_EQ(bestCandidate({offCentre, alsoOff}, std::nullopt, dragged), on(A, 0.4, false));
    EXPECT_EQ(bestCandidate({{A, {100, 0, 100, 100}}}, std::nullopt, dragged), std::nullopt);
}

TEST(StackDropMathTest, SpeedComesFromTheLastTwoSamples)
{
    EXPECT_EQ(dragSpeed({{0, {0, 0}}}), 0);
    // The samples are one millisecond apart. Dividing would give 50000 points per second, so an
    // interval this short yields 0 instead.
    EXPECT_EQ(dragSpeed({{1, {0, 0}}, {1.001, {50, 0}}}), 0);
    // The jump from (900, 900) is ignored; the last step is 50 points long and takes 0.5 s, hence
    // 100.
    EXPECT_DOUBLE_EQ(dragSpeed({{0, {900, 900}}, {1, {0, 0}}, {1.5, {30, 40}}}), 100);
}

TEST(StackDropMathTest, IntentPhaseTransitions)
{
    using P = IntentPhase;
    struct Case
    {
        const char *what;
        P current;
        std::optional<Candidate> candidate;
        double speed;
        double now;
        P expected;
    };
    // This is the next double above 0.49. The armed phase holds here and drops at the literal
    // 0.49, which pins the threshold to the last bit; arming in the first place takes 0.55.
    const double armedHold = 0.49000000000000005;
    const Case cases[] = {
        {"no candidate", P::armed(A), std::nullopt, 0, 5, P::idle()},
        {"overlap 0.55 at 900 dwells", P::idle(), on(A, 0.55), 900, 5, P::dwelling(A, 5)},
        {"centre outside tracks", P::tracking(A), on(A, 0.9, false), 0, 5, P::tracking(A)},
        {"too fast tracks", P::idle(), on(A, 0.9), 901, 5, P::tracking(A)},
        {"dwell of 0.12 arms", P::dwelling(A, 1), on(A, 0.6), 0, 1.12, P::armed(A)},
        {"short dwell waits", P::dwelling(A, 1), on(A, 0.6), 0, 1.1, P::dwelling(A, 1)},
        {"fast dwell restarts", P::dwelling(A, 1), on(A, 0.6), 901, 2, P::dwelling(A, 2)},
        {"dwell slipping off tracks", P::dwelling(A, 1), on(A, 0.54), 0, 2, P::tracking(A)},
        {"armed holds at the hold threshold", P::armed(A), on(A, armedHold), 0, 2, P::armed(A)},
        {"armed drops at 0.49", P::armed(A), on(A, 0.49), 0, 2, P::tracking(A)},
        {"armed drops with the centre out", P::armed(A), on(A, 0.9, false), 0, 2, P::tracking(A)},
        {"new target starts over", P::armed(A), on(B, 0.4), 0, 2, P::tracking(B)},
        {"new target may dwell at once", P::armed(A), on(B, 0.6), 0, 2, P::dwelling(B, 2)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nextPhase(c.current, c.candidate, c.speed, c.now), c.expected) << c.what;
    EXPECT_EQ(P::idle().target(), std::nullopt);
    EXPECT_EQ(P::dwelling(A, 1).target(), A);
}

TEST(StackDropMathTest, FittedFramesMoveTheGroupIntoTheInsetArea)
{
    const Rect visible{0, 0, 1000, 800};
    const QHash<QUuid, Rect> inside{{A, {100, 100, 200, 200}}, {B, {150, 150, 200, 200}}};
    EXPECT_EQ(fittedFrames(inside, visible, 28), inside);
    const QHash<QUuid, Rect> offRight{{A, {900, 100, 200, 200}}, {B, {950, 10, 20, 20}}};
    // The inset area spans 28 to 972 by 28 to 772. The group reaches x 1100 and y 10, so both
    // frames shift by -128 and +18 and keep their places relative to each other.
    EXPECT_EQ(fittedFrames(offRight, visible, 28),
              (QHash<QUuid, Rect>{{A, {772, 118, 200, 200}}, {B, {822, 28, 20, 20}}}));
    // Wider than the area: centred.
    EXPECT_EQ(fittedFrames({{A, {0, 100, 1200, 100}}}, visible, 28),
              (QHash<QUuid, Rect>{{A, {-100, 100, 1200, 100}}}));
    // An area with no width leaves that axis alone.
    EXPECT_EQ(fittedFrames({{A, {900, -50, 10, 10}}}, {0, 0, 40, 800}, 28),
              (QHash<QUuid, Rect>{{A, {900, 28, 10, 10}}}));
}

TEST(StackDropMathTest, IntegralFramesRoundOriginsDownAndSizesUp)
{
    // Rounding the origin down and the size up separately turns 100.2 into 101, while a size that
    // is already whole stays at 50.
    EXPECT_EQ(integralFrames({{A, {10.4, 20.6, 100.2, 50}}}),
              (QHash<QUuid, Rect>{{A, {10, 20, 101, 50}}}));
}

TEST(StackDropMathTest, UnstackSpreadsTowardsTheCentreAndClampsAllButTheFirst)
{
    const Rect visible{0, 0, 1000, 800};
    // The first member lies upper left: the others go right and down.
    const QList<Target> members{{A, {100, 500, 300, 300}}, {B, {100, 500, 300, 300}},
                                {C, {100, 500, 300, 300}}};
    EXPECT_EQ(unstackFrames(members, visible, 36, 36),
              (QHash<QUuid, Rect>{{A, {100, 500, 300, 300}},
                                  {B, {136, 464, 300, 300}},
                                  {C, {172, 428, 300, 300}}}));
    // Lower right: left and up, clamped into the visible frame.
    const QList<Target> corner{{A, {900, 0, 300, 300}}, {B, {900, 0, 300, 300}}};
    // One step left would put B at x 864, but its width of 300 allows at most 700. A keeps x 900
    // although it sticks out, since the first member is left where it is.
    EXPECT_EQ(unstackFrames(corner, visible, 36, 36),
              (QHash<QUuid, Rect>{{A, {900, 0, 300, 300}}, {B, {700, 36, 300, 300}}}));
    const QList<Target> alone{{A, {5000, 5000, 300, 300}}};
    EXPECT_EQ(unstackFrames(alone, visible, 36, 36),
              (QHash<QUuid, Rect>{{A, {5000, 5000, 300, 300}}}));
}
