#include "store/attachments/pdf/PDFRasterizer.h"

#include <QtCore/QList>
#include <QtPdf/QPdfDocument>

// The module's entry point for previews (PDFPreviewPages): the first `maximumPages` pages, each
// `width` pixels wide. False leaves `pages` empty.
extern "C" bool mirvoPreviewPDFPages(const QString &path, int width, int maximumPages,
                                     QList<QImage> *pages)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1)
        return false;
    const int count = std::min(document.pageCount(), maximumPages);
    for (int page = 0; page < count; ++page) {
        const double points = document.pagePointSize(page).width();
        auto image = PDFRasterizer::renderPage(document, page, width / points);
        if (!image) {
            pages->clear();
            return false;
        }
        pages->append(std::move(*image));
    }
    return true;
}
