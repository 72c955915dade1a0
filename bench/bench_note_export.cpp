// The PDF and PNG writers on large notes: a 20-page PDF as vector and as picture pages, and a
// 32-Mpx PNG, each from a note's live editor through the export capture; each reports its time
// and the growth of peak RSS.
#include "editor/bridge/EditorPersistenceSafety.h"
#include "editor/bridge/RichTextEditorHost.h"
#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "platform/time/ManualScheduler.h"
#include "windows/export/capture/ExportCaptureGeometry.h"
#include "windows/export/capture/ExportSnapshotState.h"
#include "windows/export/capture/ExportViewBitmap.h"
#include "windows/export/pdf/PDFPageBreak.h"
#include "windows/export/pdf/PDFPageWriter.h"
#include "windows/export/png/PNGExportWriter.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

const ExportPaperColours benchPaper{QColor(255, 240, 150), QColor(250, 220, 120), Qt::black};

double exportPeakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A note's editor on screen (offscreen platform), `width` points wide, holding `lines` lines of
// text; its text view is as tall as the text, as in a note window.
struct LongNoteEditor
{
    LongNoteEditor(int width, int lines)
    {
        QStringList text;
        for (int line = 1; line <= lines; ++line)
            text.append(QStringLiteral("Line %1 of a long note, written out in full").arg(line));
        value.noteID = QUuid::createUuid();
        value.text = text.join(QLatin1Char('\n'));
        value.onContentChange = [](const QString &, const std::optional<QByteArray> &,
                                   const std::optional<QByteArray> &) {
        };
        host = std::make_unique<RichTextEditorHost>(value, scheduler, safety);
        host->scrollView()->setParent(&window);
        host->scrollView()->resize(width, 480);
        window.resize(width, 480);
        window.show();
        QApplication::processEvents();
        settleExportLayout(view());
    }

    MirvoTextView &view() const { return *host->textView(); }

    ManualScheduler scheduler;
    EditorPersistenceSafety safety{[] {}, [] {}};
    QWidget window;
    RichTextEditor value;
    std::unique_ptr<RichTextEditorHost> host;
};

void BM_TwentyPagePDF(benchmark::State &state)
{
    QTemporaryDir dir;
    // 1,040 lines fill twenty pages of 1,100 points.
    LongNoteEditor editor(500, 1040);
    MirvoTextView &text = editor.view();
    QTextEdit &view = asTextEdit(text);
    PDFPagesRequest request;
    request.capture = exportCaptureRect(view).size.toQSizeF();
    request.contentBottom =
        pdfContentBottom(view, FloatingObjectViews::of(text).floatingObjectsMaxY());
    request.pageBreak = [source = pdfPageBreakSource(view)](double proposed, double start) {
        return pdfPageBreak(source, proposed, start);
    };
    request.paper = benchPaper;
    request.badges = {PDFExportBadge::pin, PDFExportBadge::locked};
    if (state.range(0))
        request.bitmapScale = 2;
    request.pdfPath = dir.filePath(QStringLiteral("Note.pdf"));
    const double before = exportPeakRssMB();
    for (auto _ : state) {
        const bool written = withExportSnapshotState(text, [&] {
            return writePDFPages(request, [&view](QPainter &painter, const QRectF &slice) {
                renderViewForExport(view, painter, Rect::from(slice));
                return true;
            });
        });
        if (!written)
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pages"] = std::ceil(request.capture.height() / 1100);
    state.counters["peakRssGrowthMB"] = exportPeakRssMB() - before;
}
BENCHMARK(BM_TwentyPagePDF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ThirtyTwoMegapixelPNG(benchmark::State &state)
{
    QTemporaryDir dir;
    // 375 lines on a 4000-point wide note: about 4000 x 7930 points, 31.7 Mpx at the offscreen
    // screen's scale of 1.
    LongNoteEditor editor(4000, 375);
    MirvoTextView &text = editor.view();
    QTextEdit &view = asTextEdit(text);
    PNGExportRequest request;
    request.scale = exportCaptureScale(view);
    request.paper = benchPaper;
    request.badges = {PDFExportBadge::pin};
    request.destination = dir.filePath(QStringLiteral("Note.png"));
    const Rect capture = exportCaptureRect(view);
    request.capture = capture.size.toQSizeF();
    const double before = exportPeakRssMB();
    for (auto _ : state) {
        const bool written = withExportSnapshotState(text, [&] {
            const std::optional<QImage> snapshot = captureViewBitmap(view, capture);
            return snapshot && renderNotePNG(request, *snapshot);
        });
        if (!written)
            state.SkipWithError("the PNG was not written");
    }
    state.counters["megapixels"] =
        capture.width() * capture.height() * request.scale * request.scale / 1e6;
    state.counters["peakRssGrowthMB"] = exportPeakRssMB() - before;
}
BENCHMARK(BM_ThirtyTwoMegapixelPNG)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
