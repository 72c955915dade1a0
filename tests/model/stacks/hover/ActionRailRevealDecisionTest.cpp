/*
 * Runs ActionRailRevealDecision::decide on hand-made pointer samples and checks the verdict it
 * returns. An ActionRailHoverIntentGate is passed along with the samples and carries what earlier
 * ones left behind, so a hidden rail's verdict depends on the order and spacing of the calls. The
 * tests cover the slow pointer that reveals a hidden rail, the conditions that empty the gate, and
 * a shown rail, whose verdict leaves the gate empty.
 */
#include "model/chrome/ActionRailHoverIntentGate.h"
#include "model/stacks/hover/ActionRailRevealDecision.h"

#include <gtest/gtest.h>

namespace {

using RevealVerdict = ActionRailRevealDecision::Verdict;

// The verdict is seen at sample times alone, so a measured reveal can come up to one step after
// the threshold.
constexpr double revealSampleStep = 1.0 / 60;

ActionRailRevealDecision::Sample hiddenRailSample(Point point, double now)
{
    return {.point = point, .now = now, .engaged = true, .applicationPresent = true};
}

// The first sample at which the pointer, moving right at `speed` from time 10, reveals the
// hidden rail; none within a second.
std::optional<double> revealTimeAt(double speed)
{
    // One gate serves the whole run: with a new one at each step, no slow stretch could add up to
    // 80 ms.
    ActionRailHoverIntentGate gate;
    for (int step = 0; step < 60; ++step) {
        const double now = 10 + step * revealSampleStep;
        const Point point(100 + speed * step * revealSampleStep, 300);
        if (ActionRailRevealDecision::decide(hiddenRailSample(point, now), gate) ==
            RevealVerdict::reveal)
            return now - 10;
    }
    return std::nullopt;
}

} // namespace

TEST(ActionRailRevealDecision, OnlyAPointerSlowerThan700PointsPerSecondFor80MsReveals)
{
    EXPECT_FALSE(revealTimeAt(800)) << "a sweep never reveals";
    const std::optional<double> slow = revealTimeAt(500);
    ASSERT_TRUE(slow);
    // Step 4 falls at 0.067 s and step 5 at 0.083 s, so step 5 is the one sample inside the
    // accepted window of 0.08 to 0.097 s.
    EXPECT_GE(*slow, 0.08);
    EXPECT_LT(*slow, 0.08 + revealSampleStep);
    EXPECT_TRUE(revealTimeAt(0)) << "a resting pointer too";
}

TEST(ActionRailRevealDecision, AHeldButtonABusyPileOrAnAbsentApplicationEmptyTheGate)
{
    struct Case
    {
        bool busy;
        bool button;
        bool present;
    };
    for (const Case &c :
         {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        ActionRailHoverIntentGate gate;
        ActionRailRevealDecision::decide(hiddenRailSample({100, 300}, 10), gate);
        ASSERT_FALSE(gate.isEmpty());
        // The pointer has rested 0.2 s, well past the 0.08 s that reveals, so the blocking flag
        // alone accounts for the verdict.
        ActionRailRevealDecision::Sample blocked = hiddenRailSample({100, 300}, 10.2);
        blocked.busy = c.busy;
        blocked.buttonHeld = c.button;
        blocked.applicationPresent = c.present;
        EXPECT_EQ(ActionRailRevealDecision::decide(blocked, gate), RevealVerdict::scheduleHide);
        EXPECT_TRUE(gate.isEmpty()) << c.busy << c.button << c.present;
    }
}

TEST(ActionRailRevealDecision, AShownRailStaysWhileEngagedAndPresent)
{
    ActionRailHoverIntentGate gate;
    ActionRailRevealDecision::Sample shown = {.point = {100, 300},
                                              .now = 10,
                                              .railShown = true,
                                              .engaged = true,
                                              .applicationPresent = true,
                                              .busy = true,
                                              .buttonHeld = true};
    EXPECT_EQ(ActionRailRevealDecision::decide(shown, gate), RevealVerdict::keepShown)
        << "a held button or a busy pile does not take a shown rail away";
    EXPECT_TRUE(gate.isEmpty()) << "a shown rail does not feed the gate";

    ActionRailRevealDecision::Sample memberGiven = shown;
    // With engaged off, memberGiven is what still holds the rail.
    memberGiven.engaged = false;
    memberGiven.memberGiven = true;
    EXPECT_EQ(ActionRailRevealDecision::decide(memberGiven, gate), RevealVerdict::keepShown);

    ActionRailRevealDecision::Sample away = shown;
    // Copied from shown, not from memberGiven, so neither reason to stay is left.
    away.engaged = false;
    EXPECT_EQ(ActionRailRevealDecision::decide(away, gate), RevealVerdict::scheduleHide);
    ActionRailRevealDecision::Sample inactive = shown;
    inactive.applicationPresent = false;
    EXPECT_EQ(ActionRailRevealDecision::decide(inactive, gate), RevealVerdict::scheduleHide);
}
