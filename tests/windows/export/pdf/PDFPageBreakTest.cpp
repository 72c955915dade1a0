/*
 * Tests how a tall note is cut into pages. A break source answers which text line covers a height
 * and lists the frames of embedded objects; pdfPageBreak moves a proposed cut up to the top of
 * whatever it would slice, and pdfPageSlices turns such cuts into page slices. The first test
 * feeds in made-up lines and objects, the second reads them from a real text view, and the third
 * replaces the break rule with a plain function.
 */
#include "windows/export/pdf/PDFPageBreak.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Lines are half-open ranges, so a height on the edge between two lines belongs to the lower one.
// The lambda copies the list because the source outlives this call.
PDFPageBreakSource pageBreakLines(QList<std::pair<double, double>> lines,
                                  QList<QRectF> objects = {})
{
    PDFPageBreakSource source;
    source.lineAt = [lines](double y) -> std::optional<std::pair<double, double>> {
        for (const auto &line : lines)
            if (y >= line.first && y < line.second)
                return line;
        return std::nullopt;
    };
    source.objectFrames = std::move(objects);
    return source;
}

} // namespace

TEST(PDFPageBreak, cutLinesAndObjectsMoveToTheNextPageUnlessTooLittleStays)
{
    struct Case
    {
        const char *name;
        PDFPageBreakSource source;
        double proposed;
        double pageStart;
        double expected;
    };
    // A cut may need moving twice: 1100 lies in the object from 1050 to 1150, and its top at 1050
    // lies in the line from 1040, so the cut ends at 1040. A move that leaves 120 points or less
    // on the page is dropped: 1120 - 1000 is exactly 120, so 1125 stands.
    const QList<Case> cases = {
        {"between lines", pageBreakLines({{1080, 1100}, {1100, 1120}}), 1100, 0, 1100},
        {"inside a line", pageBreakLines({{1085, 1110}}), 1100, 0, 1085},
        {"inside an object", pageBreakLines({}, {QRectF(0, 1000, 50, 150)}), 1100, 0, 1000},
        {"a page-tall object is cut", pageBreakLines({}, {QRectF(0, 500, 50, 1100)}), 1100, 0,
         1100},
        {"hidden by an object that moves it into a line",
         pageBreakLines({{1040, 1060}}, {QRectF(0, 1050, 50, 100)}), 1100, 0, 1040},
        {"less than 120 points would stay", pageBreakLines({{1050, 1110}}), 1100, 1000, 1100},
        {"exactly 120 points would stay", pageBreakLines({{1120, 1130}}), 1125, 1000, 1125},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pdfPageBreak(c.source, c.proposed, c.pageStart), c.expected) << c.name;
}

TEST(PDFPageBreak, aTextViewsLinesAndObjectsAreSeenWhereTheViewDrawsThem)
{
    QTextEdit view;
    view.setFrameStyle(0);
    view.setPlainText(QString(QStringLiteral("line\n")).repeated(300));
    // Taller than the 300 lines need, so the whole text is laid out without scrolling.
    view.resize(500, 20000);
    view.show();
    auto *object = new QWidget(view.viewport());
    object->setGeometry(30, 1500, 100, 200);
    object->show();

    const PDFPageBreakSource source = pdfPageBreakSource(view);
    const auto line = source.lineAt(1100);
    ASSERT_TRUE(line);
    ASSERT_LT(line->first, line->second);
    const double inside = (line->first + line->second) / 2;
    EXPECT_EQ(pdfPageBreak(source, inside, 0), line->first);
    // Moving up to the line's top would leave 100 points on the page, so the cut stays inside the
    // line.
    EXPECT_EQ(pdfPageBreak(source, inside, line->first - 100), inside);
    EXPECT_EQ(source.objectFrames, QList<QRectF>{QRectF(30, 1500, 100, 200)});
    // The cut leaves the object at 1500 and may rise further, to the top of a text line crossing
    // that height; fonts vary, hence a range.
    const double belowObject = pdfPageBreak(source, 1600, 0);
    EXPECT_LE(belowObject, 1500);
    EXPECT_GT(belowObject, 1400);
    // The last line ends well before the view's bottom.
    const double bottom = pdfContentBottom(view, 0);
    EXPECT_GT(bottom, 300.0);
    EXPECT_LT(bottom, 19000.0);
    // The second argument is a floor for the result.
    EXPECT_EQ(pdfContentBottom(view, 19500), 19500);
}

TEST(PDFPageBreak, slicesFollowTheBreaksAndStopAtTheContent)
{
    // Accepts the proposed cut unchanged, so the slices depend on the sizes alone.
    const auto same = [](double proposed, double) {
        return proposed;
    };
    using Slices = QList<std::pair<double, double>>;
    EXPECT_EQ(pdfPageSlices(800, 800, 800, same), (Slices{{0, 800}}));
    EXPECT_EQ(pdfPageSlices(3000, 3000, 1100, same),
              (Slices{{0, 1100}, {1100, 1100}, {2200, 800}}));
    // Slices are start and height. One that begins above the content's end keeps its full height,
    // here down to 2200 for content ending at 1500; one that would begin right at the end is left
    // out.
    EXPECT_EQ(pdfPageSlices(3000, 1500, 1100, same), (Slices{{0, 1100}, {1100, 1100}}));
    EXPECT_EQ(pdfPageSlices(3000, 1100, 1100, same), (Slices{{0, 1100}}));
    // An empty note still has its one page.
    EXPECT_EQ(pdfPageSlices(500, 0, 500, same), (Slices{{0, 500}}));
}
