// A contact photo made from a 12-megapixel JPEG on the main thread: the header check, the
// decode straight to at most 256 pixels and the square JPEG. With MIRVO_BENCH_PHOTO naming a
// JPEG file (bench/photo_peak_memory.sh makes one with ffmpeg) the process never holds a
// full-size bitmap of its own, so its peak resident size is the normalisation's.
#include "BenchImages.h"
#include "model/objects/cards/ContactAvatarImage.h"

#include <QtCore/QFile>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

QByteArray benchPhoto()
{
    const QString path = qEnvironmentVariable("MIRVO_BENCH_PHOTO");
    if (path.isEmpty())
        return jpegOf(photoLike(4000, 3000), 75);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_NormaliseTwelveMegapixelContactPhoto(benchmark::State &state)
{
    const QByteArray bytes = benchPhoto();
    if (bytes.isEmpty() || bytes.size() > ContactAvatarImage::largestInputBytes) {
        state.SkipWithError("no 12-megapixel JPEG of at most 5,000,000 bytes");
        return;
    }
    for (auto _ : state) {
        auto photo = ContactAvatarImage::normalizedData(bytes);
        if (!photo) {
            state.SkipWithError("the photo was refused");
            return;
        }
        benchmark::DoNotOptimize(photo);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["input_MB"] = double(bytes.size()) / 1e6;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_NormaliseTwelveMegapixelContactPhoto)->Unit(benchmark::kMillisecond);

} // namespace
