/*
 * Checks that a progress count and its goal stay in range and that the fractions drawn from them
 * are always usable. The setters clamp the proposal first and then report whether the stored value
 * changed, so a caller can tell a real edit from one that had no effect. Lowering the goal may
 * also lower the count.
 */
#include "model/checklists/ChecklistProgressValues.h"

#include <gtest/gtest.h>

namespace {

ChecklistProgressValues values(ChecklistProgressType type, int current, int total,
                               bool complete = false)
{
    return {type, current, total, complete};
}

} // namespace

TEST(ChecklistProgressValuesTest, TheCountStaysWithinItsKindsRange)
{
    using enum ChecklistProgressType;
    const struct
    {
        ChecklistProgressValues start;
        int proposed;
        int expected;
        // Tells whether the stored count moved, not whether the proposal was accepted as given: 9
        // against a goal of 4 is a change from 3 but none from 4.
        bool changed;
    } cases[] = {
        {values(workedOn, 0, 4), -1, 0, false},
        {values(workedOn, 999999, 4), 1000000, 999999, false},
        {values(workedOn, 3, 4), 12, 12, true},
        {values(goalCount, 3, 4), 9, 4, true},
        {values(goalCount, 4, 4), 9, 4, false},
        {values(goalCount, 1, 4), -5, 0, true},
        {values(percent, 10, -3), 50, 0, true},
        {values(percent, 10, 100), 10, 10, false},
    };
    // Only workedOn may pass its total (12 of 4) and stops at 999999. goalCount and percent stop
    // at the total, and a negative total leaves 0 as the only value.
    for (const auto &c : cases) {
        ChecklistProgressValues changed = c.start;
        EXPECT_EQ(changed.setCurrent(c.proposed), c.changed) << c.proposed;
        EXPECT_EQ(changed.current, c.expected) << c.proposed;
    }
}

TEST(ChecklistProgressValuesTest, AGoalBelowTheCountTakesTheCountDown)
{
    ChecklistProgressValues goal = values(ChecklistProgressType::goalCount, 5, 5);
    EXPECT_TRUE(goal.setTotal(3));
    EXPECT_EQ(goal.current, 3);
    EXPECT_TRUE(goal.setTotal(1));
    EXPECT_EQ(goal.total, 2) << "2 at least";
    EXPECT_EQ(goal.current, 2);
    // 0 is raised to 2, which is already stored, so nothing changes and the result is false.
    EXPECT_FALSE(goal.setTotal(0));
    EXPECT_FALSE(goal.canDecreaseGoal());
    // The upper end of the goal's range is 50, so 80 still counts as a change from 2.
    EXPECT_TRUE(goal.setTotal(80));
    EXPECT_EQ(goal.total, 50);
    EXPECT_FALSE(goal.canIncreaseGoal());
}

TEST(ChecklistProgressValuesTest, FractionsNeverDivideByZero)
{
    const ChecklistProgressValues empty = values(ChecklistProgressType::percent, 0, 0);
    EXPECT_EQ(empty.ringFraction(), 0);
    EXPECT_EQ(empty.barFraction(), 0);
    EXPECT_EQ(empty.percentValue(), 0);

    EXPECT_EQ(values(ChecklistProgressType::goalCount, 1, 8).percentValue(), 13)
        << "12.5 rounds up";
    // 9 of 4 would be 2.25 and is capped at a full ring.
    EXPECT_EQ(values(ChecklistProgressType::workedOn, 9, 4).ringFraction(), 1);
    // The complete flag fills the ring whatever the count says.
    EXPECT_EQ(values(ChecklistProgressType::workedOn, 1, 4, true).ringFraction(), 1);
    EXPECT_EQ(values(ChecklistProgressType::goalCount, 1, 4).barFraction(), 0.25);

    ChecklistProgressValues done = values(ChecklistProgressType::workedOn, 2, 4);
    EXPECT_TRUE(done.markComplete());
    // A second call finds it complete already and reports no change.
    EXPECT_FALSE(done.markComplete());
}
