/*
 * Checks what happens while a step button is held down. kindOf decides whether a control repeats
 * at all, repeatControlFor gives the control to send for each repeat, and the delay and interval
 * functions set the pace from the kind and the number of repeats so far. The last test chains
 * these times as a held button would see them.
 */
#include "model/previews/minis/HoldRepeat.h"

#include <gtest/gtest.h>
#include <QtCore/QList>

namespace {
using Kind = FanObjectControl::Kind;
}

TEST(HoldRepeatTest, StepControlsRepeatAsTheirKindAndReportTheirRepeat)
{
    const struct
    {
        Kind held;
        std::optional<HoldRepeatKind> kind;
        std::optional<FanObjectControl> repeat;
    } cases[] = {
        {Kind::clickerDecrease, HoldRepeatKind::clicker,
         FanObjectControl::repeat(Kind::clickerRepeat, false)},
        {Kind::clickerIncrease, HoldRepeatKind::clicker,
         FanObjectControl::repeat(Kind::clickerRepeat, true)},
        {Kind::progressDecrease, HoldRepeatKind::progress,
         FanObjectControl::repeat(Kind::progressRepeat, false)},
        {Kind::progressIncrease, HoldRepeatKind::progress,
         FanObjectControl::repeat(Kind::progressRepeat, true)},
        {Kind::openObjectReminder, std::nullopt, std::nullopt},
        {Kind::clickerRepeat, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const FanObjectControl held = FanObjectControl::of(c.held);
        EXPECT_EQ(HoldRepeat::kindOf(held), c.kind) << int(c.held);
        EXPECT_EQ(HoldRepeat::repeatControlFor(held), c.repeat) << int(c.held);
    }
    EXPECT_EQ(HoldRepeat::kindOf(TallyStep{false}), HoldRepeatKind::tally);
}

// The tally keeps one rate. The clicker starts at 0.14 and loses 0.0045 for each count until it
// reaches 0.05 at 20: a count of 2 gives 0.131 and 19 gives 0.0545. A negative count is treated as
// 0. Progress goes at 12 a second up to a count of 23 and at 24 a second from then on.
TEST(HoldRepeatTest, IntervalsFollowEachKindsRate)
{
    const struct
    {
        HoldRepeatKind kind;
        qint64 count;
        double seconds;
    } cases[] = {
        {HoldRepeatKind::tally, 1, 0.08},         {HoldRepeatKind::tally, 100, 0.08},
        {HoldRepeatKind::clicker, 0, 0.14},       {HoldRepeatKind::clicker, 1, 0.1355},
        {HoldRepeatKind::clicker, 2, 0.131},      {HoldRepeatKind::clicker, 19, 0.0545},
        {HoldRepeatKind::clicker, 20, 0.05},      {HoldRepeatKind::clicker, 500, 0.05},
        {HoldRepeatKind::clicker, -3, 0.14},      {HoldRepeatKind::progress, 1, 1.0 / 12},
        {HoldRepeatKind::progress, 23, 1.0 / 12}, {HoldRepeatKind::progress, 24, 1.0 / 24},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(HoldRepeat::intervalSeconds(c.kind, c.count), c.seconds, 1e-12)
            << int(c.kind) << " after " << c.count;
    EXPECT_DOUBLE_EQ(HoldRepeat::initialDelaySeconds(HoldRepeatKind::tally), 0.4);
    EXPECT_DOUBLE_EQ(HoldRepeat::initialDelaySeconds(HoldRepeatKind::clicker), 0.4);
    EXPECT_DOUBLE_EQ(HoldRepeat::initialDelaySeconds(HoldRepeatKind::progress), 29.0 / 60);
}

TEST(HoldRepeatTest, ProgressShiftsToTheFastRateAtTheTwentyFourthRepeat)
{
    // Holds the moment of each repeat since the press, starting with the first after the initial
    // delay. Its size is therefore the number of repeats so far, which is the count
    // intervalSeconds expects.
    QList<double> times{HoldRepeat::initialDelaySeconds(HoldRepeatKind::progress)};
    while (times.size() < 25)
        times.append(times.last() + HoldRepeat::intervalSeconds(HoldRepeatKind::progress,
                                                                times.size()));
    // The 24th repeat comes at 29/60 + 23/12 = 2.4 seconds. The next follows after 1/24 and not
    // 1/12, because the count is then 24.
    EXPECT_NEAR(times[23], 2.4, 1e-9);
    EXPECT_NEAR(times[24], 2.441667, 1e-6);
}
