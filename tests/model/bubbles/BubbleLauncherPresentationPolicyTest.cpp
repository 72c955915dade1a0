/*
 * Checks the rules that decide whether a note or a stack counts as presented, each as a table of
 * cases run through one call. The helpers build a window state that meets the conditions, so a
 * failing row usually differs from a passing one in a single respect and shows that this respect
 * alone is enough to refuse.
 */
#include "model/bubbles/BubbleLauncherPresentationPolicy.h"

#include <gtest/gtest.h>

namespace {

namespace Policy = BubbleLauncherPresentationPolicy;

Policy::WindowState shown(double alpha = 1)
{
    return {.isVisible = true,
            .isMiniaturized = false,
            .isOnActiveSpace = true,
            .isOcclusionVisible = true,
            .alpha = alpha};
}

Policy::WindowState covered()
{
    Policy::WindowState state = shown();
    state.isOcclusionVisible = false;
    return state;
}

} // namespace

TEST(BubbleLauncherPresentationPolicyTest,
     ANoteIsPresentedOnlyShownUncoveredAndOpaqueBeyondTheFloor)
{
    struct Case
    {
        const char *what;
        std::optional<Policy::WindowState> window;
        bool hidden;
        bool presented;
    };
    // The change works on a fresh local copy, so no row inherits another row's altered field.
    const auto with = [](auto change) {
        Policy::WindowState state = shown();
        change(state);
        return state;
    };
    // The alpha floor is exclusive: 0.991 passes and 0.99 does not.
    const QList<Case> cases{
        {"shown and opaque", shown(), false, true},
        {"alpha just above the floor", shown(0.991), false, true},
        {"alpha exactly at the floor", shown(0.99), false, false},
        {"no window", std::nullopt, false, false},
        {"the program hidden", shown(), true, false},
        {"not visible", with([](auto &s) { s.isVisible = false; }), false, false},
        {"minimised", with([](auto &s) { s.isMiniaturized = true; }), false, false},
        {"on another desktop", with([](auto &s) { s.isOnActiveSpace = false; }), false, false},
        {"fully covered", covered(), false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Policy::isNotePresented(c.window, c.hidden), c.presented) << c.what;
}

TEST(BubbleLauncherPresentationPolicyTest, AStackNeedsEveryMemberShownAndOneUncovered)
{
    struct Case
    {
        const char *what;
        QList<Policy::WindowState> windows;
        // Kept apart from the number of windows so that a member without one shows up as a
        // mismatch: two windows against three members is refused, even though both are fully
        // shown.
        qsizetype members;
        bool peekedOut;
        bool hidden;
        bool presented;
    };
    // Being covered is tolerated for some members but not all, while a single member at alpha 0.99
    // refuses the whole stack. Zero windows match zero members and are still refused.
    const QList<Case> cases{
        {"all shown, one uncovered", {covered(), shown(), covered()}, 3, false, false, true},
        {"all covered", {covered(), covered()}, 2, false, false, false},
        {"a member without a window", {shown(), shown()}, 3, false, false, false},
        {"no members", {}, 0, false, false, false},
        {"one member fading", {shown(), shown(0.99)}, 2, false, false, false},
        {"peeked out as a whole", {shown(), shown()}, 2, true, false, false},
        {"the program hidden", {shown(), shown()}, 2, false, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Policy::isStackPresented(c.windows, c.members, c.peekedOut, c.hidden),
                  c.presented)
            << c.what;
}
