/*
 * Checks that PDF pages are turned into pictures at a given scale, and that whole documents are
 * rebuilt from such pictures or refused. Small PDFs are either drawn with Qt or assembled byte by
 * byte, loaded into the one document the fixture owns, and passed to the rasterizer. Results are
 * judged by pixel sizes, sampled colours, and the picture sizes found in the written bytes. The
 * last test runs the file-level shrinking and looks for files left in its temporary folder.
 */
#include "store/attachments/pdf/PDFRasterizer.h"
#include "store/attachments/PDFShrinking.h"

#include "platform/process/PrivateTemporaryRoot.h"

#include "TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdf/QPdfDocument>
#include <gtest/gtest.h>

namespace {

// A PDF of US Letter pages drawn by Qt; `marked` pages get a black square in the corner.
void pdfRasterizerWriteLetter(const QString &path, int pages, bool marked = true)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, so a Letter page measures 612 by 792
    // units. With no margins, the origin is the corner of the paper itself.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}));
    // Declared after the writer, so it is destroyed first and ends the painting; the file is
    // complete once the function returns.
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        if (marked)
            painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
    }
}

// A hand-made PDF whose page dictionaries carry `pageEntries` (a media box, a rotation); a
// null entry makes the page tree name a page object that does not exist.
QByteArray pdfRasterizerHandMade(const QList<QByteArray> &pageEntries)
{
    // Objects are numbered by their place in this list: the catalog is 1, the page tree 2, and the
    // page at `index` is 3 + index.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    QByteArray kids;
    for (int index = 0; index < pageEntries.size(); ++index)
        kids += QByteArray::number(pageEntries[index].isNull() ? 99 : 3 + index) + " 0 R ";
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count "
                   + QByteArray::number(pageEntries.size()) + " >>");
    // A null entry still gets its object, which keeps the numbers of later pages right; the page
    // tree just points to 99 instead.
    for (const QByteArray &entries : pageEntries)
        objects.append("<< /Type /Page /Parent 2 0 R " + entries + " >>");

    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (int index = 0; index < objects.size(); ++index) {
        // The cross-reference table needs the byte position of each object, so it is noted before
        // the object is appended. The header takes 9 bytes, so object 1 starts at 9.
        offsets.append(pdf.size());
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each table entry must be exactly 20 bytes, including the space before the line end: offset 9
    // becomes ten digits, 0000000009, then the generation and the letter n.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// The pixel sizes of the pictures a PDF embeds, in the order it writes them.
QList<QSize> embeddedPictureSizes(const QByteArray &pdf)
{
    // Matches only when type, width and height follow each other in this order in a dictionary
    // that is not compressed.
    static const QRegularExpression image(
        QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
    QList<QSize> sizes;
    // Latin-1 turns each byte into one character, so binary picture data between the dictionaries
    // cannot upset the search.
    for (auto match = image.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const auto found = match.next();
        sizes.append(QSize(found.captured(1).toInt(), found.captured(2).toInt()));
    }
    return sizes;
}

class PDFRasterizerTest : public ::testing::Test
{
protected:
    // Loads into the shared document, so a reference returned by an earlier call shows the new
    // file from then on.
    QPdfDocument &open(const QString &path)
    {
        EXPECT_EQ(document.load(path), QPdfDocument::Error::None);
        return document;
    }
    QPdfDocument &openHandMade(const QList<QByteArray> &pageEntries)
    {
        const QString path = dir.filePath("handmade.pdf");
        writeBytes(path, pdfRasterizerHandMade(pageEntries));
        return open(path);
    }
    QString letter(int pages)
    {
        const QString path = dir.filePath("letter.pdf");
        pdfRasterizerWriteLetter(path, pages);
        return path;
    }

    // Declared before the document, so the document is destroyed before the folder that its file
    // lies in.
    QTemporaryDir dir;
    QPdfDocument document;
};

} // namespace

TEST_F(PDFRasterizerTest, RendersPagesAtTheirScaleOnWhite)
{
    QPdfDocument &pdf = open(letter(1));
    // 108 dpi over 72 points per inch is a scale of 1.5: 612 x 1.5 = 918 and 792 x 1.5 = 1188.
    const auto at108 = PDFRasterizer::renderPage(pdf, 0, 108.0 / 72);
    ASSERT_TRUE(at108);
    EXPECT_EQ(at108->size(), QSize(918, 1188));
    EXPECT_EQ(PDFRasterizer::renderPage(pdf, 0, 1)->size(), QSize(612, 792));
    // Drawn content shows; the empty rest of the page is opaque white, not transparent black.
    EXPECT_EQ(at108->pixel(10, 10), qRgb(0, 0, 0));
    // The black square ends at pixel 150 at this scale, so (10, 10) lies inside it and (600, 900)
    // far outside.
    EXPECT_EQ(at108->pixel(600, 900), qRgb(255, 255, 255));
    EXPECT_FALSE(at108->hasAlphaChannel());

    for (const double scale : {0.0, -1.0, qQNaN(), qInf()})
        EXPECT_FALSE(PDFRasterizer::renderPage(pdf, 0, scale)) << scale;
    // The document has one page, so index 1 is the first one out of range.
    EXPECT_FALSE(PDFRasterizer::renderPage(pdf, 1, 1));
}

TEST_F(PDFRasterizerTest, RotatedPagesSwapTheirPixelSize)
{
    QPdfDocument &pdf = openHandMade({"/MediaBox [0 0 200 100] /Rotate 90",
                                      "/MediaBox [0 0 200 100] /Rotate 180",
                                      "/MediaBox [0 0 200 100] /Rotate 270",
                                      "/MediaBox [0 0 200 100] /CropBox [0 0 50 40]"});
    ASSERT_EQ(pdf.pageCount(), 4);
    // A quarter turn either way swaps 200 by 100 to 100 by 200, while a half turn keeps it.
    EXPECT_EQ(PDFRasterizer::renderPage(pdf, 0, 1)->size(), QSize(100, 200));
    EXPECT_EQ(PDFRasterizer::renderPage(pdf, 1, 1)->size(), QSize(200, 100));
    EXPECT_EQ(PDFRasterizer::renderPage(pdf, 2, 1)->size(), QSize(100, 200));
    // The crop box decides the size, not the larger media box: 50 x 1.5 = 75 and 40 x 1.5 = 60.
    EXPECT_EQ(PDFRasterizer::renderPage(pdf, 3, 1.5)->size(), QSize(75, 60));
}

TEST_F(PDFRasterizerTest, RasterisesEveryPageOrNothing)
{
    QPdfDocument &pdf = open(letter(2));
    const auto bytes = PDFRasterizer::rasterize(pdf, 108);
    ASSERT_TRUE(bytes);
    const QString out = dir.filePath("out.pdf");
    writeBytes(out, *bytes);
    QPdfDocument result;
    ASSERT_EQ(result.load(out), QPdfDocument::Error::None);
    ASSERT_EQ(result.pageCount(), 2);
    // The page keeps its size in points; its picture holds the pixels of 108 dpi.
    EXPECT_EQ(result.pagePointSize(1), QSizeF(612, 792));
    EXPECT_EQ(embeddedPictureSizes(*bytes), QList<QSize>({{918, 1188}, {918, 1188}}));
    const auto page = PDFRasterizer::renderPage(result, 0, 108.0 / 72);
    // Bounds instead of exact greys, since embedding the picture and rendering it again may shift
    // the shades a little.
    EXPECT_LT(qGray(page->pixel(10, 10)), 40);
    EXPECT_GT(qGray(page->pixel(600, 900)), 215);

    // One page beyond the pixel limits fails the whole document.
    QPdfDocument &huge = openHandMade({"/MediaBox [0 0 612 792]", "/MediaBox [0 0 20000 20000]"});
    ASSERT_EQ(huge.pageCount(), 2);
    // The first page renders alone at the same 1.5, so the refusal below comes from the second
    // one, which would need 30000 by 30000 pixels.
    EXPECT_TRUE(PDFRasterizer::renderPage(huge, 0, 1.5));
    EXPECT_FALSE(PDFRasterizer::rasterize(huge, 108));
}

TEST_F(PDFRasterizerTest, ATurnedPageKeepsItsTurnedSizeAndABlankPageComesOutWhite)
{
    // An empty page: nothing drawn, so all of it would be transparent without the white fill.
    QPdfDocument &pdf = openHandMade({"/MediaBox [0 0 612 792] /Rotate 90"});
    const auto bytes = PDFRasterizer::rasterize(pdf, 108);
    ASSERT_TRUE(bytes);
    // The turned page measures 792 by 612 points, which at 108 dpi gives 1188 by 918 pixels.
    EXPECT_EQ(embeddedPictureSizes(*bytes), QList<QSize>({{1188, 918}}));
    const QString out = dir.filePath("turned.pdf");
    writeBytes(out, *bytes);
    QPdfDocument result;
    ASSERT_EQ(result.load(out), QPdfDocument::Error::None);
    EXPECT_EQ(result.pagePointSize(0), QSizeF(792, 612));
    // Rendered by Qt directly, because renderPage gives an opaque white background of its own and
    // would hide a transparent page.
    const QImage page = result.render(0, QSize(792, 612));
    EXPECT_EQ(page.pixelColor(400, 300).alpha(), 255);
    // The mask drops the alpha, which is checked above; transparent black would give 0 here.
    EXPECT_EQ(page.pixel(400, 300) & 0xffffff, 0xffffffu);
}

TEST_F(PDFRasterizerTest, AMissingPageGivesNothing)
{
    QPdfDocument &pdf = openHandMade({"/MediaBox [0 0 612 792]", QByteArray()});
    // Whether a page without an object counts is up to the reader. If it does not count, there is
    // no missing page left to rasterize.
    if (pdf.pageCount() < 2)
        GTEST_SKIP() << "the PDF reader dropped the missing page from the count";
    EXPECT_FALSE(PDFRasterizer::rasterize(pdf, 72));
}

TEST_F(PDFRasterizerTest, ShrinksAFileInsideThePrivateRootAndLeavesNothingThere)
{
    const PrivateTemporaryRoot root(dir.filePath("private"));
    const QString source = letter(3);
    const auto shrunk = PDFShrinking::shrinkPDFFile(source, root);
    ASSERT_TRUE(shrunk);
    EXPECT_LE(shrunk->size(), PDFShrinking::shrunkPDFBudget);
    EXPECT_TRUE(shrunk->startsWith("%PDF"));
    EXPECT_TRUE(QFileInfo::exists(source));
    // Lists the folder anew on each call, hidden files included, so it serves after the success
    // and again after the failures.
    const auto leftovers = [&] {
        return QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();

    // Every resolution over budget, a file that is no PDF, a missing file: nothing, and no trace.
    EXPECT_FALSE(PDFShrinking::shrinkPDFFile(source, root, 100));
    const QString text = dir.filePath("notes.pdf");
    writeBytes(text, "not a pdf");
    EXPECT_FALSE(PDFShrinking::shrinkPDFFile(text, root));
    EXPECT_FALSE(PDFShrinking::shrinkPDFFile(dir.filePath("missing.pdf"), root));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
}
