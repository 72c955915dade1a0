/*
 * Runs the repeater that turns a held button into repeated actions, on a clock that moves only
 * when a test advances it. `start` begins a hold with the callback for its repeats, and `release`
 * ends it but leaves the press state to a posted reset, so a click arriving with the release can
 * still see what the hold did. A hold also ends by another press, by `cancel`, by a primary button
 * found up, or by the owner widget going away.
 */
#include "library/cardbody/HeldControlRepeater.h"

#include "platform/input/PointerButtons.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class HeldControlRepeaterTest : public ::testing::Test
{
protected:
    class TestButtons final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return pressed; }
        // Down from the start, because a repeat that finds the button up ends the hold.
        bool pressed = true;
    };

    static FanObjectControl control(FanObjectControl::Kind kind)
    {
        return FanObjectControl::of(kind);
    }
    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
    // Presses `button` and records the time of each repetition.
    void press(const HeldButton &button)
    {
        pressedAt = now();
        // Times count from the latest press, while the list keeps growing over several presses
        // until a test clears it.
        repeater.start(button, [this] { repeatTimes.append(now() - pressedAt); });
    }

    ManualScheduler scheduler;
    TestButtons buttons;
    // Takes the scheduler and the buttons, so it is declared after them: built later and destroyed
    // earlier.
    HeldControlRepeater repeater{scheduler, buttons};
    double pressedAt = 0;
    QList<double> repeatTimes;
};

TEST_F(HeldControlRepeaterTest, TallyStepsAtThePressThenEveryEightiethAfterTheFirstWait)
{
    // Repeats come at 0.4 s and then 0.08 s apart: a hold of 1 s has eight, from 0.4 to 0.96, and
    // the step at the press makes 9. At 0.3 s none is due yet, and at exactly 0.4 s the first one
    // counts.
    const struct
    {
        double heldSeconds;
        qsizetype steps;
    } cases[] = {{1.0, 9}, {0.3, 1}, {0.4, 2}};
    for (const auto &c : cases) {
        qsizetype steps = 0;
        // The capsule steps once at the press; the hold adds the rest.
        ++steps;
        repeater.start(TallyStep{true}, [&] { ++steps; });
        scheduler.advanceSeconds(c.heldSeconds);
        repeater.release(TallyStep{true});
        // The click that ends the press comes in the same turn and must not step again.
        EXPECT_TRUE(repeater.pressOutstanding());
        scheduler.advanceSeconds(1);
        EXPECT_FALSE(repeater.pressOutstanding());
        EXPECT_EQ(steps, c.steps) << "held " << c.heldSeconds << " s";
    }
}

TEST_F(HeldControlRepeaterTest, ClickerRepeatsFasterAndItsReleasingClickReportsNothing)
{
    const HeldButton plus = control(FanObjectControl::Kind::clickerIncrease);
    press(plus);
    scheduler.advanceSeconds(1);
    // The gaps shrink by 0.0045 s each time: 0.1355, 0.131, 0.1265, 0.122. The next, 0.1175, would
    // land at 1.0325, after the one second held.
    const QList<double> expected{0.4, 0.5355, 0.6665, 0.793, 0.915};
    ASSERT_EQ(repeatTimes.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(repeatTimes[i], expected[i], 1e-6) << "repeat " << i + 1;

    repeater.release(plus);
    // The click at the release sees the hold's repeats, so no clickerIncrease follows.
    EXPECT_EQ(repeater.repeatCount(), 5);
    // The hold is over at once, but the count stays until the reset posted by the release has run.
    EXPECT_FALSE(repeater.heldButton());
    scheduler.runDue();
    EXPECT_EQ(repeater.repeatCount(), 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(repeatTimes.size(), 5);

    // A click shorter than the first wait leaves the count at 0: the click itself reports.
    press(plus);
    scheduler.advanceSeconds(0.39);
    repeater.release(plus);
    EXPECT_EQ(repeater.repeatCount(), 0);
    EXPECT_EQ(repeatTimes.size(), 5);
}

TEST_F(HeldControlRepeaterTest, ProgressRepeatsInTwoGears)
{
    press(control(FanObjectControl::Kind::progressDecrease));
    scheduler.advanceSeconds(2.45);
    // From 29/60 s, 23 gaps of 1/12 s lead to the 24th repeat at 2.4 s. Then the gap halves to
    // 1/24 s, so the 25th comes at 2.441667 and a 26th would fall after 2.45.
    ASSERT_EQ(repeatTimes.size(), 25);
    EXPECT_NEAR(repeatTimes[0], 29.0 / 60, 1e-6);
    EXPECT_NEAR(repeatTimes[1] - repeatTimes[0], 1.0 / 12, 1e-6);
    EXPECT_NEAR(repeatTimes[23], 2.4, 1e-6);
    EXPECT_NEAR(repeatTimes[24], 2.441667, 1e-6);
}

TEST_F(HeldControlRepeaterTest, ControlsThatDoNotRepeatAreHeldWithoutRepeating)
{
    press(control(FanObjectControl::Kind::openObjectReminder));
    scheduler.advanceSeconds(2);
    EXPECT_TRUE(repeatTimes.isEmpty());
    EXPECT_TRUE(repeater.heldButton());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(HeldControlRepeaterTest, RepeatsStopOnceThePrimaryButtonIsFoundUp)
{
    const HeldButton plus = control(FanObjectControl::Kind::clickerIncrease);
    press(plus);
    scheduler.advanceSeconds(0.6);
    buttons.pressed = false; // released where the button never heard of it
    scheduler.advanceSeconds(2);
    // The repeats at 0.4 and 0.5355 s were in time. The one due at 0.6665 finds the button up, so
    // it neither calls back nor schedules another.
    EXPECT_EQ(repeatTimes.size(), 2);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // A new press of the same button holds it anew.
    buttons.pressed = true;
    press(plus);
    EXPECT_EQ(repeater.repeatCount(), 0);
    scheduler.advanceSeconds(0.4);
    EXPECT_EQ(repeatTimes.size(), 3);
    EXPECT_EQ(repeater.repeatCount(), 1);
}

TEST_F(HeldControlRepeaterTest, PressingAnotherButtonEndsTheFirstHold)
{
    int firstRepeats = 0;
    repeater.start(control(FanObjectControl::Kind::clickerIncrease), [&] { ++firstRepeats; });
    scheduler.advanceSeconds(0.45);
    ASSERT_EQ(firstRepeats, 1);
    // Starting the running hold again leaves it alone.
    repeater.start(control(FanObjectControl::Kind::clickerIncrease), [] { FAIL(); });
    // Now 0.55 s into the first hold, its second repeat, due at 0.5355, has come. A restarted hold
    // would have waited until 0.85.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(firstRepeats, 2);

    press(control(FanObjectControl::Kind::clickerDecrease));
    EXPECT_EQ(repeater.repeatCount(), 0);
    // The first button's release arrives late and ends nothing.
    repeater.release(control(FanObjectControl::Kind::clickerIncrease));
    scheduler.advanceSeconds(0.45);
    EXPECT_EQ(firstRepeats, 2);
    ASSERT_EQ(repeatTimes.size(), 1);
    EXPECT_NEAR(repeatTimes[0], 0.4, 1e-6);
}

TEST_F(HeldControlRepeaterTest, ARepetitionWhoseCallbackEndsTheHoldIsTheLast)
{
    int repeats = 0;
    repeater.start(TallyStep{false}, [&] {
        // The cancel comes from inside a repeat, so the repeater must not schedule the next one
        // after the callback returns, or a fourth would follow.
        if (++repeats == 3)
            repeater.cancel();
    });
    scheduler.advanceSeconds(2);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(HeldControlRepeaterTest, APressRightAfterAReleaseKeepsItsOwnPressState)
{
    // Both presses are of the same button, so the reset has to tell presses apart, not buttons.
    repeater.start(TallyStep{true}, {});
    repeater.release(TallyStep{true});
    repeater.start(TallyStep{true}, {});
    scheduler.runDue();
    // The reset queued by the first release must not clear the second press.
    EXPECT_TRUE(repeater.pressOutstanding());
}

TEST_F(HeldControlRepeaterTest, AHoldWhoseReleaseNeverComesEndsWhenTheOwnerGoesAway)
{
    const struct
    {
        const char *name;
        std::function<void(QWidget &)> leave;
    } cases[] = {
        {"hidden", [](QWidget &owner) { owner.hide(); }},
        {"window deactivated",
         [](QWidget &owner) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(&owner, &deactivate);
         }},
    };
    for (const auto &c : cases) {
        QWidget owner;
        owner.show();
        repeater.cancelOnHideOf(owner);
        repeatTimes.clear();
        press(control(FanObjectControl::Kind::progressIncrease));
        scheduler.advanceSeconds(0.5);
        // The first progress repeat comes at 0.483 s and the second would at 0.567, so 0.5 s gives
        // exactly one.
        ASSERT_EQ(repeatTimes.size(), 1) << c.name;
        c.leave(owner);
        EXPECT_FALSE(repeater.heldButton()) << c.name;
        EXPECT_EQ(repeater.repeatCount(), 0) << c.name;
        // Leaving clears the press state at once, unlike a release, which waits for its posted
        // reset.
        EXPECT_FALSE(repeater.pressOutstanding()) << c.name;
        scheduler.advanceSeconds(2);
        EXPECT_EQ(repeatTimes.size(), 1) << c.name;
    }
}
