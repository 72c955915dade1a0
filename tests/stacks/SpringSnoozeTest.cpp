/*
 * Drives a snooze of the Spring from its start to its end and checks the windows, the state record
 * and the saved file on the way. The fixture sets a manual wall clock to 10:00 UTC and expands a
 * column of three notes, the last of them pinned. A test then starts or restores a snooze, moves
 * time through the scheduler, the wall clock or a time source, and looks at what is shown.
 * Visibility is read from the live panels, while the saved end is read by writing the stacks file
 * and decoding it again, so memory and disk are checked apart.
 */
#include "SpringDockingFixture.h"
#include "TestSupport.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/SystemSleepMonitor.h"
#include "stacks/StackController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/FinishAlarm.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTimeZone>
#include <functional>
#include <gtest/gtest.h>

// "Hide Spring" on the real controller: the windows it takes away, the end kept in the stacks
// file, the alarm that brings the Spring back (on time, early, after sleep or a clock change),
// the launch restore and the early end by docking, with the wall clock lent by the test.
namespace {

// The day is fixed at 21 December and the zone at UTC, so the machine's own time zone can't shift
// an expected end.
Date at(int year, int hour, int minute)
{
    return Date::fromQDateTime(
        QDateTime(QDate(year, 12, 21), QTime(hour, minute), QTimeZone::utc()));
}

// Emits didWake on demand, so a test can play a wake-up without the machine sleeping.
class WakingSleepMonitor final : public SystemSleepMonitor
{
public:
    bool isAvailable() const override { return true; }
    void wake() { Q_EMIT didWake(); }
};

class SpringSnoozeTest : public SpringDockingFixture
{
protected:
    void SetUp() override
    {
        SpringDockingFixture::SetUp();
        // Set before any snooze, because the end is reckoned from this time: an hour from here is
        // 11:00.
        scheduler.manualClock().setWallTime(at(2026, 10, 0));
        column = {noteMember(), noteMember(), noteMember()};
        spring().setMembers(column);
        // The last note is a member and a pin at once. That lets a test tell a folded member,
        // which stays away when the Spring returns, from a pinned one, which comes back with it.
        spring().pinnedMembers = {column.at(2)};
        // Starts folded so that expandSpring has work to do. If the column did not open, the fatal
        // assertion keeps the test body from running, as its hiding checks would prove little.
        spring().isCollapsed = true;
        controller().springDock().expandSpring();
        ASSERT_FALSE(spring().isCollapsed);
    }

    // True as soon as the anchor or one of the three member panels is visible. Mirror panels are
    // not looked at here.
    bool anyShown()
    {
        bool shown = anchor->isVisible();
        for (const SpringMemberRef &member : column)
            shown = shown || controller().springDock().springMemberBubblePanel(member)->isVisible();
        return shown;
    }

    // Saves first, so the file holds the present state and not one still waiting for a scheduled
    // save. An unreadable file, a file without a Spring and a Spring without an end all give
    // nullopt.
    std::optional<Date> writtenSnoozeEnd()
    {
        controller().persistStacksNow();
        QFile file(dataFolder() + u"/stacks.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto decoded = StackPersistenceJson::decode(file.readAll());
        if (!decoded || !decoded->spring || !decoded->spring->snoozedUntil)
            return std::nullopt;
        return Date::fromQDateTime(*decoded->spring->snoozedUntil);
    }

    QList<SpringMemberRef> column;
};

} // namespace

TEST_F(SpringSnoozeTest, AnHourHidesEveryWindowUntilTheAlarmAndTheFileKeepsTheEnd)
{
    auto *mirror = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
    mirror->orderFront();
    // The snooze may delete the panel or just hide it. The guarded pointer turns null in the first
    // case, so the check below holds for both.
    const QPointer<FanBubblePanel> heldMirror(mirror);
    spring().mirrorPanels = {mirror};

    // The argument picks a length and is not a count of hours: 1 ends an hour later, while 0 has
    // run out after 600 seconds in the hover test.
    controller().springReveal().snoozeSpring(1);

    EXPECT_EQ(spring().snoozedUntil, at(2026, 11, 0));
    EXPECT_TRUE(spring().isCollapsed);
    EXPECT_FALSE(anyShown()) << "anchor, docked and pinned bubbles are all away";
    EXPECT_TRUE(spring().mirrorPanels.isEmpty());
    EXPECT_FALSE(heldMirror && heldMirror->isVisible()) << "the mirror is ordered out";
    EXPECT_EQ(anchor->alpha(), 1) << "left opaque for the next show";
    EXPECT_EQ(writtenSnoozeEnd(), at(2026, 11, 0));

    controller().springDock().expandSpring();
    EXPECT_TRUE(spring().isCollapsed) << "no expanding while snoozed";

    // From 10:00 to 11:00 there are 3600 seconds, so this stops one second short and the next step
    // lands exactly on the end.
    scheduler.advanceSeconds(3599);
    EXPECT_TRUE(controller().springReveal().isSpringSnoozed());
    EXPECT_FALSE(anyShown());

    scheduler.advanceSeconds(1);
    EXPECT_FALSE(controller().springReveal().isSpringSnoozed());
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_TRUE(spring().isCollapsed) << "back folded to its anchor";
    EXPECT_FALSE(controller().springDock().springMemberBubblePanel(column.at(0))->isVisible());
    EXPECT_TRUE(controller().springDock().springMemberBubblePanel(column.at(2))->isVisible())
        << "the pinned bubble is back at its place";
    EXPECT_EQ(writtenSnoozeEnd(), std::nullopt);
}

// restoreSpringSnooze answers whether the Spring was hidden. An end still ahead is kept: from
// 10:45 to 11:00 leaves 15 × 60 = 900 seconds. At 11:05 the same end is five minutes past and is
// dropped. An end further off than a day is cut to 86400 seconds after the launch.
TEST_F(SpringSnoozeTest, TheLaunchRestoreKeepsAFutureEndWithinADayAndDropsAPastOne)
{
    const struct
    {
        const char *name;
        Date launch;
        Date saved;
        bool hidden;
        // Seconds until the Spring is back.
        double backAfter;
    } cases[] = {
        {"relaunched at 10:45", at(2026, 10, 45), at(2026, 11, 0), true, 900},
        {"relaunched at 11:05", at(2026, 11, 5), at(2026, 11, 0), false, 0},
        {"a date in the year 3000", at(2026, 10, 0), at(3000, 10, 0), true, 86400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Spring, so each begins with no end, the timer brought in line with
        // that and the anchor on screen.
        spring().snoozedUntil.reset();
        controller().springReveal().armSpringSnoozeTimer();
        anchor->orderFront();
        scheduler.manualClock().setWallTime(c.launch);

        EXPECT_EQ(controller().springReveal().restoreSpringSnooze(c.saved), c.hidden);

        EXPECT_EQ(controller().springReveal().isSpringSnoozed(), c.hidden);
        EXPECT_EQ(anchor->isVisible(), !c.hidden);
        if (!c.hidden)
            continue;
        // For the far date this is not the saved value: the end becomes 10:00 on 22 December 2026.
        EXPECT_EQ(spring().snoozedUntil, c.launch.addingSeconds(c.backAfter));
        scheduler.advanceSeconds(c.backAfter - 1);
        EXPECT_FALSE(anchor->isVisible());
        scheduler.advanceSeconds(1);
        EXPECT_FALSE(controller().springReveal().isSpringSnoozed());
        EXPECT_TRUE(anchor->isVisible());
    }
}

TEST_F(SpringSnoozeTest, AnEarlyLookArmsAgainForTheSameEndAndPullsAFarOneInToADay)
{
    controller().springReveal().snoozeSpring(1);
    // The clock was set back an hour: the alarm that was due now looks too early.
    scheduler.manualClock().setWallTime(at(2026, 9, 0));
    // Called directly, so no scheduler time passes. The end is compared with the wall clock: at
    // 9:00 there are two hours left until 11:00, so the Spring stays hidden and the alarm is set
    // for the same 11:00, not for an hour from now.
    controller().springReveal().springSnoozeTimerFired();
    EXPECT_TRUE(controller().springReveal().isSpringSnoozed());
    EXPECT_FALSE(anchor->isVisible());
    ASSERT_TRUE(spring().snoozeTimer);
    EXPECT_EQ(spring().snoozeTimer->armedDate(), at(2026, 11, 0));

    // The day's limit is counted from the moment of the look: at 9:00 the end is pulled in to 9:00
    // on the next day.
    spring().snoozedUntil = at(3000, 10, 0);
    controller().springReveal().springSnoozeTimerFired();
    EXPECT_EQ(spring().snoozedUntil, at(2026, 9, 0).addingSeconds(86400));
    EXPECT_EQ(spring().snoozeTimer->armedDate(), spring().snoozedUntil);
    EXPECT_EQ(writtenSnoozeEnd(), spring().snoozedUntil) << "the pulled-in end is saved";
}

TEST_F(SpringSnoozeTest, WakingOrASetClockPastTheEndShowsTheSpringAtOnce)
{
    WakingSleepMonitor sleep;
    ClockChangeMonitor clockChanges(scheduler);
    controller().springReveal().followSpringSnoozeTimeSources(&sleep, &clockChanges);
    const struct
    {
        const char *name;
        std::function<void()> timeMoved;
    } cases[] = {
        {"woke from sleep", [&] { sleep.wake(); }},
        {"clock set", [&] { Q_EMIT clockChanges.systemClockChanged(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to 10:00 for each case, since the case before left the clock at 11:30.
        scheduler.manualClock().setWallTime(at(2026, 10, 0));
        controller().springReveal().snoozeSpring(0);
        ASSERT_FALSE(anchor->isVisible());
        // Wall time moved on without the monotonic timers noticing.
        scheduler.manualClock().setWallTime(at(2026, 11, 30));

        // No scheduler time passes between the jump to 11:30 and the checks, so the snooze has to
        // be ended by this signal and not by its alarm.
        c.timeMoved();

        EXPECT_FALSE(controller().springReveal().isSpringSnoozed());
        EXPECT_TRUE(anchor->isVisible());
    }
}

// Docking has to bring the Spring back, or the new bubble would join a column that is out of
// sight.
TEST_F(SpringSnoozeTest, DockingANewBubbleEndsTheSnoozeAndShowsTheSpring)
{
    controller().springReveal().snoozeSpring(3);
    const SpringMemberRef newcomer = noteMember();

    controller().springDock().dockCollapsedBubbleInSpring(newcomer, 0);

    EXPECT_FALSE(controller().springReveal().isSpringSnoozed());
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_TRUE(controller().springDock().isSpringMember(newcomer));
    EXPECT_EQ(writtenSnoozeEnd(), std::nullopt);
    // Nothing is left armed to hide or show it later.
    scheduler.advanceSeconds(86400);
    EXPECT_TRUE(anchor->isVisible());
}

TEST_F(SpringSnoozeTest, ASpringThatRevealsOnHoverComesBackBehindItsPillsNotAsItsAnchor)
{
    // Decides the form in which the Spring returns: its pill with the anchor unseen, where the
    // first test gets the visible anchor.
    spring().revealOnHover = true;
    controller().springReveal().snoozeSpring(0);
    // While snoozed the phase is Inactive and not Pill, so the pills are away as well.
    EXPECT_EQ(spring().revealPresentation.phase, SpringRevealPresentationState::Phase::Inactive);
    EXPECT_FALSE(spring().isRevealedByHover);

    scheduler.advanceSeconds(600);

    EXPECT_FALSE(controller().springReveal().isSpringSnoozed());
    EXPECT_EQ(spring().revealPresentation.phase, SpringRevealPresentationState::Phase::Pill)
        << "back behind its pills";
    EXPECT_FALSE(anchor->isVisible()) << "the reveal presentation owns the anchor";
    EXPECT_TRUE(controller().springDock().springMemberBubblePanel(column.at(2))->isVisible());
}

// The tour has its own ways to hide and show the Spring, and each must leave the snooze running.
// The mouse-over lesson must still call back, or the tour would stop there.
TEST_F(SpringSnoozeTest, TheTourNeitherTucksNorShowsASnoozedSpring)
{
    const struct
    {
        const char *name;
        std::function<void()> step;
    } cases[] = {
        {"tucked into its pill",
         [&] {
             controller().springTour().tuckSpringIntoRevealPill();
         }},
        {"restored after the tour",
         [&] {
             controller().springTour().restoreSpringFromTour();
         }},
        {"the mouse-over lesson",
         [&] {
             bool lessonGoesOn = false;
             controller().springTour().prepareSpringMouseoverStep([&] { lessonGoesOn = true; });
             // The flag is a local of this step, so the callback has to come before the step
             // returns. Two seconds allow for that and stay within the snooze.
             scheduler.advanceSeconds(2);
             EXPECT_TRUE(lessonGoesOn);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        spring().revealOnHover = false;
        controller().springReveal().snoozeSpring(0);
        ASSERT_FALSE(anyShown());

        c.step();

        EXPECT_TRUE(controller().springReveal().isSpringSnoozed());
        EXPECT_FALSE(anyShown());
        EXPECT_EQ(spring().revealPresentation.phase, SpringRevealPresentationState::Phase::Inactive);
        // Ended by hand, so the next case starts a snooze of its own.
        controller().springReveal().endSpringSnooze();
    }
}
