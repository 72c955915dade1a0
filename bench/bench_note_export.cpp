// The PDF and PNG writers on large notes: a 20-page PDF as vector and as picture pages, and a
// 32-Mpx PNG; each reports its time and the growth of peak RSS.
#include "windows/export/pdf/PDFPageWriter.h"
#include "windows/export/png/PNGExportWriter.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const ExportPaperColours benchPaper{QColor(255, 240, 150), QColor(250, 220, 120), Qt::black};

double exportPeakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Forty lines of text a page, as a note's view would draw them.
bool paintBenchSlice(QPainter &painter, const QRectF &slice)
{
    for (double y = 20; y < slice.height(); y += 27)
        painter.drawText(QPointF(21, y),
                         QStringLiteral("Line %1 of a long note, written out in full")
                             .arg(int((slice.top() + y) / 27)));
    return true;
}

void BM_TwentyPagePDF(benchmark::State &state)
{
    QTemporaryDir dir;
    PDFPagesRequest request;
    request.capture = QSizeF(500, 20 * 1100);
    request.contentBottom = request.capture.height();
    request.paper = benchPaper;
    request.badges = {PDFExportBadge::pin, PDFExportBadge::locked};
    if (state.range(0))
        request.bitmapScale = 2;
    request.pdfPath = dir.filePath(QStringLiteral("Note.pdf"));
    const double before = exportPeakRssMB();
    for (auto _ : state) {
        if (!writePDFPages(request, paintBenchSlice))
            state.SkipWithError("the PDF was not written");
    }
    state.counters["peakRssGrowthMB"] = exportPeakRssMB() - before;
}
BENCHMARK(BM_TwentyPagePDF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThirtyTwoMegapixelPNG(benchmark::State &state)
{
    QTemporaryDir dir;
    PNGExportRequest request;
    request.capture = QSizeF(2000, 4000);
    request.scale = 2;
    request.paper = benchPaper;
    request.badges = {PDFExportBadge::pin};
    request.destination = dir.filePath(QStringLiteral("Note.png"));
    QImage snapshot(4000, 8000, QImage::Format_ARGB32_Premultiplied);
    snapshot.setDevicePixelRatio(2);
    snapshot.fill(Qt::transparent);
    {
        QPainter painter(&snapshot);
        paintBenchSlice(painter, QRectF(0, 0, 2000, 4000));
    }
    const double before = exportPeakRssMB();
    for (auto _ : state) {
        if (!renderNotePNG(request, snapshot))
            state.SkipWithError("the PNG was not written");
    }
    state.counters["peakRssGrowthMB"] = exportPeakRssMB() - before;
}
BENCHMARK(BM_ThirtyTwoMegapixelPNG)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
