/*
 * Writes a note's view as a PDF, one page for each slice from pdfPageSlices(). writePDFPages()
 * checks the size, sets up the page format and fills a temporary sibling that replaces the target
 * only on success. writePDFPageList() paints each page from the back forwards: paper, first-page
 * badges, then the content, either drawn straight into the PDF or first turned into a picture by
 * pdfSliceBitmap(). A failure at any step returns false and ends the export.
 */
#include "windows/export/pdf/PDFPageWriter.h"

#include "store/files/TemporarySibling.h"
#include "windows/export/capture/ExportViewBitmap.h"
#include "windows/export/pdf/PDFPageBreak.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <cmath>

namespace {

constexpr double pdfPageMargin = 36;
// Has to agree with pdfUnmovableObjectHeight in the page break code, which treats objects this
// tall as impossible to fit on a page.
constexpr double pdfMaximumSliceHeight = 1100;

// The slice as a picture: what the view draws of it, over transparency so the paper and the
// badges below stay visible where the view draws nothing.
std::optional<QImage> pdfSliceBitmap(const QRectF &slice, double scale,
                                     const PDFSlicePainter &paintSlice)
{
    std::optional<QImage> image =
        transparentExportBitmap(Rect(0, 0, slice.width(), slice.height()), scale);
    if (!image)
        return std::nullopt;
    QPainter painter(&*image);
    // The slice painter expects its clip to be in place, here as on the direct path below.
    painter.setClipRect(QRectF(QPointF(0, 0), slice.size()));
    if (!paintSlice(painter, slice))
        return std::nullopt;
    return image;
}

bool writePDFPageList(QPdfWriter &writer, const PDFPagesRequest &request, double pageHeight,
                      const PDFSlicePainter &paintSlice)
{
    const double width = request.capture.width(), total = request.capture.height();
    const QSizeF pageSize(width + 2 * pdfPageMargin, pageHeight + 2 * pdfPageMargin);
    const auto slices = pdfPageSlices(total, request.contentBottom, pageHeight, request.pageBreak);
    QPainter painter;
    // Beginning on the writer opens the first page, so newPage() is called only for the slices
    // after it.
    if (!painter.begin(&writer))
        return false;
    bool first = true;
    for (const auto &[top, height] : slices) {
        const QRectF slice(0, top, width, height);
        std::optional<QImage> bitmap;
        if (request.bitmapScale) {
            bitmap = pdfSliceBitmap(slice, *request.bitmapScale, paintSlice);
            if (!bitmap)
                return false;
        }
        if (!first && !writer.newPage())
            return false;
        drawPDFPageBackground(painter, pageSize, pdfPageMargin, top, height, total, request.paper);
        if (first && !request.badges.isEmpty())
            drawPDFExportBadges(painter, request.badges, request.paper.tint, request.badgesOnLeft,
                                pageSize.width(), pdfPageMargin);
        const QRectF content(pdfPageMargin, pdfPageMargin, width, height);
        if (bitmap) {
            // Drawn into a rectangle in points, so the bitmap scale changes the sharpness, not the
            // size on the page.
            painter.drawImage(content, *bitmap);
        } else {
            // Without the restore, the shift and clip would carry over and spoil the next page's
            // background.
            painter.save();
            painter.translate(content.topLeft());
            painter.setClipRect(QRectF(QPointF(0, 0), content.size()));
            const bool drawn = paintSlice(painter, slice);
            painter.restore();
            if (!drawn)
                return false;
        }
        first = false;
    }
    // Ending the painter completes the PDF, so its result counts as part of the write.
    return painter.end();
}

} // namespace

bool writePDFPages(const PDFPagesRequest &request, const PDFSlicePainter &paintSlice)
{
    const double width = request.capture.width(), total = request.capture.height();
    // Checked before any page size is computed; an infinite or empty capture would give no usable
    // page.
    if (!std::isfinite(width) || !std::isfinite(total) || width <= 0 || total <= 0)
        return false;
    // A note 400 tall gets a page of 400 + 72 = 472, one 2500 tall pages of 1172. All pages share
    // this height, also the one with a short last slice.
    const double pageHeight = std::min(total, pdfMaximumSliceHeight);

    const auto fill = [&](const QString &sibling) -> StoreResult<void> {
        QFile file(sibling);
        // Refuses a sibling that already exists instead of overwriting it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return std::unexpected(StoreError{StoreError::Code::WriteFailed, file.errorString()});
        bool written = false;
        {
            // The inner block destroys the writer before the file is flushed and checked.
            QPdfWriter writer(&file);
            // At 72 dots per inch one painter unit is one point, so the sizes used for drawing
            // match the page size.
            writer.setResolution(72);
            writer.setCreator(QString());
            // An exact match keeps the size from being snapped to a standard paper format close to
            // it.
            const QPageSize size(QSizeF(width + 2 * pdfPageMargin, pageHeight + 2 * pdfPageMargin),
                                 QPageSize::Point, QString(), QPageSize::ExactMatch);
            // The layout's own margins are zero, so the painter's origin is the page corner and
            // the paper can fill the margin.
            written = writer.setPageLayout(
                          QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))) &&
                      writePDFPageList(writer, request, pageHeight, paintSlice);
        }
        // The writer reports no write errors of its own: the file's state tells a full disk.
        written = written && file.flush() && file.error() == QFileDevice::NoError;
        file.close();
        // Checked again because closing the file can fail too.
        if (!written || file.error() != QFileDevice::NoError)
            return std::unexpected(StoreError{StoreError::Code::WriteFailed, file.errorString()});
        return {};
    };
    // The export folder gone meanwhile is not made again.
    return fillFileThroughTemporarySibling(request.pdfPath, fill, ExistingDestination::Replaced,
                                           MissingFolder::Refused)
        .has_value();
}
