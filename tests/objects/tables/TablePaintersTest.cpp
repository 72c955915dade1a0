// What each part of a table paints, read back from the pixels of the view drawn alone.
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewColours.h"

#include <QtGui/QImage>

namespace {

class TablePaintersTest : public TableViewTest
{
protected:
    TablePaintersTest()
    {
        setNoteTextColor(*text, QColor(200, 0, 0));
        setNotePaperColor(*text, QColor(Qt::white));
    }
    // The view without its child widgets, so open editors hide nothing.
    static QImage rendered(FloatingTableView &view)
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        view.render(&image, {}, {}, QWidget::RenderFlags());
        return image;
    }
    // Pixels of the red ink in a rectangle of view coordinates; tints and fills are far paler.
    static int inkIn(const FloatingTableView &view, const QImage &image, const QRectF &rect)
    {
        const QRect pixels = rect.translated(view.frameInWidget().topLeft()).toAlignedRect();
        int ink = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ink += c.red() - c.green() > 100 && c.red() - c.blue() > 100 ? 1 : 0;
            }
        return ink;
    }
    static QRectF textRect(const QRectF &cell) { return cell.adjusted(11, 7, -11, -7); }
};

TEST_F(TablePaintersTest, TitlesTextsNumbersTotalsAndCaptionInkOnlyWhereTheyHaveText)
{
    FloatingTable table = textTable({"Item", ""}, 2);
    table.rows[0].cells[0].rawValue = QStringLiteral("apple");
    table.rows[1].cells[1].rawValue = QStringLiteral("=\"\"");
    table.style.showsTotalRow = true;
    table.caption = QStringLiteral("Budget");
    FloatingTableView &view = show(table);
    const TableLayout &layout = view.currentLayout();
    const QImage image = rendered(view);

    EXPECT_GT(inkIn(view, image, textRect(layout.headers[0].rect)), 0) << "a title";
    EXPECT_EQ(inkIn(view, image, textRect(layout.headers[1].rect)), 0) << "an empty title";
    EXPECT_GT(inkIn(view, image, textRect(layout.cells[0].rect)), 0) << "a cell's text";
    // Empty display texts, stored or computed, are drawn in the placeholder colour: unseen.
    EXPECT_EQ(inkIn(view, image, textRect(layout.cells[1].rect)), 0);
    EXPECT_EQ(inkIn(view, image, textRect(layout.cells[3].rect)), 0);
    for (int row = 0; row < 2; ++row)
        EXPECT_GT(inkIn(view, image,
                        QRectF(0, layout.headerHeight + row * layout.rowHeight,
                               TableLayout::gutterWidth, layout.rowHeight)),
                  0)
            << "row number " << row + 1;
    EXPECT_EQ(inkIn(view, image, QRectF(0, 0, TableLayout::gutterWidth, layout.headerHeight)), 0)
        << "the header has no number";

    // The total row: its band is tinted across the columns, "Total" under the first one.
    const double totalTop = layout.headerHeight + 2 * layout.rowHeight;
    const QRectF firstTotal(layout.cells[0].rect.left(), totalTop, layout.columnWidths[0],
                            layout.rowHeight);
    EXPECT_GT(inkIn(view, image, textRect(firstTotal)), 0);
    EXPECT_EQ(inkIn(view, image, textRect(firstTotal.translated(layout.columnWidths[0], 0))), 0);
    const QPointF origin = view.frameInWidget().topLeft();
    const auto at = [&](double x, double y) {
        return image.pixelColor((origin + QPointF(x, y)).toPoint());
    };
    const double blankX = layout.cells[1].rect.right() - 4;
    const QColor band = at(blankX, totalTop + layout.rowHeight / 2);
    const QColor body = at(blankX, layout.cells[1].rect.center().y());
    EXPECT_LT(band.green(), body.green()) << "the tint of the ink over the surface";

    const QRectF caption = view.captionRect(view.cardRect(layout));
    EXPECT_EQ(caption.top(), view.cardRect(layout).bottom() + 4);
    EXPECT_GT(inkIn(view, image, caption), 0);
    // While it is edited the field shows the caption instead of the painter.
    view.beginCaptionEditing();
    EXPECT_EQ(inkIn(view, rendered(view), view.captionRect(view.cardRect(view.currentLayout()))),
              0);
}

TEST_F(TablePaintersTest, CompactCellsAndTotalsTakeSmallerInsetsThanTitles)
{
    FloatingTable table = textTable({"Item"}, 1);
    table.rows[0].cells[0].rawValue = QStringLiteral("W");
    table.style.compact = true;
    table.style.showsTotalRow = true;
    FloatingTableView &view = show(table);
    const TableLayout &layout = view.currentLayout();
    const QImage image = rendered(view);
    const QRectF cell = layout.cells[0].rect;
    // Between the compact inset (8) and the normal one (11) lies ink of the cell's text only.
    EXPECT_GT(inkIn(view, image, QRectF(cell.left() + 8, cell.top() + 4, 3, cell.height() - 8)), 0);
    const QRectF header = layout.headers[0].rect;
    EXPECT_EQ(inkIn(view, image, QRectF(header.left() + 8, header.top(), 3, header.height())), 0);
    const QRectF total(cell.left(), cell.bottom(), cell.width(), layout.rowHeight);
    EXPECT_GT(inkIn(view, image, QRectF(total.left() + 8, total.top() + 4, 3, total.height() - 8)),
              0);
}

} // namespace
