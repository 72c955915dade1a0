#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <optional>

class QPdfDocument;

// Turns a PDF into an image-only copy: every page drawn on white at a chosen resolution, one
// image page per source page. Part of the module libmirvo_pdf (with Qt PDF), which the program
// loads on the first PDF it shrinks (PDFShrinking). Runs on the caller's thread (the attachment
// I/O worker); it touches only the given document and what it makes itself.
namespace PDFRasterizer {

// Each page's edges and area are bounded like any decoded image (about 200 MB per bitmap).
inline constexpr int maximumPixelsPerEdge = 32'768;
inline constexpr qint64 maximumPixelsPerPage = 50'000'000;
// The page on opaque white, `scale` pixels per point, in the page's own rotation. None for a
// missing page, a non-finite or non-positive scale, or a page beyond the pixel limits.
std::optional<QImage> renderPage(QPdfDocument &document, int page, double scale);

// A new PDF whose pages are the rendered pages, each as large in points as its source page (as
// it shows, rotation applied) and holding the page's picture at `dpi`. None when any page fails:
// never a shorter document.
std::optional<QByteArray> rasterize(QPdfDocument &document, double dpi);

// Opens the PDF at `path` and rasterises it at 108, 96, then 72 dpi, answering the first result
// of at most `budget` bytes. None when the document or every resolution fails.
std::optional<QByteArray> shrink(const QString &path, qint64 budget);

} // namespace PDFRasterizer
