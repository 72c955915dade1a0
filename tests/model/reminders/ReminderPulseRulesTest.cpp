/*
 * Checks how bright a reminder highlight is at a given age and when user activity ends it. Times
 * are in seconds.
 */
#include "model/reminders/ReminderPulseRules.h"

#include <gtest/gtest.h>

TEST(ReminderPulseRules, TheHighlightFadesInAndOutEveryCycleAndAOneShotStopsAfterTwo)
{
    struct Case
    {
        double age;
        bool oneShot;
        double opacity;
    };
    // One cycle lasts 1.1 s and peaks at 0.55 s. At 2.75 s a one-shot is over after two cycles,
    // while a pulse is at its third peak. A negative age gives 0.
    const Case cases[] = {
        {0, true, 0},     {0.275, true, 0.5}, {0.55, true, 1}, {1.1, true, 0},
        {1.65, true, 1},  {2.2, true, 0},     {2.75, true, 0}, {2.75, false, 1},
        {60.5, false, 0}, {-1, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ReminderPulseRules::opacityAt(c.age, c.oneShot), c.opacity, 1e-6)
            << c.age << (c.oneShot ? " one-shot" : " pulse");
}

TEST(ReminderPulseRules, ActivityEndsThePulsesPastTheirMinimumAndWaitsForTheYoungest)
{
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    const Date start(1000);
    // Started at 0 s and 3 s, activity at 5 s.
    const auto verdict = ReminderPulseRules::afterActivity(
        {{first, start}, {second, start.addingSeconds(3)}}, start.addingSeconds(5));
    EXPECT_EQ(verdict.ended, QList<QUuid>{first});
    ASSERT_TRUE(verdict.recheckInSeconds);
    // The second pulse is 2 s old and must reach 4.45 s, hence 2.45 s more; the first has passed
    // that at 5 s.
    EXPECT_NEAR(*verdict.recheckInSeconds, 2.45, 1e-9);

    const auto late = ReminderPulseRules::afterActivity({{first, start}}, start.addingSeconds(10));
    EXPECT_EQ(late.ended, QList<QUuid>{first});
    EXPECT_FALSE(late.recheckInSeconds);
}
