#include "widgets/ParallelRows.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QThreadPool>
#include <algorithm>
#include <utility>
#include <vector>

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
    const int threads = std::max(QThreadPool::globalInstance()->maxThreadCount(), 1);
    const int bands = std::clamp(count / minimumBand, 1, threads * bandsPerThread);
    if (bands == 1) {
        work(0, count);
        return;
    }
    std::vector<std::pair<int, int>> ranges;
    ranges.reserve(std::size_t(bands));
    for (int band = 0; band < bands; ++band)
        ranges.emplace_back(int(qint64(count) * band / bands),
                            int(qint64(count) * (band + 1) / bands));
    QtConcurrent::blockingMap(
        ranges, [&work](const std::pair<int, int> &range) { work(range.first, range.second); });
}

} // namespace ParallelRows
