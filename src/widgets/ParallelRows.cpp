#include "widgets/ParallelRows.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace ParallelRows {

namespace {

// Below this many rows a band is not worth a hand-off to another thread.
constexpr int minimumBand = 32;
// More bands than threads, so that a slow band does not leave the others idle.
constexpr int bandsPerThread = 4;

} // namespace

void forEachBand(int count, const std::function<void(int begin, int end)> &work)
{
    if (count <= 0)
        return;
    QThreadPool *const pool = QThreadPool::globalInstance();
    const int threads = std::max(pool->maxThreadCount(), 1);
    const int bands = std::clamp(count / minimumBand, 1, threads * bandsPerThread);
    if (bands == 1) {
        work(0, count);
        return;
    }
    // The calling thread and the pool's idle threads take the bands in turn. None waits for a
    // thread to come free, so a call from one of the pool's own threads cannot stall. A band
    // that throws stops the others taking more; the first exception reaches the caller once
    // every thread is done with this frame.
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto takeBands = [&] {
        for (int band = next++; band < bands; band = next++) {
            try {
                work(int(qint64(count) * band / bands), int(qint64(count) * (band + 1) / bands));
            } catch (...) {
                next = bands;
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    QSemaphore finished;
    const auto help = [&] {
        takeBands();
        finished.release();
    };
    int helpers = 0;
    while (helpers < std::min(threads, bands) - 1 && pool->tryStart(help))
        ++helpers;
    takeBands();
    finished.acquire(helpers);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace ParallelRows
