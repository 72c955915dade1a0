#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QImage>

// The pages of a PDF as pictures for a preview, through the module libmirvo_pdf, loaded on the
// first call. Main thread or any other.
namespace PDFPreviewPages {

// A preview shows at most this many pages.
inline constexpr int maximumPages = 20;

// The first pages, each `width` pixels wide on white, within the image pixel limits. Empty
// when the file is no PDF, a page fails or the module is missing.
QList<QImage> render(const QString &path, int width);

} // namespace PDFPreviewPages
