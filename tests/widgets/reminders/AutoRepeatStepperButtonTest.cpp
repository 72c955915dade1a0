/*
 * Drives one stepper arrow with real Qt mouse events while a manually advanced scheduler supplies
 * the time, so the repeat schedule can be compared to within a microsecond. The step callback
 * appends the elapsed seconds to a list, and the tests compare the length or the times in that
 * list after pressing, advancing and releasing. Held repeats come from advancing the scheduler,
 * whereas the accessibility press also needs the real event loop to run.
 */
#include "platform/time/ManualScheduler.h"
#include "widgets/reminders/AutoRepeatStepperButton.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One arrow on a manual clock, recording when it steps (seconds since the fixture began).
class AutoRepeatStepperButtonTest : public ::testing::Test
{
protected:
    AutoRepeatStepperButtonTest()
        : start(scheduler.clock().monotonicNow()),
          button(
              AutoRepeatStepperButton::Direction::up,
              [this] {
                  steps.append(
                      std::chrono::duration<double>(scheduler.clock().monotonicNow() - start)
                          .count());
              },
              scheduler)
    {
        button.show();
    }

    void press() { QTest::mousePress(&button, Qt::LeftButton, {}, {5, 5}); }
    void release() { QTest::mouseRelease(&button, Qt::LeftButton, {}, {5, 5}); }

    // Declaration order matters: start reads the scheduler's clock and the button is handed the
    // scheduler, so both must be built after it.
    ManualScheduler scheduler;
    Clock::Instant start;
    QList<double> steps;
    AutoRepeatStepperButton button;
};

TEST_F(AutoRepeatStepperButtonTest, AHoldStepsAtOnceThenEveryTenthThenEveryTwentieth)
{
    press();
    scheduler.advanceSeconds(2.0);
    release();
    // Time after the release would bring out a repeat that outlived the hold.
    scheduler.advanceSeconds(1.0);
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.first(), 0.0);
    QList<double> expected{0.0};
    for (int tenth = 0; tenth <= 10; ++tenth)
        expected.append(0.45 + 0.1 * tenth); // the last slow step, at 1.45 s
    // Eleven fast steps, 1.5 to 2.0 s, join the first step and eleven slow ones for 23 in all. The
    // 1e-9 slack keeps 2.0 in the list although adding 0.05 repeatedly gathers rounding error.
    for (double at = 1.5; at <= 2.0 + 1e-9; at += 0.05)
        expected.append(at);
    ASSERT_EQ(steps.size(), expected.size()) << steps.size();
    for (qsizetype index = 0; index < steps.size(); ++index)
        EXPECT_NEAR(steps[index], expected[index], 1e-6) << index;
    EXPECT_FALSE(button.isHeld());
}

TEST_F(AutoRepeatStepperButtonTest, ShortPressesStepOnce)
{
    // Both holds end before the first repeat, due at 0.45 s.
    for (const double held : {0.1, 0.3}) {
        steps.clear();
        press();
        scheduler.advanceSeconds(held);
        release();
        scheduler.advanceSeconds(1.0);
        EXPECT_EQ(steps.size(), 1) << held;
    }
}

TEST_F(AutoRepeatStepperButtonTest, MovingThePressedPointerStartsNoSecondRepetition)
{
    press();
    QTest::mouseMove(&button, {8, 6});
    // A move well outside the widget with the left button still down; the hold must survive it and
    // keep its original timing.
    QMouseEvent outside(QEvent::MouseMove, QPointF(-40, 60), QPointF(-40, 60), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &outside);
    EXPECT_EQ(steps.size(), 1);
    scheduler.advanceSeconds(0.55);
    EXPECT_EQ(steps.size(), 3); // 0, 0.45, 0.55
    release();
    scheduler.advanceSeconds(1.0);
    EXPECT_EQ(steps.size(), 3);
}

TEST_F(AutoRepeatStepperButtonTest, WorkLeftFromAnEarlierPressDoesNothing)
{
    press();
    scheduler.advanceSeconds(0.2);
    release();
    press(); // within the first press's 0.35-s wait
    // Now 0.4 s after the first press and 0.2 s after the second: the first press's wait ends
    // inside this advance and must add no step.
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(steps.size(), 2);
    scheduler.advanceSeconds(0.25); // the second press's first repeat, 0.45 s after it
    EXPECT_EQ(steps.size(), 3);
    release();
}

TEST_F(AutoRepeatStepperButtonTest, HidingDuringAHoldStopsAtOnce)
{
    press();
    scheduler.advanceSeconds(0.6);
    // Three steps by now, at 0, 0.45 and 0.55 s.
    const qsizetype before = steps.size();
    button.hide();
    scheduler.advanceSeconds(1.0);
    EXPECT_EQ(steps.size(), before);
    EXPECT_FALSE(button.isHeld());
}

TEST_F(AutoRepeatStepperButtonTest, AccessibilityNamesItAndItsPressStepsOnce)
{
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Increase Time"));
    AutoRepeatStepperButton down(
        AutoRepeatStepperButton::Direction::down, [] {}, scheduler);
    EXPECT_EQ(down.accessibleName(), QStringLiteral("Decrease Time"));
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->actionInterface(), nullptr);
    shown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press clicks on the real event loop, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !steps.isEmpty(); }, 5000));
    // A press that left the button held would repeat during these two seconds.
    scheduler.advanceSeconds(2.0);
    EXPECT_EQ(steps.size(), 1);
    EXPECT_FALSE(button.isHeld());
}

} // namespace
