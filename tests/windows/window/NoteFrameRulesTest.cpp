/*
 * Runs tables of proposed frames, side lengths and note states through the NoteFrameRules
 * functions and compares the results exactly. Sanitizing has three outcomes: a usable frame is
 * adjusted, an unusable one gives way to the current frame, and a fallback frame steps in when the
 * current one is unusable too. The other tests pin the edge of the hard cap and the size limits
 * for loose, collapsed and laid-out notes. No window or screen is needed, since every input is a
 * plain value.
 */
#include "windows/window/NoteFrameRules.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using NoteFrameRules::FrameContext;

// Serves only as input. NaN compares unequal even to itself, so an expected frame holding it could
// never match.
constexpr double frameRulesNaN = std::numeric_limits<double>::quiet_NaN();
const Rect frameRulesSaneCurrent{40, 60, 300, 400};
// Its 20000 width breaks the same limit as an absurd proposal, so it cannot serve as the
// replacement frame.
const Rect frameRulesAbsurdCurrent{0, 0, 20000, 400};

struct SanitizeCase
{
    const char *name;
    Rect proposed;
    FrameContext context;
    Rect expected;
};

} // namespace

TEST(NoteFrameRulesTest, SanitizeFrame)
{
    // Growing in height keeps y + height fixed and lowers y. A frame at y 20 with height 20 has
    // its top edge at 40, so height 52 gives y = 40 - 52 = -12 and a band of 60 gives y = -20.
    // Growing in width keeps x.
    const SanitizeCase cases[] = {
        {"too narrow grows to 220", {10, 20, 100, 300}, {frameRulesSaneCurrent}, {10, 20, 220, 300}},
        {"too low grows to 52 from its top edge",
         {10, 20, 300, 20},
         {frameRulesSaneCurrent},
         {10, -12, 300, 52}},
        {"a band taller than 52 is the minimum",
         {10, 20, 300, 20},
         {frameRulesSaneCurrent, false, 60},
         {10, -20, 300, 60}},
        {"a band of 900 is ignored", {10, 20, 300, 20}, {frameRulesSaneCurrent, false, 900},
         {10, -12, 300, 52}},
        {"a collapsed note keeps its 37-point band", {10, 20, 300, 37}, {frameRulesSaneCurrent, true},
         {10, 20, 300, 37}},
        {"a collapsed note shorter than its band", {10, 20, 300, 30}, {frameRulesSaneCurrent, true, 40},
         {10, 10, 300, 40}},
        {"width 20000 is rejected whole", {10, 20, 20000, 300}, {frameRulesSaneCurrent},
         frameRulesSaneCurrent},
        {"width 20000 with an absurd current frame", {10, 20, 20000, 300},
         {frameRulesAbsurdCurrent}, NoteFrameRules::fallbackFrame},
        {"non-finite origin takes the current frame", {frameRulesNaN, 20, 300, 300},
         {frameRulesSaneCurrent}, frameRulesSaneCurrent},
        {"non-finite origin and no sane current frame", {frameRulesNaN, 20, 300, 300},
         {frameRulesAbsurdCurrent}, NoteFrameRules::fallbackFrame},
        {"a zero width is not usable", {10, 20, 0, 300}, {frameRulesSaneCurrent},
         frameRulesSaneCurrent},
        {"a far origin is pulled in", {5e6, -5e6, 300, 300}, {frameRulesSaneCurrent},
         {1e6, -1e6, 300, 300}},
        {"a sane frame is kept exactly", {10.25, 20.5, 330.75, 480.5}, {frameRulesSaneCurrent},
         {10.25, 20.5, 330.75, 480.5}},
    };
    for (const SanitizeCase &c : cases)
        EXPECT_EQ(NoteFrameRules::sanitizeFrame(c.proposed, c.context), c.expected) << c.name;
}

TEST(NoteFrameRulesTest, HardCapIsWithinHalfAPointOfTheLargestSide)
{
    // The cap is 16000 less half a point: 15999.6 counts, 15999.4 does not, and lengths above
    // 16000 still count. NaN must come out as not capped.
    EXPECT_TRUE(NoteFrameRules::isHardCapped(16000));
    EXPECT_TRUE(NoteFrameRules::isHardCapped(15999.6));
    EXPECT_FALSE(NoteFrameRules::isHardCapped(15999.4));
    EXPECT_TRUE(NoteFrameRules::isHardCapped(16000.5));
    EXPECT_FALSE(NoteFrameRules::isHardCapped(frameRulesNaN));
}

TEST(NoteFrameRulesTest, SizeLimitsFollowStateAndScreen)
{
    struct Case
    {
        const char *name;
        bool collapsed;
        bool laidOut;
        Rect visible;
        Size minimum;
        Size maximum;
    };
    // Being laid out lifts the maximum to 16000 whatever the screen, while collapsing changes only
    // the minimum height. On the 100 by 50 screen the maximum is raised to 220 by 52, so it never
    // falls below the minimum.
    const Case cases[] = {
        {"loose note", false, false, {0, 0, 1000, 700}, {220, 52}, {700, 676}},
        {"collapsed loose note", true, false, {0, 0, 1000, 700}, {220, 37}, {700, 676}},
        {"laid out in a stack", false, true, {0, 0, 1000, 700}, {220, 130}, {16000, 16000}},
        {"collapsed and laid out", true, true, {0, 0, 1000, 700}, {220, 37}, {16000, 16000}},
        {"a tiny screen still allows the smallest note", false, false, {0, 0, 100, 50},
         {220, 52}, {220, 52}},
    };
    for (const Case &c : cases) {
        const auto limits = NoteFrameRules::noteWindowSizeLimits(c.collapsed, c.laidOut, c.visible);
        EXPECT_EQ(limits.minimum, c.minimum) << c.name;
        EXPECT_EQ(limits.maximum, c.maximum) << c.name;
    }
}
