// The image view's three costs: decoding a 12-megapixel JPEG at the largest cap (with the rise
// of resident memory it causes), one paint of a turned and cropped picture decoded at 1024
// pixels, and one frame step of an animated GIF of 768 pixels.
#include "BenchImages.h"
#include "model/objects/FloatingImage.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageDecoding.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>

namespace {

qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Starts the peak resident size over from the current one.
void resetResidentPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_DecodeTwelveMegapixelJPEGAtTheLargestCap(benchmark::State &state)
{
    const QByteArray photo = jpegOf(photoLike(4000, 3000), 85);
    double peakRiseMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetResidentPeak();
        const qint64 before = statusKilobytes("VmRSS:");
        state.ResumeTiming();
        const QImage picture = ImageDecoding::decodeCapped(photo, ImageDecoding::largestCap);
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        peakRiseMB = std::max(peakRiseMB, double(statusKilobytes("VmHWM:") - before) / 1024);
        if (picture.width() != 1024)
            state.SkipWithError("not decoded at the cap");
        state.ResumeTiming();
    }
    state.counters["peakResidentRiseMB"] = peakRiseMB;
}
BENCHMARK(BM_DecodeTwelveMegapixelJPEGAtTheLargestCap)->Unit(benchmark::kMillisecond);

void BM_PaintTurnedCroppedPicture(benchmark::State &state)
{
    ManualScheduler scheduler;
    FloatingImage record;
    record.id = QUuid::createUuid();
    record.naturalWidth = 4000;
    record.naturalHeight = 3000;
    record.cropRect = Rect{0.1, 0.2, 0.7, 0.6};
    FloatingImageView view(record, jpegOf(photoLike(4000, 3000), 85), scheduler);
    view.recomputeNaturalSize();
    view.setBodyImageWidth(480);
    view.setRotation(0.3);
    view.setFrameForBodyOrigin({40, 40});
    if (view.image().width() != 1024) {
        state.SkipWithError("not decoded at 1024 pixels");
        return;
    }
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        view.render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
// Qt's raster engine spreads a large blit over its thread pool: wall time is the measure, and
// the CPU time counts every thread.
BENCHMARK(BM_PaintTurnedCroppedPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A 768 × 768 GIF of moving test patterns, written by Debian's ffmpeg.
QByteArray movingGIF(const QTemporaryDir &folder)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    const QString path = folder.filePath(QStringLiteral("moving.gif"));
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=768x768:rate=10"),
                           QStringLiteral("-frames:v"), QStringLiteral("20"), path});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_GIFFrameStepAt768Pixels(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QByteArray bytes = movingGIF(folder);
    ManualScheduler scheduler;
    const auto player = GIFAnimator::make(bytes, FloatingImageView::gifMaxPixelSize, scheduler);
    if (!player) {
        state.SkipWithError("no GIF (is ffmpeg installed?)");
        return;
    }
    player->start();
    for (auto _ : state) {
        // The step that is due: the next frame decoded and shown.
        scheduler.advanceSeconds(player->delays().at(player->currentIndex()));
        benchmark::DoNotOptimize(player->frame().constBits());
    }
    state.counters["frameWidth"] = player->frame().width();
}
BENCHMARK(BM_GIFFrameStepAt768Pixels)->Unit(benchmark::kMillisecond);

} // namespace
