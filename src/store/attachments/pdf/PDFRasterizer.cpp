#include "store/attachments/pdf/PDFRasterizer.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdf/QPdfDocument>
#include <cmath>

namespace PDFRasterizer {

std::optional<QImage> renderPage(QPdfDocument &document, int page, double scale)
{
    if (page < 0 || page >= document.pageCount() || !std::isfinite(scale) || scale <= 0)
        return std::nullopt;
    // The crop box, already turned by the page's own rotation.
    const QSizeF points = document.pagePointSize(page);
    // NaN and infinities fail these comparisons too.
    const double width = std::ceil(points.width() * scale);
    const double height = std::ceil(points.height() * scale);
    if (!(width >= 1 && width <= maximumPixelsPerEdge) || !(height >= 1 && height <= maximumPixelsPerEdge)
        || width * height > double(maximumPixelsPerPage))
        return std::nullopt;

    const QSize size{int(width), int(height)};
    const QImage drawn = document.render(page, size);
    if (drawn.isNull() || drawn.size() != size)
        return std::nullopt;
    // The page renders over transparency; a transparent page must come out on white.
    QImage bitmap(size, QImage::Format_RGB32);
    if (bitmap.isNull())
        return std::nullopt;
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.drawImage(QPoint(0, 0), drawn);
    painter.end();
    return bitmap;
}

std::optional<QByteArray> rasterize(QPdfDocument &document, double dpi)
{
    const int pageCount = document.pageCount();
    if (pageCount < 1)
        return std::nullopt;
    const double scale = dpi / 72.0;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One unit is one point, so an image drawn at its pixel size fills its page.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    for (int page = 0; page < pageCount; ++page) {
        const auto image = renderPage(document, page, scale);
        if (!image)
            return std::nullopt;
        // The page keeps its own size in points (turned as it shows); the picture's pixels give
        // it the chosen resolution.
        const QSizeF points = document.pagePointSize(page);
        const QPageSize pageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF())))
            return std::nullopt;
        if (page == 0 ? !painter.begin(&writer) : !writer.newPage())
            return std::nullopt;
        painter.drawImage(QRectF(QPointF(0, 0), points), *image);
    }
    if (!painter.end() || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> shrink(const QString &path, qint64 budget)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return std::nullopt;
    for (const double dpi : {108.0, 96.0, 72.0}) {
        auto bytes = rasterize(document, dpi);
        if (bytes && bytes->size() <= budget)
            return bytes;
    }
    return std::nullopt;
}

} // namespace PDFRasterizer

// The module's entry point (PDFShrinking): false leaves `shrunk` as it was.
extern "C" bool mirvoShrinkPDF(const QString &path, qint64 budget, QByteArray *shrunk)
{
    auto bytes = PDFRasterizer::shrink(path, budget);
    if (!bytes)
        return false;
    *shrunk = std::move(*bytes);
    return true;
}
