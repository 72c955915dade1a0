/*
 * Renders table views into images and checks pixels, positions and fonts rather than stored data.
 * The view tests compare a picture with a plain one, with a freshly made table or with coordinates
 * from the current layout. Layout coordinates start at the table's frame, which lies inside a
 * larger widget, so they are shifted by the frame's offset before a pixel is looked up. The last
 * tests call the line and text helpers directly, without a view.
 */
#include "NoteTextViewDriver.h"
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/tables/CellParagraphStyle.h"
#include "objects/tables/view/TableHairlines.h"
#include "objects/tables/view/TableText.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QTextEdit>

namespace {

using TableDrawingTest = TableViewTest;

// Starts from a transparent image and leaves out the window background, so a pixel the table
// doesn't paint keeps an alpha of 0.
QImage rendered(FloatingTableView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

TEST_F(TableDrawingTest, AShortLayoutPaintsItsCardOnlyAsTallAsItIs)
{
    FloatingTable table = textTable({"A"}, 1);
    table.style.showsHeader = false;
    table.style.compact = true;
    FloatingTableView &view = show(table);
    const double card = view.currentLayout().totalSize.height();
    // Makes sure the card really is short; a taller one would not test the case.
    ASSERT_LT(card, 40);
    const QImage image = rendered(view);
    const QPointF origin = view.frameInWidget().topLeft();
    EXPECT_GT(image.pixelColor((origin + QPointF(100, card / 2)).toPoint()).alpha(), 200);
    // Twelve pixels below the card nothing may be painted, even though the widget reaches further
    // down.
    EXPECT_EQ(image.pixelColor((origin + QPointF(100, card + 12)).toPoint()).alpha(), 0);
}

TEST_F(TableDrawingTest, EveryPartOfARichTableDraws)
{
    FloatingTable table = textTable({"Item", "Cost"}, 3, true);
    table.columns[0].wrap = true;
    table.columns[1].type = ColumnType::currency;
    table.rows[0].cells[0].rawValue = QStringLiteral("a long text in a wrapping column see "
                                                     "https://example.com for more");
    // Gives one cell a formula that can't be worked out, so that drawing an error is covered too.
    table.rows[1].cells[1].rawValue = QStringLiteral("=1/0");
    table.style.showsTotalRow = true;
    table.caption = QStringLiteral("Budget");
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = show(table);
    view.setSelected(true);
    view.setSelection(
        TableSelection::range({TableFocus::body(table.rows[0].id, table.columns[0].id),
                               TableFocus::body(table.rows[1].id, table.columns[1].id)}));
    // Sets the drag state by hand, so that the column drop line is painted without a mouse.
    view.gestureState().columnReorderTargetIndex = 1;
    const QImage image = rendered(view);
    // The selected range is ringed in the selection colour.
    const QRectF range =
        view.selectionRect(view.currentLayout())->translated(view.frameInWidget().topLeft());
    const QColor ring = view.tablePalette().selectionRing.toQColor();
    // Two pixels below the top edge, halfway along the range, lies on the ring and away from its
    // corners.
    const QColor edge = image.pixelColor(QPoint(int(range.center().x()), int(range.top() + 2)));
    // The ring is blended with what lies under it, so the hue is compared with some room instead
    // of exactly.
    EXPECT_LT(std::abs(edge.hue() - ring.hue()) % 360, 40);
    EXPECT_GT(view.frame().height(), view.currentLayout().contentHeight);
}

TEST_F(TableDrawingTest, PaintedWithItsNoteTheCardLandsWhereTheViewIs)
{
    // Drawn into the note's backing store, the view's painter carries the view's offset.
    FloatingTable table = textTable({"A"}, 3);
    // An offset other than zero in both directions; at the origin a missing or doubled shift would
    // not show.
    table.x = 120;
    table.y = 90;
    FloatingTableView &view = show(table);
    // With white paper and a white image, a pixel of another colour beside the card's edge comes
    // from the table.
    setNotePaperColor(*text, QColor(Qt::white));
    QImage note(textEditOf(*text).viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    note.fill(Qt::white);
    textEditOf(*text).viewport()->render(&note, {}, {}, QWidget::DrawChildren);
    const Rect frame = view.frame();
    const QPoint inside(int(frame.minX() + 4), int(frame.midY()));
    // Eleven pixels left of the frame is outside the card. A card painted in the wrong place would
    // fail here or at the point inside.
    const QPoint before(int(frame.minX() - 11), int(frame.midY()));
    const QPoint below(int(frame.midX()), int(frame.maxY() + 10));
    EXPECT_NE(note.pixelColor(inside), QColor(Qt::white));
    EXPECT_EQ(note.pixelColor(before), QColor(Qt::white));
    EXPECT_EQ(note.pixelColor(below).red(), 255);
}

TEST_F(TableDrawingTest, ARepaintShowsTheTitlesAsTheyNowAre)
{
    // Paints the view once and cuts out the header band, so that changes elsewhere in the table
    // don't count.
    const auto header = [](FloatingTableView &view) {
        const QRectF band = view.currentLayout().headerRect.translated(view.frameInWidget().topLeft());
        return rendered(view).copy(band.toAlignedRect());
    };
    // Clears the note first, so the table is built and painted with nothing left from an earlier
    // one.
    const auto freshHeader = [&](const FloatingTable &table) {
        hosting().reload({});
        return header(show(table));
    };
    // Painted with the header hidden, then shown; painted, then retitled: the first paint after
    // the change draws what a table made that way draws.
    FloatingTable table = textTable({"A", "B"}, 2);
    table.style.showsHeader = false;
    FloatingTable shown = table;
    shown.style.showsHeader = true;
    FloatingTable retitled = shown;
    retitled.columns[0].title = QStringLiteral("Wider title");
    for (const auto &[before, after] : {std::pair(table, shown), std::pair(shown, retitled)}) {
        hosting().reload({});
        FloatingTableView &view = show(before);
        rendered(view);
        // The second paint gives anything kept between paints the chance to be stored and used
        // before the record changes.
        rendered(view);
        view.commitRecord(after, QStringLiteral("Change"));
        // Taken before freshHeader(), which reloads the note and so may take this view away.
        const QImage changed = header(view);
        EXPECT_EQ(changed, freshHeader(after));
    }
}

TEST_F(TableDrawingTest, TheColumnDropLineSitsOnAHeaderEdge)
{
    FloatingTableView &view = show(textTable({"A", "B", "C"}, 2));
    const FloatingTableView::Layout &layout = view.currentLayout();
    // Targets outside the columns are held at the ends: -1 gives the same edge as 0, and 7 the
    // same as 3, the place after the last column. Targets in between use the left edge of the
    // header they point at.
    const QList<std::pair<qsizetype, double>> cases = {{-1, layout.headers[0].rect.left()},
                                                       {0, layout.headers[0].rect.left()},
                                                       {1, layout.headers[1].rect.left()},
                                                       {3, layout.headers[2].rect.right()},
                                                       {7, layout.headers[2].rect.right()}};
    for (const auto &[target, x] : cases)
        EXPECT_EQ(FloatingTableView::reorderIndicatorX(target, layout), x) << target;
    // A layout without headers has no edge to stand on, so there is no line.
    EXPECT_EQ(FloatingTableView::reorderIndicatorX(1, FloatingTableView::Layout{}), std::nullopt);
}

TEST_F(TableDrawingTest, AMovedBlockIsOutlinedOnlyWhereItFits)
{
    const FloatingTable table = textTable({"A", "B", "C"}, 3);
    FloatingTableView &view = show(table);
    const QImage plain = rendered(view);
    TableGestureState &gesture = view.gestureState();
    // Puts the view in the middle of a move without mouse events. The source covers two rows and
    // two columns.
    gesture.rangeMoveInProgress = true;
    gesture.rangeMoveSource = TableRange{TableFocus::body(table.rows[0].id, table.columns[0].id),
                                         TableFocus::body(table.rows[1].id, table.columns[1].id)};
    // From (1, 1) the block takes rows 1 and 2 and columns 1 and 2, which just fits three by
    // three.
    gesture.rangeMoveTargetTopLeft = TableCellIndex{1, 1};
    EXPECT_NE(rendered(view), plain);
    // From (2, 1) the block would need a row 3 that doesn't exist. No outline is drawn, and the
    // picture equals the plain one exactly.
    gesture.rangeMoveTargetTopLeft = TableCellIndex{2, 1};
    EXPECT_EQ(rendered(view), plain);
    gesture = {};
}

TEST_F(TableDrawingTest, TheOpenEditorFadesWithTheNoteText)
{
    const FloatingTable table = textTable({"A"}, 2);
    FloatingTableView &view = show(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    ASSERT_NE(view.activeEditor(), nullptr);
    setNoteTextOpacity(*text, 0.4);
    // The opacity is checked after a paint, so the test doesn't ask for it to reach the editor any
    // sooner.
    rendered(view);
    EXPECT_DOUBLE_EQ(WidgetOpacity::of(*view.activeEditor()), 0.4);
    setNoteTextOpacity(*text, 1);
    rendered(view);
    EXPECT_DOUBLE_EQ(WidgetOpacity::of(*view.activeEditor()), 1);
}

TEST_F(TableDrawingTest, TheRowDropLineStaysWithinTheRows)
{
    const FloatingTable table = textTable({"A"}, 3);
    FloatingTableView &view = show(table);
    // Selected before the plain picture is taken, so that the drop line is the one difference
    // between the pictures.
    view.setSelected(true);
    const FloatingTableView::Layout &layout = view.currentLayout();
    const QImage plain = rendered(view);
    // The middle of the rows the line changes, in view coordinates.
    const auto lineAt = [&](qsizetype target) {
        TableGestureState &gesture = view.gestureState();
        gesture.isReorderingRow = true;
        gesture.rowReorderTargetIndex = target;
        const QImage image = rendered(view);
        gesture = {};
        QList<int> rows;
        const int x = int(view.frameInWidget().left() + view.frame().width() / 2);
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != plain.pixel(x, y))
                rows.append(y - int(view.frameInWidget().top()));
        // Adding one counts the last pixel's full height: changed rows 29 and 30 give (29 + 30 +
        // 1) / 2 = 30. A result of -1 means that no line was drawn, and it fails the comparisons
        // below.
        return rows.isEmpty() ? -1.0 : (rows.first() + rows.last() + 1) / 2.0;
    };
    EXPECT_NEAR(lineAt(0), layout.headerHeight, 1);
    EXPECT_NEAR(lineAt(2), layout.headerHeight + 2 * layout.rowHeight, 1);
    // Target 9 lies past the three rows and is held at the lower edge of the last one.
    EXPECT_NEAR(lineAt(9), layout.headerHeight + 3 * layout.rowHeight, 1);
}

TEST(TableHairlines, ATallHalfPointLineCoversOnePixelColumnEvenly)
{
    QImage image(20, 700, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        // Moves the line down by 3, so it covers rows 3 to 652; rows 2 and 653 must stay white.
        painter.translate(0, 3);
        // Half a point wide around x = 9.5, the line runs from 9.25 to 9.75 and stays within pixel
        // column 9. Black over half a white pixel gives a red value near 128, which the limits of
        // 60 and 200 leave room around.
        TableHairlines::fillLine(painter, Qt::black, 0.5, {9.5, 0}, {9.5, 650});
    }
    const QColor line = image.pixelColor(9, 3);
    EXPECT_LT(line.red(), 200);
    EXPECT_GT(line.red(), 60);
    // A long line must not fade or drift: all 650 rows have to match the first one, with white on
    // both sides.
    for (int y = 3; y < 653; ++y) {
        ASSERT_EQ(image.pixelColor(9, y), line) << y;
        ASSERT_EQ(image.pixelColor(8, y), QColor(Qt::white)) << y;
        ASSERT_EQ(image.pixelColor(10, y), QColor(Qt::white)) << y;
    }
    EXPECT_EQ(image.pixelColor(9, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(9, 653), QColor(Qt::white));
}

TEST(TableText, AWideTextShrinksToFitButNeverBelowEightPoints)
{
    const QFont font = Fonts::system(13);
    const QString word = QStringLiteral("Unbreakableword");
    const double natural = QFontMetricsF(font).horizontalAdvance(word);
    EXPECT_EQ(TableText::fittedFont(word, font, natural + 1), font);
    // 80 percent of the width asks for about 13 * 0.8 = 10.4 pixels, hence the bounds of 10 and
    // 13.
    const QFont fitted = TableText::fittedFont(word, font, natural * 0.8);
    EXPECT_LT(fitted.pixelSize(), 13);
    EXPECT_GE(fitted.pixelSize(), 10);
    // Ten points of width would need a far smaller font, so the size stops at 8 and the text stays
    // too wide.
    EXPECT_EQ(TableText::fittedFont(word, font, 10).pixelSize(), 8);
    // Within half a point it stays as it is.
    EXPECT_EQ(TableText::fittedFont(word, font, natural * 0.98), font);
    // An empty text fits any width, so the font comes back unchanged.
    EXPECT_EQ(TableText::fittedFont(QString(), font, 5), font);
}

TEST(TableText, WrappedTextTakesAsManyLinesAsItNeeds)
{
    const QFont font = Fonts::system(13);
    const CellParagraphStyle &wraps = cellParagraphStyle(ColumnAlignment::leading, true);
    const CellParagraphStyle &cuts = cellParagraphStyle(ColumnAlignment::leading, false);
    const QString text = QStringLiteral("one two three four five six seven");
    const double line = TableLayout::lineHeight(font);
    EXPECT_EQ(TableText::measuredHeight(text, font, 1000, wraps), line);
    EXPECT_GT(TableText::measuredHeight(text, font, 60, wraps), 2 * line);
    // Without wrapping the width plays no part in the height: the text stays on one line at 60 as
    // well.
    EXPECT_EQ(TableText::measuredHeight(text, font, 60, cuts), line);
    // Line breaks in the text count even without wrapping, and the empty line between them has
    // full height, which makes three.
    EXPECT_EQ(TableText::measuredHeight(QStringLiteral("a\n\nb"), font, 60, cuts), 3 * line);
}

} // namespace
