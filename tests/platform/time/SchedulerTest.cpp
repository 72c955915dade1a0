/*
 * Pins down the timing rules of the clock, the two schedulers and the debouncer built on top of
 * them. The manual scheduler moves only when a test advances it, so its tests take no real time,
 * while the main-thread scheduler is checked against Qt's event loop and its registered timers.
 * Both tie each piece of work to a context object and drop the work when that object is destroyed.
 * Both also hand back a handle that can cancel the work but need not be kept.
 */
#include "platform/time/Debouncer.h"
#include "platform/time/MainThreadScheduler.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

TEST(ClockTest, SecondsAndManualTime)
{
    EXPECT_EQ(Clock::seconds(0.2), 200ms);
    EXPECT_EQ(Clock::seconds(0.35), 350ms);
    // The conversion rounds to the nearest nanosecond: cutting off the fraction of 2.9999999999 ns
    // would give 2 ns.
    EXPECT_EQ(Clock::seconds(2.9999999999e-9), 3ns);

    ManualClock clock(Date(1000));
    const Clock::Instant start = clock.monotonicNow();
    clock.advance(1500ms);
    EXPECT_EQ(clock.monotonicNow() - start, 1500ms);
    // One advance moves both clocks: 1000 plus 1.5 s is 1001.5 on the wall.
    EXPECT_EQ(clock.now(), Date(1001.5));
    // A change of the wall clock leaves intervals alone.
    clock.setWallTime(Date(-5000));
    EXPECT_EQ(clock.monotonicNow() - start, 1500ms);
    EXPECT_EQ(clock.now(), Date(-5000));

    const Clock &system = Clock::system();
    const Clock::Instant first = system.monotonicNow();
    EXPECT_LE(first, system.monotonicNow());
    // The two times are read one after the other, so they may differ a little; the tolerance is in
    // seconds.
    EXPECT_NEAR(system.now().secondsSinceReference(), Date::now().secondsSinceReference(), 5);
}

TEST(ManualSchedulerTest, RunsItemsInDueOrderAtTheirOwnTime)
{
    ManualScheduler scheduler;
    QObject context;
    const Clock::Instant start = scheduler.clock().monotonicNow();
    QStringList log;
    const auto record = [&](const char *name) {
        // Copies name, because the parameter is gone by the time the work runs; the rest is
        // captured by reference and lives as long as the test.
        return [&, name] {
            const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(
                scheduler.clock().monotonicNow() - start);
            log.append(QStringLiteral("%1@%2").arg(QLatin1StringView(name)).arg(at.count()));
        };
    };
    // Scheduled out of due order on purpose. The items a and b share a due time and must run in
    // the order they were scheduled.
    scheduler.schedule(300ms, &context, record("c"));
    scheduler.schedule(100ms, &context, record("a"));
    scheduler.schedule(100ms, &context, record("b"));
    scheduler.schedule(150ms, &context, [&] {
        record("d")();
        // Falls due inside the same step, so it runs in it.
        scheduler.schedule(50ms, &context, record("e"));
        // Posted after e was scheduled, yet it runs first: f is due at once, at 150 ms, and e at
        // 150 + 50 = 200 ms.
        scheduler.post(&context, record("f"));
    });
    scheduler.post(&context, record("posted"));
    EXPECT_TRUE(log.isEmpty()) << "nothing runs inside schedule()";

    // Stops short of c, which is due at 300 ms and stays as the one pending item. The clock still
    // ends at the full 250 ms, not at the last item run.
    scheduler.advance(250ms);
    EXPECT_EQ(log, (QStringList{u"posted@0"_s, u"a@100"_s, u"b@100"_s, u"d@150"_s, u"f@150"_s,
                                u"e@200"_s}));
    EXPECT_EQ(scheduler.clock().monotonicNow() - start, 250ms);
    EXPECT_EQ(scheduler.pendingCount(), 1);
    scheduler.advance(50ms);
    EXPECT_EQ(log.last(), u"c@300"_s);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(ManualSchedulerTest, CancelledWorkAndWorkOfADestroyedContextNeverRun)
{
    ManualScheduler scheduler;
    int runs = 0;
    QObject keeper;
    auto context = std::make_unique<QObject>();

    ScheduledWork cancelled = scheduler.schedule(100ms, &keeper, [&] { ++runs; });
    ScheduledWork orphaned = scheduler.schedule(100ms, context.get(), [&] { ++runs; });
    // Adds 10 where the others add 1, so the total shows which work ran: exactly 10 means only
    // this one did.
    ScheduledWork dropped = scheduler.schedule(100ms, &keeper, [&] { runs += 10; });
    dropped = {}; // losing the handle does not cancel
    EXPECT_TRUE(cancelled.isPending());
    EXPECT_TRUE(orphaned.isPending());

    cancelled.cancel();
    context.reset();
    EXPECT_FALSE(cancelled.isPending());
    EXPECT_FALSE(orphaned.isPending());
    scheduler.advance(1s);
    EXPECT_EQ(runs, 10);
    cancelled.cancel(); // harmless after the fact
}

TEST(ManualSchedulerTest, IntervalsIgnoreWallClockChanges)
{
    ManualScheduler scheduler;
    QObject context;
    bool ran = false;
    scheduler.schedule(10s, &context, [&] { ran = true; });
    scheduler.manualClock().setWallTime(scheduler.clock().now().addingSeconds(3600));
    // The wall clock is an hour ahead, but the monotonic clock has not moved, so work due in 10 s
    // must still wait.
    scheduler.runDue();
    EXPECT_FALSE(ran);
    scheduler.advanceSeconds(10);
    EXPECT_TRUE(ran);
}

TEST(DebouncerTest, FiresOnceTwoTenthsAfterTheLastPoke)
{
    ManualScheduler scheduler;
    QObject context;
    std::vector<Clock::Instant> fired;
    Debouncer debouncer(scheduler, &context, Clock::seconds(0.2),
                        [&] { fired.push_back(scheduler.clock().monotonicNow()); });

    Clock::Instant lastPoke;
    for (int i = 0; i < 5; ++i) {
        // The first poke comes at once, so the pokes fall at 0, 0.1, 0.2, 0.3 and 0.4 s. Each gap
        // is shorter than the 0.2 s delay, so each poke puts the firing off again.
        if (i > 0)
            scheduler.advanceSeconds(0.1);
        lastPoke = scheduler.clock().monotonicNow();
        debouncer.poke();
    }
    EXPECT_TRUE(fired.empty());
    scheduler.advance(199ms);
    EXPECT_TRUE(fired.empty());
    // Goes far past the due time to show that it fires only once. The recorded instant is still
    // 200 ms after the last poke, since the manual scheduler runs work at its own due time and not
    // at the end of the step.
    scheduler.advanceSeconds(5);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired.front() - lastPoke, 200ms);
    EXPECT_FALSE(debouncer.isPending());
}

TEST(DebouncerTest, CancelFlushAndLifetime)
{
    ManualScheduler scheduler;
    int runs = 0;
    auto context = std::make_unique<QObject>();
    Debouncer debouncer(scheduler, context.get(), 200ms, [&] { ++runs; });

    debouncer.poke();
    debouncer.cancel();
    scheduler.advance(1s);
    EXPECT_EQ(runs, 0);

    debouncer.flush(); // nothing pending: nothing runs
    EXPECT_EQ(runs, 0);
    debouncer.poke();
    debouncer.flush();
    EXPECT_EQ(runs, 1);
    // The flush used up the pending run, so nothing is left to fire when the 200 ms are over.
    scheduler.advance(1s);
    EXPECT_EQ(runs, 1);

    {
        // Destroyed with a poke still pending: the run must go with it, or it would call into a
        // dead object.
        Debouncer shortLived(scheduler, context.get(), 200ms, [&] { ++runs; });
        shortLived.poke();
    }
    scheduler.advance(1s);
    EXPECT_EQ(runs, 1);

    debouncer.poke();
    context.reset();
    scheduler.advance(1s);
    debouncer.poke(); // with its context gone, a poke schedules nothing
    scheduler.advance(1s);
    EXPECT_EQ(runs, 1);
}

TEST(MainThreadSchedulerTest, RunsOnTheEventLoopUnlessCancelledOrOrphaned)
{
    MainThreadScheduler scheduler;
    QObject keeper;
    auto context = std::make_unique<QObject>();
    QStringList log;
    QEventLoop loop;

    scheduler.post(&keeper, [&] { log.append(u"first"_s); });
    ScheduledWork cancelled = scheduler.post(&keeper, [&] { log.append(u"cancelled"_s); });
    scheduler.post(context.get(), [&] { log.append(u"orphaned"_s); });
    scheduler.post(&keeper, [&] { log.append(u"second"_s); });
    // Due later than the posted items, so the loop ends only after they have had their turn.
    scheduler.schedule(1ms, &keeper, [&] { loop.quit(); });
    EXPECT_TRUE(log.isEmpty());

    cancelled.cancel();
    context.reset();
    loop.exec();
    EXPECT_EQ(log, (QStringList{u"first"_s, u"second"_s}));
    // Timers are looked up by the object that owns them, here the scheduler itself; one left over
    // would keep waking the event loop.
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&scheduler).isEmpty())
        << "every timer is released";
}

TEST(MainThreadSchedulerTest, ContextsAndHandlesMayOutliveTheirWork)
{
    auto scheduler = std::make_unique<MainThreadScheduler>();
    QObject keeper;
    auto context = std::make_unique<QObject>();
    // Its use count shows whether the scheduler still holds the work: above 1 while the lambda is
    // kept, 1 again once it is destroyed.
    auto captured = std::make_shared<int>();
    scheduler->schedule(1h, context.get(), [captured] {});
    ScheduledWork kept = scheduler->schedule(1h, &keeper, [] {});

    context.reset();
    EXPECT_EQ(captured.use_count(), 1) << "the work goes with its context";
    // Of the two waiting items only the one tied to keeper is left, and with it one timer.
    EXPECT_EQ(QAbstractEventDispatcher::instance()->registeredTimers(scheduler.get()).size(), 1);
    scheduler.reset();
    // The handle must not depend on the scheduler being alive: it still reports pending, and
    // cancelling it must not reach for the scheduler.
    EXPECT_TRUE(kept.isPending());
    kept.cancel(); // after its scheduler is gone
    EXPECT_FALSE(kept.isPending());
}

TEST(MainThreadSchedulerTest, MainSchedulerBelongsToTheApplication)
{
    Scheduler &main = Scheduler::main();
    EXPECT_EQ(&main, &Scheduler::main());
    // The cast throws if the main scheduler is of another type. As a child of the application
    // object, it is deleted along with it.
    EXPECT_EQ(dynamic_cast<MainThreadScheduler &>(main).parent(), QCoreApplication::instance());
}
