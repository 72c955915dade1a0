/*
 * Runs ParallelRows::forEachBand on real threads and checks what callers rely on: bands that cover
 * each row once, progress while the pool is full, and an exception that arrives only after the
 * bands have ended. Counters shared between bands are atomic because bands may run at the same
 * time.
 */
#include "widgets/ParallelRows.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

TEST(ParallelRowsTest, EveryRowFallsInExactlyOneBand)
{
    // With 0 rows the callback must not run at all, since a band from 0 to 0 would set emptyBand.
    for (const int count : {0, 1, 31, 64, 65, 1000, 100003}) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        std::atomic<bool> emptyBand = false;
        ParallelRows::forEachBand(count, [&](int begin, int end) {
            if (begin >= end)
                emptyBand = true;
            for (int row = begin; row < end; ++row)
                ++visits[std::size_t(row)];
        });
        EXPECT_FALSE(emptyBand) << count << " rows";
        for (int row = 0; row < count; ++row)
            ASSERT_EQ(visits[std::size_t(row)], 1) << "row " << row << " of " << count;
    }
}

TEST(ParallelRowsTest, FinishesWhenEveryThreadOfThePoolCallsIt)
{
    // Each of the pool's threads spreads its own rows while no thread is left idle to help.
    QThreadPool *const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore finished;
    std::atomic<qint64> rows = 0;
    for (int thread = 0; thread < threads; ++thread)
        pool->start([&] {
            ParallelRows::forEachBand(4000, [&](int begin, int end) { rows += end - begin; });
            finished.release();
        });
    // Each task releases once, after its own call has returned, so when all permits are in, the
    // row total is complete.
    ASSERT_TRUE(finished.tryAcquire(threads, 30000)) << "a call waited for a busy pool";
    EXPECT_EQ(rows, qint64(threads) * 4000);
}

TEST(ParallelRowsTest, ABandThatThrowsReachesTheCallerOnceEveryBandIsDone)
{
    std::atomic<int> running = 0;
    // Some band starts at row 0 however the rows are split, and only that one throws. It lowers
    // the count first, or its own failure would leave running at 1.
    const auto work = [&](int begin, int) {
        ++running;
        const bool fails = begin == 0;
        --running;
        if (fails)
            throw std::runtime_error("band failed");
    };
    EXPECT_THROW(ParallelRows::forEachBand(100003, work), std::runtime_error);
    EXPECT_EQ(running, 0) << "a thread still ran a band after the call returned";
}
