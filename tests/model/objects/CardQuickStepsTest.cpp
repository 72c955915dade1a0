/*
 * Checks the quick changes made to progress bars, clickers, tallies and focus timers straight from
 * their cards. The list functions take the items and an identifier and answer with a changed list,
 * or with nothing when the identifier matches no item. Progress and clickers also answer nothing
 * when the value would not move. Where one step builds on another, the returned list is passed to
 * the next call.
 */
#include "model/inline/InlineTally.h"
#include "model/objects/cards/CardQuickSteps.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Each item gets its own identifier, since the functions under test find an item by it.
FloatingProgress progress(double current, double target, double step, bool negatives = false)
{
    FloatingProgress item;
    item.id = QUuid::createUuid();
    item.current = current;
    item.target = target;
    item.step = step;
    item.allowsNegative = negatives;
    return item;
}

FloatingClicker clicker(qint64 count, qint64 step = 1, std::optional<qint64> goal = {})
{
    FloatingClicker item;
    item.id = QUuid::createUuid();
    item.count = count;
    item.step = step;
    item.goal = goal;
    return item;
}

} // namespace

TEST(CardQuickStepsTest, ProgressAmountsFollowStepTargetAndFraction)
{
    struct Case
    {
        FloatingProgress item;
        bool increase;
        std::optional<double> fraction;
        double expected;
    };
    // A given fraction overrides the direction: these rows pass false and still rise. It is held
    // between 0 and 1, with NaN taken as 0, and 1.2 lands on the target 10 rather than on 9, the
    // nearest step of 3. Without a fraction one step is added or taken: 8 plus 5 stops at 10, and
    // 1 less 5 stops at 0 unless negatives are allowed. A third of the way, 0.33 of 10 is 3.3, or
    // 13 steps of 0.25.
    const Case cases[] = {
        // 5 / 3 rounds to 2 steps of 3.
        {progress(0, 10, 3), false, 0.5, 6},
        {progress(0, 10, 3), false, 1.2, 10},
        {progress(4, 10, 3), false, -1, 0},
        {progress(4, 10, 3), false, std::numeric_limits<double>::quiet_NaN(), 0},
        {progress(1, 10, 5), false, std::nullopt, 0},
        {progress(1, 10, 5, true), false, std::nullopt, -4},
        {progress(8, 10, 5), true, std::nullopt, 10},
        {progress(0, 2e9, 1e9), true, std::nullopt, 999'999'999},
        {progress(0.5, 10, 0.25), false, 0.33, 3.25},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(CardQuickSteps::changedProgressAmount(c.item, c.increase, c.fraction),
                         c.expected)
            << c.item.current << " step " << c.item.step;
}

TEST(CardQuickStepsTest, ProgressThatWouldNotMoveAnswersNothing)
{
    const FloatingProgress atTarget = progress(10, 10, 1);
    const FloatingProgress pastTarget = progress(12, 10, 1);
    EXPECT_FALSE(CardQuickSteps::changedProgressItems({atTarget}, atTarget.id, true, {}));
    // An amount already past its target is not pulled back to it by an increase.
    EXPECT_FALSE(CardQuickSteps::changedProgressItems({pastTarget}, pastTarget.id, true, {}));
    EXPECT_FALSE(CardQuickSteps::changedProgressItems({atTarget}, QUuid::createUuid(), false, {}));
    // Lowering still works from beyond the target, and by a plain step: 12 less 1 is 11.
    const auto lowered = CardQuickSteps::changedProgressItems({pastTarget}, pastTarget.id, false, {});
    // ASSERT leaves the test here if there is no list, so the next line never reads an empty
    // optional.
    ASSERT_TRUE(lowered);
    EXPECT_EQ(lowered->first().current, 11);
}

TEST(CardQuickStepsTest, ClickerStopsAtItsBoundsWithoutOverflow)
{
    // A count at its bound answers nothing when pushed further, so the caller can tell that no
    // change took place.
    const FloatingClicker atTop = clicker(999'999'999);
    EXPECT_FALSE(CardQuickSteps::steppedClickers({atTop}, atTop.id, true));
    const FloatingClicker atBottom = clicker(-999'999'999);
    EXPECT_FALSE(CardQuickSteps::steppedClickers({atBottom}, atBottom.id, false));

    // A stored count far out of range comes back within the bounds, not wrapped round.
    const FloatingClicker corrupt = clicker(std::numeric_limits<qint64>::max(), 1'000'000);
    const auto clamped = CardQuickSteps::steppedClickers({corrupt}, corrupt.id, true);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->newCount, 999'999'999);

    // The goal is reported on the step that arrives at it, 9 to 10. The next step goes on past the
    // goal and does not report it again.
    const FloatingClicker nearGoal = clicker(9, 1, 10);
    const auto reached = CardQuickSteps::steppedClickers({nearGoal}, nearGoal.id, true);
    ASSERT_TRUE(reached);
    EXPECT_TRUE(reached->reachedGoal);
    EXPECT_EQ(reached->clickers.first().count, 10);
    const auto beyond = CardQuickSteps::steppedClickers(reached->clickers, nearGoal.id, true);
    ASSERT_TRUE(beyond);
    EXPECT_FALSE(beyond->reachedGoal);
}

TEST(CardQuickStepsTest, TalliesStayWithinTheirRange)
{
    InlineTally low{QUuid::createUuid(), 0};
    InlineTally high{QUuid::createUuid(), 999'999'999};
    InlineTally corrupt{QUuid::createUuid(), std::numeric_limits<qint64>::max()};
    // A tally at its bound still gives back a list, with the count unchanged, where a clicker
    // would answer nothing. Only an unknown identifier yields no list.
    EXPECT_EQ(CardQuickSteps::steppedTallies({low}, low.id, false)->first().count, 0);
    EXPECT_EQ(CardQuickSteps::steppedTallies({high}, high.id, true)->first().count, 999'999'999);
    EXPECT_EQ(CardQuickSteps::steppedTallies({corrupt}, corrupt.id, true)->first().count,
              999'999'999);
    EXPECT_EQ(CardQuickSteps::steppedTallies({low}, low.id, true)->first().count, 1);
    EXPECT_FALSE(CardQuickSteps::steppedTallies({low}, high.id, true));
}

TEST(CardQuickStepsTest, FocusTimerStartsAndPauses)
{
    FloatingFocusTimer timer;
    timer.id = QUuid::createUuid();
    const Date at(700000000);
    const auto started = CardQuickSteps::toggledFocusTimers({timer}, timer.id, at);
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->first().isRunning());
    // The second toggle works on the list from the first, because the local timer was never
    // changed and is still stopped.
    const auto paused = CardQuickSteps::toggledFocusTimers(*started, timer.id, Date(700000060));
    ASSERT_TRUE(paused);
    EXPECT_FALSE(paused->first().isRunning());
    EXPECT_FALSE(CardQuickSteps::toggledFocusTimers({timer}, QUuid::createUuid(), at));
}
