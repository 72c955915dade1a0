// The image view's costs: decoding a 12-megapixel JPEG at the largest cap (with the rise of
// resident memory it causes), one paint of a turned and cropped picture decoded at 1024 pixels,
// again and as the first paint after a change of width, and one frame step of an animated GIF
// of 768 pixels.
#include "BenchImages.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/ImageDecoding.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageViewDecoding.h"
#include "platform/time/ManualScheduler.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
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
        const QImage picture = ImageDecoding::decodeCapped(photo, ImageViewDecoding::largestCap);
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

// A 4000 × 3000 photo decoded at 1024 pixels, cropped, 480 points wide and turned by 0.3 rad.
struct TurnedCroppedPicture
{
    TurnedCroppedPicture()
    {
        FloatingImage record;
        record.id = QUuid::createUuid();
        record.naturalWidth = 4000;
        record.naturalHeight = 3000;
        record.cropRect = Rect{0.1, 0.2, 0.7, 0.6};
        view = std::make_unique<FloatingImageView>(record, jpegOf(photoLike(4000, 3000), 85),
                                                   scheduler);
        view->recomputeNaturalSize();
        view->setRotation(0.3);
        setWidth(480);
    }
    void setWidth(double width)
    {
        view->setBodyImageWidth(width);
        view->setFrameForBodyOrigin({40, 40});
    }

    ManualScheduler scheduler;
    std::unique_ptr<FloatingImageView> view;
};

void paintInto(QImage &canvas, FloatingImageView &view)
{
    canvas.fill(Qt::transparent);
    view.render(&canvas);
    benchmark::DoNotOptimize(canvas.constBits());
}

void BM_PaintTurnedCroppedPicture(benchmark::State &state)
{
    TurnedCroppedPicture picture;
    FloatingImageView &view = *picture.view;
    if (view.image().width() != 1024) {
        state.SkipWithError("not decoded at 1024 pixels");
        return;
    }
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        paintInto(canvas, view);
}
// Qt's raster engine spreads a large blit over its thread pool: wall time is the measure, and
// the CPU time counts every thread.
BENCHMARK(BM_PaintTurnedCroppedPicture)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Every paint follows a change of width, as during a resize: the picture is scaled afresh.
void BM_FirstPaintOfTurnedCroppedPictureAfterAWidthChange(benchmark::State &state)
{
    TurnedCroppedPicture picture;
    FloatingImageView &view = *picture.view;
    picture.setWidth(481);
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    bool wider = false;
    for (auto _ : state) {
        picture.setWidth(wider ? 481 : 480);
        wider = !wider;
        paintInto(canvas, view);
    }
}
BENCHMARK(BM_FirstPaintOfTurnedCroppedPictureAfterAWidthChange)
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

// A step is the frame decoded on the decode thread and shown on the main thread; the main
// thread's own share of it is counted apart.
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
    qint64 mainThreadNanoseconds = 0;
    for (auto _ : state) {
        // The step that is due: the next frame decoded and shown.
        QElapsedTimer onMain;
        onMain.start();
        scheduler.advanceSeconds(player->delays().at(player->currentIndex()));
        mainThreadNanoseconds += onMain.nsecsElapsed();
        GIFAnimator::decodeQueue().drain();
        onMain.restart();
        QCoreApplication::sendPostedEvents();
        mainThreadNanoseconds += onMain.nsecsElapsed();
        benchmark::DoNotOptimize(player->frame().constBits());
    }
    state.counters["frameWidth"] = player->frame().width();
    state.counters["mainThreadMs"] =
        benchmark::Counter(double(mainThreadNanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GIFFrameStepAt768Pixels)->Unit(benchmark::kMillisecond);

} // namespace
