#include "FakePressMonitor.h"
#include "platform/input/PointerMoveWait.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QObject>
#include <gtest/gtest.h>
#include <memory>

// Work that waits for the pointer to move, with a deadline: it runs once, and the monitor is
// asked for pointer activity only while it waits.
class PointerMoveWaitTest : public ::testing::Test
{
protected:
    ScheduledWork wait(QObject *owner)
    {
        return waitForPointerMove(monitor, scheduler, Clock::seconds(1), owner, [this] { ++runs; });
    }

    FakePressMonitor monitor;
    ManualScheduler scheduler;
    QObject context;
    int runs = 0;
};

TEST_F(PointerMoveWaitTest, RunsOnceAtTheNextMoveAndStopsListening)
{
    const ScheduledWork work = wait(&context);
    EXPECT_EQ(monitor.activityUsers, 1);
    scheduler.advanceSeconds(0.9);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(work.isPending());
    monitor.movePointer();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(work.isPending());
    EXPECT_EQ(monitor.activityUsers, 0);
    // Neither a later move nor the deadline runs it again.
    monitor.movePointer();
    scheduler.advanceSeconds(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(PointerMoveWaitTest, ThePointerStandingStillRunsItAtTheDeadline)
{
    wait(&context);
    scheduler.advanceSeconds(0.99);
    EXPECT_EQ(runs, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(monitor.activityUsers, 0);
    monitor.movePointer();
    EXPECT_EQ(runs, 1);
}

TEST_F(PointerMoveWaitTest, CancellingOrLosingTheContextEndsTheWait)
{
    ScheduledWork work = wait(&context);
    work.cancel();
    EXPECT_EQ(monitor.activityUsers, 0);

    auto owner = std::make_unique<QObject>();
    wait(owner.get());
    EXPECT_EQ(monitor.activityUsers, 1);
    owner.reset();
    EXPECT_EQ(monitor.activityUsers, 0);

    monitor.movePointer();
    scheduler.advanceSeconds(2);
    EXPECT_EQ(runs, 0);
}
