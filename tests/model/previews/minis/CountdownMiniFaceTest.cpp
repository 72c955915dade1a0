/*
 * Checks how a countdown face splits the time left into day, hour and minute columns, and when it
 * counts as completed. CountdownMiniFace::at receives both the target and the current moment, so a
 * fixed now makes the results repeatable.
 */
#include "model/previews/minis/CountdownMiniFace.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Column = CountdownMiniFace::Column;

// A constant moment, so no test depends on the system clock.
const Date now(700'000'000);

std::optional<Date> ahead(double seconds)
{
    return now.addingSeconds(seconds);
}

} // namespace

// Leftover seconds are dropped, not rounded: 1 day, 2 hours, 3 minutes and 59 seconds shows 03
// minutes. With half a second left all columns read zero, yet the face is still running. The 5e12
// case is held to a span of 3.2e12 seconds, which is 37037037 days and 3200 seconds, or 53 whole
// minutes.
TEST(CountdownMiniFaceTest, RunningFaceShowsDaysHoursAndMinutesWithoutSeconds)
{
    const struct
    {
        double seconds;
        QList<Column> columns;
    } cases[] = {
        {86'400 + 2 * 3'600 + 3 * 60 + 59,
         {{"1", "DAYS"}, {"02", "HRS"}, {"03", "MINS"}}},
        {30, {{"0", "DAYS"}, {"00", "HRS"}, {"00", "MINS"}}},
        {0.5, {{"0", "DAYS"}, {"00", "HRS"}, {"00", "MINS"}}},
        {400 * 86'400.0, {{"400", "DAYS"}, {"00", "HRS"}, {"00", "MINS"}}},
        {5e12, {{"37037037", "DAYS"}, {"00", "HRS"}, {"53", "MINS"}}},
    };
    for (const auto &c : cases) {
        const CountdownMiniFace face = CountdownMiniFace::at(ahead(c.seconds), now);
        EXPECT_EQ(face.columns, c.columns) << c.seconds;
        EXPECT_FALSE(face.isDone());
    }
}

TEST(CountdownMiniFaceTest, ReachedMissingOrNonFiniteTargetsAreCompleted)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Reaching the target exactly already counts as done. Positive infinity is done too, although
    // it lies ahead, because no finite columns could show it.
    const std::optional<Date> targets[] = {
        std::nullopt,
        now,
        ahead(-1),
        Date(infinity),
        Date(-infinity),
        Date(std::numeric_limits<double>::quiet_NaN()),
    };
    for (const std::optional<Date> &target : targets)
        EXPECT_TRUE(CountdownMiniFace::at(target, now).isDone());
    EXPECT_EQ(CountdownMiniFace::completedText(), QStringLiteral("Completed"));
}
