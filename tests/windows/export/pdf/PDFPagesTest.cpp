/*
 * Writes real PDF files into temporary folders, loads them again with QPdfDocument and checks page
 * sizes, colours, text and what is left in the folder. A request carries the note's size, paper,
 * badges and target path, and writePDFPages calls a draw callback for the slices in turn, stopping
 * when it returns false. The shared callback leaves a green box and a word on each page it draws,
 * which the tests then look for in the rendered pages or the extracted text.
 */
#include "windows/export/pdf/PDFPageWriter.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPdf/QPdfDocument>
#include <gtest/gtest.h>

namespace {

// Red at the top and blue at the bottom, so a pixel's red value tells how far down the gradient it
// lies.
const ExportPaperColours pdfTestPaper{QColor(250, 0, 0), QColor(0, 0, 250), QColor(20, 20, 20)};

// The width is fixed at 500, which gives pages 572 wide: 36 points of margin on either side.
PDFPagesRequest pdfRequest(const QString &path, double height, double contentBottom)
{
    PDFPagesRequest request;
    request.capture = QSizeF(500, height);
    request.contentBottom = contentBottom;
    request.paper = pdfTestPaper;
    request.pdfPath = path;
    return request;
}

struct WrittenPDF
{
    bool written = false;
    QList<QRectF> slices;
};

// Keeps the slices in the order they were asked for. The box is drawn at the painter's origin, so
// where it lands on the page shows where the writer placed the slice.
WrittenPDF writeTestPDF(const PDFPagesRequest &request)
{
    WrittenPDF result;
    result.written = writePDFPages(request, [&result](QPainter &painter, const QRectF &slice) {
        result.slices.append(slice);
        painter.fillRect(QRectF(0, 0, 100, 50), Qt::green);
        painter.drawText(QPointF(10, 100), QStringLiteral("secret"));
        return true;
    });
    return result;
}

// Hidden entries count too, so a temporary file left behind would show up.
QStringList folderEntries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// One pixel per point, so the tests can use page coordinates as pixel positions.
QImage renderedPage(QPdfDocument &document, int page)
{
    const QSize size = document.pagePointSize(page).toSize();
    return document.render(page, size);
}

// Loose bounds leave room for rendering differences while ruling out the red, blue and white
// papers.
bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

TEST(PDFPages, pagesHoldAtMost1100PointsAndNoneBelowTheContent)
{
    struct Case
    {
        double height;
        double contentBottom;
        QList<QRectF> slices;
        QSizeF pageSize;
    };
    // Page height is the slice plus two margins of 36: 800 + 72 = 872 and 1100 + 72 = 1172. In the
    // 3000 case the last page keeps 1172 although its slice is just 800 high.
    const QList<Case> cases = {
        {800, 800, {QRectF(0, 0, 500, 800)}, QSizeF(572, 872)},
        {3000,
         3000,
         {QRectF(0, 0, 500, 1100), QRectF(0, 1100, 500, 1100), QRectF(0, 2200, 500, 800)},
         QSizeF(572, 1172)},
        {3000, 1500, {QRectF(0, 0, 500, 1100), QRectF(0, 1100, 500, 1100)}, QSizeF(572, 1172)},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Report.pdf"));
        const WrittenPDF pdf = writeTestPDF(pdfRequest(path, c.height, c.contentBottom));
        ASSERT_TRUE(pdf.written) << c.height;
        EXPECT_EQ(pdf.slices, c.slices) << c.height << " " << c.contentBottom;
        QPdfDocument document;
        ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
        ASSERT_EQ(document.pageCount(), c.slices.size());
        for (int page = 0; page < document.pageCount(); ++page)
            EXPECT_EQ(document.pagePointSize(page), c.pageSize) << page;
        EXPECT_EQ(folderEntries(dir), QStringList{QStringLiteral("Report.pdf")});
    }
}

TEST(PDFPages, aMovedBreakStartsTheNextPage)
{
    QTemporaryDir dir;
    PDFPagesRequest request = pdfRequest(dir.filePath(QStringLiteral("a.pdf")), 3000, 3000);
    // Each next page is measured from the moved break, not from a fixed grid: 1100 - 30 = 1070,
    // then 1070 + 1100 - 30 = 2140, and the remaining 860 points fit without another break.
    request.pageBreak = [](double proposed, double) {
        return proposed - 30;
    };
    const WrittenPDF pdf = writeTestPDF(request);
    ASSERT_TRUE(pdf.written);
    EXPECT_EQ(pdf.slices, (QList<QRectF>{QRectF(0, 0, 500, 1070), QRectF(0, 1070, 500, 1070),
                                         QRectF(0, 2140, 500, 860)}));
}

TEST(PDFPages, eachSliceHangsFromTheTopMarginOnOneGradient)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    // 1400 points make two slices, 1100 and 300.
    ASSERT_TRUE(writeTestPDF(pdfRequest(path, 1400, 1400)).written);
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const QImage image = renderedPage(document, page);
        // The 100 by 50 box starts at the margins, so it covers x 36 to 136 and y 36 to 86. The
        // first two points lie just inside it, the other two just left and right of it.
        EXPECT_TRUE(isGreen(image.pixel(40, 40))) << page;
        EXPECT_TRUE(isGreen(image.pixel(134, 84))) << page;
        EXPECT_FALSE(isGreen(image.pixel(30, 40))) << page;
        EXPECT_FALSE(isGreen(image.pixel(140, 40))) << page;
    }
    // Red at the note's top, blue at its bottom, and the second page goes on where the first
    // stopped.
    const QImage first = renderedPage(document, 0), second = renderedPage(document, 1);
    // Row 5 lies in the margin above the slice, so this also shows that the paper reaches the page
    // edge.
    EXPECT_GT(qRed(first.pixel(300, 5)), 230);
    EXPECT_GT(qBlue(second.pixel(300, second.height() - 5)), 230);
    // These rows stand for note heights 1099 and 1101, the two sides of the cut. A gradient
    // restarted per page would jump back to red here.
    EXPECT_NEAR(qRed(first.pixel(300, 36 + 1099)), qRed(second.pixel(300, 37)), 6);
}

// Setting bitmapScale turns pages into images: the word can no longer be extracted, while the
// green box still shows. Without it the text stays in the file, which proves that the search would
// find it.
TEST(PDFPages, redactedNotesArePicturesWithoutText)
{
    for (const bool bitmap : {false, true}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.pdf"));
        PDFPagesRequest request = pdfRequest(path, 2000, 2000);
        if (bitmap)
            request.bitmapScale = 2;
        ASSERT_TRUE(writeTestPDF(request).written);
        QPdfDocument document;
        ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
        ASSERT_EQ(document.pageCount(), 2);
        for (int page = 0; page < 2; ++page) {
            EXPECT_EQ(document.getAllText(page).text().contains(QStringLiteral("secret")), !bitmap)
                << page;
            EXPECT_TRUE(isGreen(renderedPage(document, page).pixel(40, 40))) << bitmap;
        }
    }
}

TEST(PDFPages, badgesSitAtTheRightMarginOfTheFirstPageOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    PDFPagesRequest request = pdfRequest(path, 1400, 1400);
    request.badges = {PDFExportBadge::pin, PDFExportBadge::locked};
    // White paper and a black tint give the ink check a clear contrast.
    request.paper = {Qt::white, Qt::white, Qt::black};
    // The callback draws nothing, so any ink found comes from the badges.
    ASSERT_TRUE(writePDFPages(request, [](QPainter &, const QRectF &) { return true; }));
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    const QImage first = renderedPage(document, 0), second = renderedPage(document, 1);
    // Something of a glyph darker than the circle's faint fill, in a box of the page.
    auto inked = [](const QImage &image, const QRect &box) {
        // Both box edges are inclusive, as QRect's right and bottom name the last pixel inside.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qRed(image.pixel(x, y)) < 150)
                    return true;
        return false;
    };
    // The lock's circle at x 518, the pin's at 492, both 18 wide from y 49.
    EXPECT_TRUE(inked(first, QRect(522, 53, 10, 10)));
    EXPECT_TRUE(inked(first, QRect(496, 53, 10, 10)));
    // The pin's circle ends at 510 and the lock's begins at 518, so this strip is the gap between
    // them. The next two boxes lie above and below the circles, which span y 49 to 67.
    EXPECT_FALSE(inked(first, QRect(511, 40, 6, 40)));
    EXPECT_FALSE(inked(first, QRect(480, 36, 80, 12)));
    EXPECT_FALSE(inked(first, QRect(480, 68, 80, 20)));
    EXPECT_FALSE(inked(second, QRect(480, 36, 80, 50)));
}

TEST(PDFPages, aFailedPageOrWriteLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.pdf"));
    int pages = 0;
    // Three slices are due, but the callback fails on the second; the count of 2 shows that the
    // writer does not go on to the third, and the page already drawn must not survive as a file.
    EXPECT_FALSE(writePDFPages(pdfRequest(path, 3000, 3000),
                               [&pages](QPainter &, const QRectF &) { return ++pages < 2; }));
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(folderEntries(dir).isEmpty());

    PDFPagesRequest tooLarge = pdfRequest(path, 3000, 3000);
    // At scale 2 this asks for a picture at least 20000 pixels wide, which is refused.
    tooLarge.capture.setWidth(10000);
    tooLarge.bitmapScale = 2;
    EXPECT_FALSE(writeTestPDF(tooLarge).written);
    EXPECT_TRUE(folderEntries(dir).isEmpty());

    EXPECT_FALSE(writeTestPDF(pdfRequest(path, 0, 0)).written);
    EXPECT_FALSE(writeTestPDF(pdfRequest(path, qQNaN(), 0)).written);
    // A missing target folder is a failure and is not created on the way, as the empty listing
    // below confirms.
    EXPECT_FALSE(
        writeTestPDF(pdfRequest(dir.filePath(QStringLiteral("missing/a.pdf")), 800, 800)).written);
    EXPECT_TRUE(folderEntries(dir).isEmpty());
}
