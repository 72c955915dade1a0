// The picture of a playing video and the video shrinker. A 1080p frame, as the decoder hands it
// out (planar YUV 4:2:0), is converted and painted upright into a note's picture: the cost of
// every frame the view shows. The shrink re-encodes a generated 10-second 1080p clip with the
// real ffmpeg, held to two cores, its figure the whole shrink's wall time.
#include "../tests/support/GeneratedMedia.h"
#include "objects/media/video/VideoFramePainter.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/process/LadderVideoShrinker.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoFrameFormat>
#include <benchmark/benchmark.h>
#include <cstring>
#include <sched.h>

namespace {

// A 1920 × 1080 frame of the decoder's own layout with a gradient in every plane.
QVideoFrame benchVideoFrame(int seed)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(1920, 1080), QVideoFrameFormat::Format_YUV420P));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        const int rows = plane == 0 ? 1080 : 540;
        for (int row = 0; row < rows; ++row) {
            uchar *line = frame.bits(plane) + row * frame.bytesPerLine(plane);
            for (int x = 0; x < frame.bytesPerLine(plane); ++x)
                line[x] = uchar((x + row + seed * 7 + plane * 40) & 0xFF);
        }
    }
    frame.unmap();
    return frame;
}

// Each iteration is a new frame painted once, as playback paints them.
void BM_PaintOne1080pFrame(benchmark::State &state)
{
    const QSize target(int(state.range(0)), int(state.range(1)));
    const int rotation = int(state.range(2));
    QImage surface(target, QImage::Format_ARGB32_Premultiplied);
    QList<QVideoFrame> frames;
    for (int seed = 0; seed < 4; ++seed)
        frames.append(benchVideoFrame(seed));
    if (!frames.first().isValid()) {
        state.SkipWithError("no frame could be made");
        return;
    }
    VideoFramePainter painter;
    painter.setClockwiseRotation(rotation);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(), QSizeF(target)), 8, 8);
    int next = 0;
    for (auto _ : state) {
        painter.setPicture([frame = frames[next++ % frames.size()]] { return frame.toImage(); });
        QPainter onto(&surface);
        onto.setRenderHint(QPainter::Antialiasing);
        onto.setClipPath(rounded);
        painter.paint(onto, QRectF(QPointF(), QSizeF(target)));
    }
}
BENCHMARK(BM_PaintOne1080pFrame)
    ->Args({360, 203, 0})
    ->Args({640, 360, 0})
    ->Args({640, 360, 90})
    ->Unit(benchmark::kMillisecond);

// The whole shrink of a 10-second 1080p clip toward 8 MB, on two cores.
void BM_Shrink10Second1080pClipOnTwoCores(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("clip.mp4"));
    if (!GeneratedMedia::videoClip(source, QStringLiteral("1920x1080"), 10, true,
                                   QStringLiteral("12M"))) {
        state.SkipWithError("ffmpeg made no clip");
        return;
    }
    cpu_set_t everyCore;
    sched_getaffinity(0, sizeof everyCore, &everyCore);
    cpu_set_t twoCores;
    CPU_ZERO(&twoCores);
    CPU_SET(0, &twoCores);
    CPU_SET(1, &twoCores);
    // The encoder inherits the two cores from this process.
    sched_setaffinity(0, sizeof twoCores, &twoCores);
    auto tool = std::make_shared<FfmpegMediaTool>(Scheduler::main());
    LadderVideoShrinker shrinker(tool, Scheduler::main(),
                                 PrivateTemporaryRoot(folder.filePath(QStringLiteral("tmp"))));
    for (auto _ : state) {
        QEventLoop loop;
        VideoShrinker::Outcome outcome;
        shrinker.shrink(source, 8'000'000, 16'000'000, std::make_shared<ShrinkProgress>(),
                        [&](VideoShrinker::Outcome done) {
                            outcome = done;
                            loop.quit();
                        });
        loop.exec();
        if (outcome.kind != VideoShrinker::Outcome::Kind::Done) {
            state.SkipWithError("the shrink did not succeed");
            break;
        }
        state.counters["outputMB"] = double(QFileInfo(outcome.outputPath).size()) / 1e6;
        state.counters["sourceMB"] = double(QFileInfo(source).size()) / 1e6;
        QFile::remove(outcome.outputPath);
    }
    sched_setaffinity(0, sizeof everyCore, &everyCore);
}
BENCHMARK(BM_Shrink10Second1080pClipOnTwoCores)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
