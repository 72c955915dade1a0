// Text recognition of a 12-megapixel photo carrying a sign, off the main thread: from the request
// to the answer back on the main thread (the JPEG decoded straight to 2,000 pixels on its longer
// edge, then the engine). "requestMicroseconds" is the main thread's share, the request itself.
#include "BenchImages.h"
#include "objects/media/images/ImageOCRService.h"
#include "platform/vision/tesseract/TesseractTextRecognizer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

QImage photoWithSign()
{
    QImage photo = photoLike(4000, 3000);
    QPainter painter(&photo);
    painter.fillRect(QRect(1000, 1100, 2000, 800), QColor(245, 245, 240));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(300);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    painter.drawText(QRect(1000, 1100, 2000, 800), Qt::AlignCenter, QStringLiteral("MIRVO 42"));
    return photo;
}

void BM_RecognizeTwelveMegapixelPhoto(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpegOf(photoWithSign(), 90)) <= 0) {
        state.SkipWithError("could not write the photo");
        return;
    }
    file.close();
    ImageOCRService service(std::make_unique<TesseractTextRecognizer>());
    // The language data loads once per run of the program, not once per image.
    if (!service.performRecognition(path)) {
        state.SkipWithError("no text recognition on this machine");
        return;
    }

    std::chrono::steady_clock::duration requesting{};
    bool readsSign = true;
    for (auto _ : state) {
        std::optional<std::optional<QString>> answer;
        const auto start = std::chrono::steady_clock::now();
        service.recognize(QUuid::createUuid(), path, 4000, 3000,
                          [&answer](const std::optional<QString> &text) { answer = text; });
        requesting += std::chrono::steady_clock::now() - start;
        while (!answer)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        readsSign = readsSign && *answer && (*answer)->contains(u"MIRVO 42");
    }
    state.counters["requestMicroseconds"] =
        std::chrono::duration<double, std::micro>(requesting).count() / double(state.iterations());
    state.counters["readsSign"] = readsSign ? 1 : 0;
}
BENCHMARK(BM_RecognizeTwelveMegapixelPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
