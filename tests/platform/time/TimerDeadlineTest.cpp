#include "platform/time/MainThreadScheduler.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimerDeadline.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QObject>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr Clock::Duration fiftyDays = std::chrono::days(50);

// Follows the deadline the way the real scheduler does: arm a step, let it pass, read again.
// Gives how many steps it took until the work fell due.
int stepsUntilDue(ManualClock &clock, const TimerDeadline &deadline,
                  const std::function<void(int step)> &betweenSteps = {})
{
    int steps = 0;
    for (Clock::Duration step = deadline.nextStep(clock); step > 0ns;
         step = deadline.nextStep(clock)) {
        EXPECT_LE(step, TimerDeadline::longestStep);
        clock.advance(step);
        ++steps;
        if (betweenSteps)
            betweenSteps(steps);
    }
    return steps;
}

} // namespace

TEST(TimerDeadlineTest, FiftyDaysFallDueAtFiftyDaysInSteps)
{
    ManualClock clock(Date(1000));
    const Clock::Instant start = clock.monotonicNow();
    const TimerDeadline deadline(clock, fiftyDays);

    EXPECT_EQ(stepsUntilDue(clock, deadline), 50 * 24);
    EXPECT_EQ(clock.monotonicNow() - start, fiftyDays);
    EXPECT_EQ(deadline.remaining(clock), 0ns);
}

TEST(TimerDeadlineTest, ALongWaitFollowsTheWallClock)
{
    // The machine sleeps ten days in the middle: the monotonic clock misses them.
    ManualClock clock(Date(1000));
    const TimerDeadline slept(clock, fiftyDays);
    const Date due = clock.now().addingSeconds(50 * 86400.0);
    stepsUntilDue(clock, slept, [&](int step) {
        if (step == 100)
            clock.setWallTime(clock.now().addingSeconds(10 * 86400.0));
    });
    EXPECT_EQ(clock.now(), due);

    // The clock set forward past the wall time: due at the end of the running step.
    ManualClock forward(Date(1000));
    const TimerDeadline skipped(forward, fiftyDays);
    forward.advance(10min);
    forward.setWallTime(forward.now().addingSeconds(60 * 86400.0));
    EXPECT_EQ(skipped.remaining(forward), 0ns);

    // The clock set back holds nothing up: the monotonic instant still counts.
    ManualClock back(Date(1000));
    const Clock::Instant start = back.monotonicNow();
    const TimerDeadline held(back, fiftyDays);
    back.setWallTime(Date(-1e9));
    stepsUntilDue(back, held);
    EXPECT_EQ(back.monotonicNow() - start, fiftyDays);
}

TEST(TimerDeadlineTest, AShortWaitIsAnIntervalWhateverTheWallClockDoes)
{
    ManualClock clock(Date(1000));
    const TimerDeadline debounce(clock, 200ms);
    clock.setWallTime(Date(1000 + 86400));
    EXPECT_EQ(debounce.remaining(clock), 200ms);
    EXPECT_EQ(TimerDeadline(clock, -5s).remaining(clock), 0ns);
}

TEST(MainThreadSchedulerTest, ArmsALongDelayInSteps)
{
    MainThreadScheduler scheduler;
    QObject context;
    bool ran = false;
    ScheduledWork work = scheduler.schedule(fiftyDays, &context, [&] { ran = true; });

    const auto armed = [&scheduler] {
        return QAbstractEventDispatcher::instance()->registeredTimers(&scheduler);
    };
    ASSERT_EQ(armed().size(), 1);
    EXPECT_EQ(
        armed().first().interval,
        std::chrono::duration_cast<std::chrono::milliseconds>(TimerDeadline::longestStep).count());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(work.isPending());

    work.cancel();
    EXPECT_TRUE(armed().isEmpty());
}
