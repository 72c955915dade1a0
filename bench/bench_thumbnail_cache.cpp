// Fifty distinct 12-megapixel JPEG files decoded into card thumbnails through the shared cache's
// machinery on two worker threads, from request to the last picture handed back on the main
// thread. With MIRVO_BENCH_PHOTO naming a JPEG file (bench/photo_peak_memory.sh makes
// one with ffmpeg) the process never holds a full-size bitmap of its own, so its peak resident
// size is the decodes'.
#include "BenchImages.h"
#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThreadPool>
#include <QtCore/QUuid>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int benchPhotoCount = 50;

QByteArray benchThumbnailPhoto()
{
    const QString path = qEnvironmentVariable("MIRVO_BENCH_PHOTO");
    if (path.isEmpty())
        return jpegOf(photoLike(4000, 3000), 75);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_FiftyTwelveMegapixelThumbnailsOnTwoThreads(benchmark::State &state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QTemporaryDir attachments;
    const QByteArray photo = benchThumbnailPhoto();
    QList<FullPictureThumbnailSource> sources;
    for (int index = 0; index < benchPhotoCount; ++index) {
        const QString path = attachments.filePath(QStringLiteral("photo%1.jpg").arg(index));
        QFile file(path);
        if (photo.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(photo) != photo.size()) {
            state.SkipWithError("the photos could not be written");
            return;
        }
        sources.append(FullPictureThumbnailSource::fileImage(QUuid::createUuid(), path));
    }
    FullPictureThumbnailCache cache(std::make_unique<FfmpegMediaTool>(Scheduler::main()));
    cache.setAttachmentFolder(attachments.path());
    QObject context;

    for (auto _ : state) {
        cache.removeAll();
        QEventLoop loop;
        int pictures = 0;
        int answers = 0;
        for (const FullPictureThumbnailSource &source : std::as_const(sources))
            cache.loadImage(source, &context, [&](const QImage &image) {
                pictures += image.isNull() ? 0 : 1;
                if (++answers == benchPhotoCount)
                    loop.quit();
            });
        loop.exec();
        if (pictures != benchPhotoCount) {
            state.SkipWithError("a photo gave no thumbnail");
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["photo_MB"] = double(photo.size()) / 1e6;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_FiftyTwelveMegapixelThumbnailsOnTwoThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
