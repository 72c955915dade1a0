/*
 * Checks the mini of a table: which rows and columns it shows, where they stand, how they are
 * painted and how links in cells behave. fill() sets up plain data, a test adjusts it, and build()
 * turns it into a node tree and gives that tree to the host. Pointer events sent to the host reach
 * the cells; hovers come back through the ledger into a list, and opened links through the fake
 * context. Painting tests compare grey values with sums of black layers on white.
 */
#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardNodeHost.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/table/TableMini.h"
#include "library/minis/table/TableMiniCaptionNode.h"
#include "library/minis/table/TableMiniRowNode.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <gtest/gtest.h>

class TableMiniTest : public ::testing::Test
{
protected:
    static constexpr double width = 240;
    static constexpr int margin = 10;

    TableMiniTest()
    {
        mini.preview.kind = StructuredCardPreview::Kind::table;
        mini.preview.objectID = QUuid::createUuid();
        // Black text makes each tint a share of black, so a painted pixel can be checked as one
        // grey value. No paper colour is set here; the shadow test adds one.
        mini.textColor = Qt::black;
        ledger.setReport([this](const QUuid &identity, bool inside) {
            hovers.append({identity, inside});
        });
    }

    void withControls()
    {
        mini.onObjectControlTap = [](const QUuid &, const FanObjectControl &) {
        };
        mini.onInteractiveHover = [](const QUuid &, bool) {
        };
    }
    // A table of plain cells "r<row>c<column>", the titles given.
    void fill(int columns, int rows, QList<QString> titles = {})
    {
        mini.preview.columnTitles = std::move(titles);
        mini.preview.rows.clear();
        for (int row = 0; row < rows; ++row) {
            QList<QString> cells;
            for (int column = 0; column < columns; ++column)
                cells.append(QStringLiteral("r%1c%2").arg(row).arg(column));
            mini.preview.rows.append(cells);
        }
        // Both totals match the data, so a filled table of up to three columns has no footer. A
        // test that wants hidden rows or columns raises them or fills more.
        mini.preview.totalCount = rows;
        mini.preview.tableTotalColumnCount = columns;
    }
    CardNode &build()
    {
        // Replaces the tree and destroys the one before it. Pointers from rows(), cellsOf() or
        // footers() are good only until the next build() and must be fetched again after it.
        root = TableMini::make(mini, context, miniColorInputs(mini));
        root->frame = QRectF(QPointF(), root->layout(width));
        host.setRoot(root.get());
        return *root;
    }
    std::vector<TableMiniRowNode *> rows() { return nodesOfType<TableMiniRowNode>(*root); }
    std::vector<CardTextBlockNode *> cellsOf(TableMiniRowNode &row)
    {
        return nodesOfType<CardTextBlockNode>(row);
    }
    // Cells and the caption have node types of their own, so the only plain text line in the tree
    // is the footer.
    std::vector<MiniTextLineNode *> footers() { return nodesOfType<MiniTextLineNode>(*root); }
    // The mini painted on white with room around it for the shadow.
    QImage painted()
    {
        // The height is rounded up because rows and hairlines add up to fractions of a point, and
        // the last partial pixel has to fit.
        QImage image(int(width) + 2 * margin, qCeil(root->frame.height()) + 2 * margin,
                     QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(margin, margin);
        root->paint(painter);
        return image;
    }
    // The grey of the pixel holding a point of the root's coordinates.
    static int greyAt(const QImage &image, QPointF point)
    {
        // Rounds down to find the pixel that contains the point, then adds the margin by which
        // painted() shifts the mini: (120, 18.5) is read at pixel (130, 28).
        return qGray(image.pixel(qFloor(point.x()) + margin, qFloor(point.y()) + margin));
    }
    static int blendedOnWhite(std::initializer_list<double> blackAlphas)
    {
        // Each black layer leaves 1 - alpha of the light beneath it. For 0.05 and then 0.07 that
        // is 255 * 0.95 = 242.25, then 242.25 * 0.93 = 225.29, so 225. Rounding waits until the
        // end so that errors do not add up.
        double value = 255;
        for (const double alpha : blackAlphas)
            value *= 1 - alpha;
        return qRound(value);
    }
    QPointF centreOfFirstLink(CardTextBlockNode &cell)
    {
        // The region is relative to the cell while the host expects root coordinates, so the
        // cell's origin is added. The cell must have at least one link.
        return cell.rootFrame().topLeft() + cell.interaction().regions().front().rect.center();
    }

    FakeCardBodyContext context;
    // Declared before the host, which is constructed with a reference to it and so must be
    // destroyed first.
    CardHoverLedger ledger;
    CardNodeHost host{ledger, [](Qt::CursorShape) {
                      }};
    QList<std::pair<QUuid, bool>> hovers;
    StructuredCardMiniView mini;
    std::unique_ptr<CardNode> root;
};

TEST_F(TableMiniTest, WideLongTableShowsThreeColumnsAndAFooter)
{
    fill(7, 5,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
          QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")});
    mini.preview.rows.append({QStringLiteral("Sum")});
    // Marks the last row, Sum, as the total. It does not count as a data row: 12 rows in all less
    // the 5 shown give the +7 of the footer, and 7 columns less 3 give the +4. The 7 row nodes are
    // the header, the 5 rows and the total.
    mini.preview.tableHasTotalRow = true;
    mini.preview.totalCount = 12;
    build();

    ASSERT_EQ(rows().size(), 7u);
    for (TableMiniRowNode *row : rows()) {
        // The Sum row was given a single cell and still has three, so short rows are filled up.
        ASSERT_EQ(cellsOf(*row).size(), 3u);
        EXPECT_DOUBLE_EQ(row->frame.height(), TableMiniRowNode::height);
        EXPECT_DOUBLE_EQ(row->frame.width(), width);
    }
    // The columns share the width equally between their separators.
    const std::vector<CardTextBlockNode *> header = cellsOf(*rows().front());
    EXPECT_EQ(header[0]->accessibleName(), QStringLiteral("A"));
    EXPECT_EQ(header[2]->accessibleName(), QStringLiteral("C"));
    // Two separators of half a point leave 239 points, or 79.67 for each column. The second
    // column's text then starts at 79.67 + 0.5 + 5 = 85.17, with 5 points of padding on either
    // side.
    const double share = (width - 2 * TableMiniRowNode::separatorWidth) / 3;
    EXPECT_DOUBLE_EQ(header[1]->rootFrame().left(), share + 0.5 + 5);
    EXPECT_DOUBLE_EQ(header[1]->frame.width(), share - 10);
    // Header, two hairlines, then each row after one.
    EXPECT_DOUBLE_EQ(rows()[1]->rootFrame().top(), 18 + 1);
    EXPECT_DOUBLE_EQ(rows()[2]->rootFrame().top(), 2 * 18 + 1.5);

    ASSERT_EQ(footers().size(), 1u);
    EXPECT_EQ(footers().front()->shownText(), QStringLiteral("+7 rows \u00B7 +4 cols"));
    EXPECT_DOUBLE_EQ(footers().front()->rootFrame().top(),
                     rows().back()->rootFrame().bottom() + 4 + 2);
}

TEST_F(TableMiniTest, TitleBeyondTheShownColumnsTurnsTheHeaderOn)
{
    // Only the fourth title has visible text, and only three columns are shown. The header still
    // appears, with blank cells, because the titles are judged before the columns are cut.
    fill(4, 1, {QString(), QStringLiteral(" "), QString(), QStringLiteral("Notes")});
    build();
    ASSERT_EQ(rows().size(), 2u);
    for (CardTextBlockNode *cell : cellsOf(*rows().front()))
        EXPECT_EQ(cell->accessibleName(), QStringLiteral(" "));
    EXPECT_EQ(footers().front()->shownText(), QStringLiteral("+1 cols"));

    // A title of nothing but white space counts as none, so the header goes, and its hairlines
    // with it: the first row moves up to 0.
    mini.preview.columnTitles[3] = QStringLiteral("\n ");
    build();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_DOUBLE_EQ(rows().front()->rootFrame().top(), 0);
}

TEST_F(TableMiniTest, EmptyTableHasOneColumnAndNothingInIt)
{
    mini.preview.totalCount = 0;
    mini.preview.tableTotalColumnCount = 1;
    build();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(footers().empty());
    // The block itself stays even without rows, so the mini does not collapse to nothing.
    EXPECT_EQ(root->children().size(), 1u);
}

TEST_F(TableMiniTest, EmptyAndMissingCellsKeepTheRowHeight)
{
    fill(3, 1);
    // The second cell is empty and the second row has just one of three. In both cases a single
    // space stands in, which gives the text block the height of a normal line.
    mini.preview.rows = {{QStringLiteral("x"), QString(), QStringLiteral("z")},
                         {QStringLiteral("y")}};
    build();
    ASSERT_EQ(rows().size(), 2u);
    const double line = QFontMetricsF(Fonts::system(9.5)).height();
    for (TableMiniRowNode *row : rows()) {
        EXPECT_DOUBLE_EQ(row->frame.height(), 18);
        for (CardTextBlockNode *cell : cellsOf(*row)) {
            EXPECT_NEAR(cell->frame.height(), line, 1);
            EXPECT_NEAR(cell->rootFrame().center().y(), row->rootFrame().center().y(), 0.5);
        }
    }
    EXPECT_EQ(cellsOf(*rows()[0])[1]->accessibleName(), QStringLiteral(" "));
    EXPECT_EQ(cellsOf(*rows()[1])[2]->accessibleName(), QStringLiteral(" "));
}

TEST_F(TableMiniTest, TotalRowDiffersOnlyByItsBackground)
{
    fill(1, 1);
    mini.preview.rows = {{QString()}, {QString()}};
    mini.preview.tableHasTotalRow = true;
    build();
    const QImage image = painted();
    // The cells are empty and the points lie 40 to the right of the centre, so no letter can
    // darken the pixel that is read.
    const QPointF body = rows()[0]->rootFrame().center() + QPointF(40, 0);
    const QPointF total = rows()[1]->rootFrame().center() + QPointF(40, 0);
    EXPECT_NEAR(greyAt(image, body), blendedOnWhite({0.05}), 1);
    EXPECT_NEAR(greyAt(image, total), blendedOnWhite({0.05, 0.07}), 1);
    EXPECT_EQ(MiniTitleStrip::miniBandFill(miniColorInputs(mini)), (Rgb{0, 0, 0, 0.07}));
    EXPECT_DOUBLE_EQ(cellsOf(*rows()[1]).front()->frame.height(),
                     cellsOf(*rows()[0]).front()->frame.height());
}

TEST_F(TableMiniTest, BlockCastsAShadowOnlyOnPaper)
{
    fill(2, 2, {QStringLiteral("A")});
    mini.preview.rows = {{QString()}, {QString()}};
    build();
    const QRectF block = nodesOfType<MiniRoundedBoxNode>(*root).front()->rootFrame();
    // This lies inside the margin of 10 that painted() leaves around the mini. The frame was
    // copied out of the tree, so the point can still be used after the second build().
    const QPointF belowBlock(block.center().x(), block.bottom() + 1.5);
    {
        const QImage image = painted();
        EXPECT_EQ(greyAt(image, belowBlock), 255);
        // Without paper: 5 % behind the rows, 22 % in the double hairline under the header.
        EXPECT_NEAR(greyAt(image, rows()[1]->rootFrame().center()), blendedOnWhite({0.05}), 1);
        // The header ends at 18 and the first row starts at 19, so this pixel holds both
        // hairlines: 255 * 0.95 * 0.78 = 188.96, so 189.
        EXPECT_NEAR(greyAt(image, QPointF(block.center().x(), 18.5)), blendedOnWhite({0.05, 0.22}),
                    1);
    }
    mini.noteBottomHex = QStringLiteral("FFFFFF");
    build();
    EXPECT_LT(greyAt(painted(), belowBlock), 255);
}

TEST_F(TableMiniTest, CellsKeepOnlyStoredLinksThatFitTheirText)
{
    fill(2, 1, {QStringLiteral("https://example.com/header")});
    mini.preview.rows = {{QStringLiteral("abc"), QStringLiteral("abc")}};
    // The text abc has three characters. A link starting at 10 lies wholly behind it and is
    // dropped, while one from 0 with length 3 covers it exactly and is kept.
    const TextHyperlink outside{10, 5, QStringLiteral("https://example.com/a")};
    const TextHyperlink fits{0, 3, QStringLiteral("https://example.com/b")};
    // Links are listed by data row and then by column. The header is not counted, so entry 0
    // belongs to rows()[1] here.
    mini.preview.tableCellLinks = {{{outside}, {fits}}};
    withControls();
    build();
    // Header cells carry no links, not even a web address found in their text.
    EXPECT_FALSE(cellsOf(*rows()[0]).front()->interaction().hasLinks());
    const std::vector<CardTextBlockNode *> body = cellsOf(*rows()[1]);
    EXPECT_FALSE(body[0]->interaction().hasLinks());
    ASSERT_TRUE(body[1]->interaction().hasLinks());
    EXPECT_EQ(body[1]->interaction().regions().front().url, QUrl(fits.destination));
}

TEST_F(TableMiniTest, LinksAreDrawnButNotHoverableWithoutControls)
{
    fill(1, 1);
    // No links are stored for this cell, so the address is found in the text itself.
    mini.preview.rows = {{QStringLiteral("see https://example.com")}};
    build();
    CardTextBlockNode &cell = *cellsOf(*rows().front()).front();
    EXPECT_TRUE(cell.interaction().hasLinks());
    EXPECT_FALSE(cell.isInteractive());
    EXPECT_TRUE(interactiveNodes(*root).empty());
    host.pointerMoved(centreOfFirstLink(cell));
    EXPECT_TRUE(hovers.isEmpty());
}

TEST_F(TableMiniTest, CellLinkHoversUnderOneIdentityAndOpensThroughTheBody)
{
    fill(2, 1);
    mini.preview.rows = {{QStringLiteral("x"), QStringLiteral("docs")}};
    mini.preview.tableCellLinks = {{{}, {{0, 4, QStringLiteral("https://example.com/docs")}}}};
    withControls();
    build();
    CardTextBlockNode *cell = cellsOf(*rows().front())[1];
    const QPointF link = centreOfFirstLink(*cell);
    host.pointerMoved(link);
    ASSERT_EQ(hovers.size(), 1);
    EXPECT_TRUE(hovers.front().second);

    // A new render keeps the identity, so the hover goes on without new reports.
    build();
    // The first tree is gone, so the cell is looked up again. The point in link still fits because
    // the same data is laid out in the same way.
    cell = cellsOf(*rows().front())[1];
    EXPECT_EQ(cell->hoverIdentity(), hovers.front().first);
    EXPECT_EQ(hovers.size(), 1);

    host.pointerPressed(link);
    host.pointerReleased(link);
    EXPECT_EQ(context.openedLinks, QList<QUrl>{QUrl(QStringLiteral("https://example.com/docs"))});
}

TEST_F(TableMiniTest, LongCellIsCutOnOneLineAndItsLinkStaysInside)
{
    fill(1, 1);
    const QString text = QStringLiteral("Quarterly report with every figure of the year");
    mini.preview.rows = {{text}};
    mini.preview.tableCellLinks = {{{{0, 9, QStringLiteral("https://example.com/q")}}}};
    withControls();
    build();
    // build() has laid the table out at 240; this second layout squeezes the same nodes into 80
    // points, where the text no longer fits on its line.
    root->frame = QRectF(QPointF(), root->layout(80));
    CardTextBlockNode &cell = *cellsOf(*rows().front()).front();
    EXPECT_NEAR(cell.frame.height(), QFontMetricsF(Fonts::system(9.5)).height(), 1);
    // The name keeps the whole text although only part of it is drawn.
    EXPECT_EQ(cell.accessibleName(), text);
    ASSERT_FALSE(cell.interaction().regions().isEmpty());
    // The link's area must end with the cell, or clicks beside the cell would hit it. Half a point
    // is allowed for rounding.
    for (const FanTextLinkInteraction::Region &region : cell.interaction().regions())
        EXPECT_LE(region.rect.right(), cell.frame.width() + 0.5);
}

TEST_F(TableMiniTest, CaptionShowsTrimmedOnAtMostTwoCentredLines)
{
    fill(1, 1);
    mini.preview.caption = QStringLiteral("  A caption long enough to need more than two lines at "
                                          "this narrow width of the table mini \n");
    build();
    root->frame = QRectF(QPointF(), root->layout(120));
    TableMiniCaptionNode &caption = *nodesOfType<TableMiniCaptionNode>(*root).front();
    ASSERT_EQ(caption.shownLines().size(), 2);
    EXPECT_TRUE(caption.shownLines().front().startsWith(QStringLiteral("A caption")));
    EXPECT_TRUE(caption.shownLines().back().endsWith(QChar(0x2026)));
    // The node takes the full width however short its lines are, which gives them the room to be
    // centred in.
    EXPECT_DOUBLE_EQ(caption.frame.width(), 120);
    EXPECT_DOUBLE_EQ(caption.rootFrame().top(), rows().back()->rootFrame().bottom() + 4 + 2);

    mini.preview.caption = QStringLiteral(" \n ");
    build();
    EXPECT_TRUE(nodesOfType<TableMiniCaptionNode>(*root).empty());
}
