/*
 * Checks the paged grid of insert buttons: which buttons a page holds, where its cells lie, how
 * pages turn, and how dragging swaps two buttons. The effective order from AppPreferences is
 * sliced by pageButtons, and layoutPage turns the slice into cells and placeholders. The drag
 * helpers work on plain points, frames and orders, so no widget is needed. The last test covers
 * the separate rule that reads list markers from selected text.
 */
#include "model/popover/InsertGridDrag.h"
#include "model/popover/InsertGridPages.h"
#include "model/popover/InsertListSelection.h"
#include "model/preferences/AppPreferences.h"

#include <gtest/gtest.h>

using B = InsertButtonID;
using namespace InsertGridPages;

TEST(InsertGridTest, TheDefaultFirstPageAndItsCells)
{
    const QList<B> order = AppPreferences().effectiveInsertButtonOrder();
    EXPECT_EQ(insertGridPageCount(order.size()), 3);
    const QList<B> first = pageButtons(order, 0);
    EXPECT_EQ(first, (QList<B>{B::Bullets, B::Checklist, B::Clicker, B::CodeBlock, B::Countdown,
                               B::Divider, B::Emoji, B::File}));
    const PageLayout layout = layoutPage(first);
    ASSERT_EQ(layout.cells.size(), 8);
    EXPECT_TRUE(layout.placeholders.isEmpty());
    // Four cells of 82 and three gaps of 6 fill the row: 328 + 18 = 346. With the left inset of 3,
    // the fourth cell starts at 3 + 3 * 88 = 267, and the second row at 29 + 6 = 35.
    for (const CellFrame &cell : layout.cells)
        EXPECT_EQ(cell.frame.size, (Size{82, 29}));
    EXPECT_EQ(layout.cells.at(0).frame, Rect(3, 0, 82, 29));
    EXPECT_EQ(layout.cells.at(3).frame, Rect(267, 0, 82, 29));
    EXPECT_EQ(layout.cells.at(4).frame, Rect(3, 35, 82, 29));
}

TEST(InsertGridTest, RatingKeepsItsPlaceButTakesNoRoom)
{
    AppPreferences preferences;
    // A stored order that names one button is filled up with the others, so Rating leads a list of
    // 25, which needs a fourth page of eight.
    preferences.insertButtonOrder = {B::Rating};
    const QList<B> order = preferences.effectiveInsertButtonOrder();
    ASSERT_EQ(order.size(), 25);
    EXPECT_EQ(insertGridPageCount(order.size()), 4);
    // Its row shows three cells sharing the width.
    const PageLayout first = layoutPage(pageButtons(order, 0));
    // Rating uses up one of the page's eight slots but gets no cell, which leaves seven.
    ASSERT_EQ(first.cells.size(), 7);
    EXPECT_EQ(first.cells.at(0).button, B::Bullets);
    // Three cells have two gaps of 6 between them, hence the 12 taken off the row width. The
    // second row still has four cells and keeps the width of 82.
    EXPECT_DOUBLE_EQ(first.cells.at(0).frame.width(), (346.0 - 12) / 3);
    EXPECT_EQ(first.cells.at(3).frame.width(), 82);
    // The last page holds one button and three placeholders in its first row, four in its second.
    const PageLayout last = layoutPage(pageButtons(order, 3));
    EXPECT_EQ(last.cells.size(), 1);
    EXPECT_EQ(last.placeholders.size(), 7);
}

TEST(InsertGridTest, PagesClampAndWrap)
{
    EXPECT_EQ(clampedPage(5, 3), 2);
    EXPECT_EQ(clampedPage(-1, 3), 0);
    EXPECT_EQ(clampedPage(1, 3), 1);
    EXPECT_EQ(steppedPage(2, 3, true), 0);
    EXPECT_EQ(steppedPage(0, 3, false), 2);
    EXPECT_EQ(steppedPage(1, 3, true), 2);
    // A stored page beyond the last (after a reset from four pages to three) turns from the
    // page on screen, not from the stale index.
    EXPECT_EQ(steppedPage(3, 3, false), 1);
    // With a single page, stepping wraps onto the same page.
    EXPECT_EQ(steppedPage(0, 1, true), 0);
}

TEST(InsertGridTest, ASwapMovesExactlyTheTwoButtons)
{
    const QList<B> order = AppPreferences().effectiveInsertButtonOrder();
    const std::optional<QList<B>> swapped = InsertGridDrag::swapped(order, B::Clicker, B::Bullets);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->mid(0, 4), (QList<B>{B::Clicker, B::Checklist, B::Bullets, B::CodeBlock}));
    EXPECT_EQ(swapped->mid(4), order.mid(4));
    // Dropping a button on itself, or on one that is not in the order, gives no new order, so the
    // caller can tell that nothing changed.
    EXPECT_FALSE(InsertGridDrag::swapped(order, B::Clicker, B::Clicker));
    EXPECT_FALSE(InsertGridDrag::swapped(order, B::Clicker, B::Rating));
}

TEST(InsertGridTest, DragGeometry)
{
    using InsertGridDrag::ChevronSide;
    // Both chevron zones are 20 wide and include both of their ends: -20 to 0 on the left and 352
    // to 372 on the right.
    const std::pair<double, std::optional<ChevronSide>> sides[] = {
        {-21, std::nullopt}, {-20, ChevronSide::left}, {0, ChevronSide::left},
        {1, std::nullopt},   {351, std::nullopt}, {352, ChevronSide::right}, {372, ChevronSide::right},
        {373, std::nullopt}};
    for (const auto &[x, side] : sides)
        EXPECT_EQ(InsertGridDrag::chevronSideAt(x), side) << x;

    EXPECT_EQ(InsertGridDrag::ghostCentre({100, 30}, {5, -3}), (Point{115, 33}));
    // The offset is the pointer minus the cell's centre (44, 14.5): 50 - 44 = 6 and 10 - 14.5 =
    // -4.5. Without a frame it is zero.
    EXPECT_EQ(InsertGridDrag::grabOffset({50, 10}, Rect(3, 0, 82, 29)), (Size{6, -4.5}));
    EXPECT_EQ(InsertGridDrag::grabOffset({50, 10}, std::nullopt), (Size{}));

    // Footnote has a frame but is not on the page, and Checklist is on the page but has no frame;
    // neither may become a target or cause a failure.
    const QHash<B, Rect> frames{{B::Bullets, Rect(3, 0, 82, 29)},
                                {B::Footnote, Rect(355, 0, 82, 29)}};
    const QList<B> page{B::Bullets, B::Checklist};
    EXPECT_EQ(InsertGridDrag::dropTarget(page, frames, {10, 10}), B::Bullets);
    EXPECT_EQ(InsertGridDrag::dropTarget(page, frames, {360, 10}), std::nullopt)
        << "only the shown page's buttons";
    // x = 90 lies past the right edge of Bullets, 3 + 82 = 85.
    EXPECT_EQ(InsertGridDrag::dropTarget(page, frames, {90, 10}), std::nullopt);
}

TEST(InsertGridTest, ListButtonsReadTheSelectedLines)
{
    using namespace InsertListSelection;
    // U+2029 is the paragraph separator that Qt puts into a text cursor's selected text in place
    // of a newline, so both must split lines.
    const QString bullets = QStringLiteral("\u2022\u00A0one\u2029\u2022\u00A0two");
    EXPECT_EQ(selectedLines(bullets).size(), 2);
    EXPECT_TRUE(allLinesAre(selectedLines(bullets), Kind::bullet));
    EXPECT_FALSE(allLinesAre(selectedLines(bullets), Kind::checklist));
    // The line of spaces and the empty end after the last newline are dropped, otherwise they
    // would count as lines without a marker.
    const QString mixed = QStringLiteral("\u2022\u00A0one\nplain\n  \n");
    EXPECT_EQ(selectedLines(mixed), (QStringList{QStringLiteral("\u2022\u00A0one"), QStringLiteral("plain")}));
    EXPECT_FALSE(allLinesAre(selectedLines(mixed), Kind::bullet));
    EXPECT_TRUE(allLinesAre(selectedLines(QStringLiteral("\u25EF\u00A0task")), Kind::checklist));
    EXPECT_TRUE(selectedLines(QString()).isEmpty());
    // An empty selection must not pass as a list just because it has no line that fails.
    EXPECT_FALSE(allLinesAre({}, Kind::bullet));
}
