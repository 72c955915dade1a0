// The image and PDF intake on large inputs: a 12-megapixel photo shrunk to the 1,000,000-byte
// budget (the large rows decode straight to their size), the size guard on a 20 MB photo (header
// only), and a ten-page Letter PDF rasterised at 108 dpi on the attachment worker.
#include "BenchImages.h"
#include "store/attachments/ImageShrinker.h"
#include "store/attachments/pdf/PDFRasterizer.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdf/QPdfDocument>
#include <benchmark/benchmark.h>

namespace {

void BM_ShrinkTwelveMegapixelPhoto(benchmark::State &state)
{
    const QImage photo = photoLike(4000, 3000);
    // shrink() takes both the decoded photo and its JPEG bytes; both are made before the loop so
    // that only the shrinking is timed.
    const QByteArray bytes = jpegOf(photo, 98);
    qint64 outputBytes = 0;
    for (auto _ : state) {
        const auto output = ImageShrinker::shrink(photo, bytes, QStringLiteral("image/jpeg"),
                                                  1'000'000);
        // −1 marks a run without output, which no real size can be mistaken for.
        outputBytes = output ? output->data.size() : -1;
        benchmark::DoNotOptimize(outputBytes);
    }
    state.counters["sourceBytes"] = double(bytes.size());
    state.counters["outputBytes"] = double(outputBytes);
}
BENCHMARK(BM_ShrinkTwelveMegapixelPhoto)->Unit(benchmark::kMillisecond);

void BM_SizeGuardOnLargePhoto(benchmark::State &state)
{
    const QByteArray bytes = jpegOf(photoLike(6000, 4000), 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageShrinker::isAcceptableImageData(bytes));
    // The encoded size depends on the picture's content, so the real figure is reported beside the
    // timing.
    state.counters["sourceBytes"] = double(bytes.size());
}
BENCHMARK(BM_SizeGuardOnLargePhoto)->Unit(benchmark::kMicrosecond);

void BM_RasteriseTenLetterPages(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("source.pdf");
    {
        // The block ends the painter and then the writer, so the PDF is completely written before
        // it is loaded below.
        QPdfWriter writer(path);
        // At 72 dpi one unit is one point, so a Letter page is 612 × 792 units. The 600-wide
        // picture at x = 6 leaves 6 units on either side.
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
        QPainter painter(&writer);
        const QImage art = photoLike(600, 400);
        for (int page = 0; page < 10; ++page) {
            // Painting begins on a page that already exists, so nine newPage() calls make ten
            // pages.
            if (page > 0)
                writer.newPage();
            painter.drawImage(QRect(6, 6, 600, 400), art);
        }
    }
    QPdfDocument document;
    document.load(path);
    qint64 outputBytes = 0;
    for (auto _ : state) {
        // At 108 dpi a Letter page comes to 612 × 108 / 72 = 918 by 1188 pixels.
        const auto output = PDFRasterizer::rasterize(document, 108);
        outputBytes = output ? output->size() : -1;
        benchmark::DoNotOptimize(outputBytes);
    }
    state.counters["outputBytes"] = double(outputBytes);
}
BENCHMARK(BM_RasteriseTenLetterPages)->Unit(benchmark::kMillisecond);

} // namespace
