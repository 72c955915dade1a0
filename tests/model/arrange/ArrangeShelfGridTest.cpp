/*
 * Checks how notes are laid out on a screen: in shelf rows at their own sizes while these fit,
 * otherwise in a grid of equal cells, and not at all when the cells would be too small. Most tests
 * call the whole arrangement, and others call its steps directly: row origins, choice of grid,
 * cell frames, the fit check and the mean proportion. Expected numbers rest on a margin of 28 and
 * a gap of 20, with y growing upwards.
 */
#include "model/arrange/ArrangeShelfGrid.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Inside the margins this leaves 1384 by 819, from (28, 28) to (1412, 847). A note 300 high at the
// top therefore has y = 847 - 300 = 547.
const Rect screen(0, 0, 1440, 875);

void expectFrames(const QList<Rect> &actual, const QList<Rect> &expected)
{
    // Guards the indexing below. A failed assert leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 0.01) << "frame " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 0.01) << "frame " << i;
        EXPECT_NEAR(actual[i].width(), expected[i].width(), 0.01) << "frame " << i;
        EXPECT_NEAR(actual[i].height(), expected[i].height(), 0.01) << "frame " << i;
    }
}

} // namespace

TEST(ArrangeShelfGridTest, NotesThatFitStandInRowsFromTheTopLeftKeepingTheirSizes)
{
    const struct
    {
        const char *name;
        QList<Size> sizes;
        // In the second case a third note at x 1268 would end at 1868, past 1412. The tallest note
        // of the first row ends at 547, so the next row's top is 527 and its y is 527 - 100 = 427.
        QList<Rect> expected;
    } cases[] = {
        {"three in one row",
         {{300, 300}, {300, 300}, {300, 300}},
         {{28, 547, 300, 300}, {348, 547, 300, 300}, {668, 547, 300, 300}}},
        {"a note past the right margin starts a row 20 below the tallest",
         {{600, 300}, {600, 200}, {600, 100}},
         {{28, 547, 600, 300}, {648, 647, 600, 200}, {28, 427, 600, 100}}},
        {"one note goes to the top-left corner", {{305, 455}}, {{28, 392, 305, 455}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QList<Rect>> frames = ArrangeShelfGrid::arrangedFrames(c.sizes, screen);
        ASSERT_TRUE(frames);
        expectFrames(*frames, c.expected);
    }
}

TEST(ArrangeShelfGridTest, ShelfRowsHangFromTheirTopButNeverBelowTheBottomMargin)
{
    // The first of a row stays in it however wide; a tall note rests on the bottom margin.
    const QList<Point> origins =
        ArrangeShelfGrid::shelfOrigins({{2000, 100}, {300, 900}, {300, 100}}, screen);
    // The wide note fills the first row, whose bottom is 747, so the next top is 727. There the
    // tall note would get y = 727 - 900 = -173 and is raised to 28, while its neighbour still
    // hangs from 727.
    ASSERT_EQ(origins.size(), 3);
    EXPECT_EQ(origins[0], Point(28, 747));
    EXPECT_EQ(origins[1], Point(28, 28));
    EXPECT_EQ(origins[2], Point(348, 627));
}

TEST(ArrangeShelfGridTest, TwelveNotesTooManyForAShelfTakeTheGridClosestToTheirProportion)
{
    // Three such notes fit in a row, and four rows need 4 * 300 + 3 * 20 = 1260 points of the 819,
    // so the shelf is ruled out.
    const QList<Size> sizes(12, Size{400, 300});
    const std::optional<ArrangeShelfGrid::Grid> grid =
        ArrangeShelfGrid::chooseGrid(12, screen, ArrangeShelfGrid::meanAspectRatio(sizes));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columns, 4);
    EXPECT_EQ(grid->rows, 3);
    // The gaps come off before dividing: (1384 - 3 * 20) / 4 = 331 and (819 - 2 * 20) / 3 =
    // 259.67.
    EXPECT_NEAR(grid->cell.width, 331, 0.01);
    EXPECT_NEAR(grid->cell.height, 259.67, 0.01);

    const std::optional<QList<Rect>> frames = ArrangeShelfGrid::arrangedFrames(sizes, screen);
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 12);
    expectFrames({frames->at(0), frames->at(5), frames->at(11)},
                 {{28, 587.33, 331, 259.67}, {379, 307.67, 331, 259.67}, {1081, 28, 331, 259.67}});
    EXPECT_TRUE(ArrangeShelfGrid::framesFitApart(*frames, screen, ArrangeShelfGrid::margin));
}

TEST(ArrangeShelfGridTest, AShortLastRowOfTheGridIsCentredUnderTheOthers)
{
    // These cells do not fill the screen, which shows that full rows start at the left margin and
    // only the short one is shifted, by (300 + 20) / 2 = 160.
    const ArrangeShelfGrid::Grid grid{3, 2, {300, 200}};
    const QList<Rect> frames = ArrangeShelfGrid::gridFrames(grid, 5, screen);
    // Half a cell plus 10 further right than a full row.
    expectFrames(frames, {{28, 647, 300, 200},
                          {348, 647, 300, 200},
                          {668, 647, 300, 200},
                          {188, 427, 300, 200},
                          {508, 427, 300, 200}});
}

TEST(ArrangeShelfGridTest, ANoteLargerThanTheScreenIsResizedToTheWholeInsetFrame)
{
    const std::optional<QList<Rect>> frames =
        ArrangeShelfGrid::arrangedFrames({{1500, 1000}}, screen);
    ASSERT_TRUE(frames);
    expectFrames(*frames, {{28, 28, 1384, 819}});
}

TEST(ArrangeShelfGridTest, NoLayoutWhenEvenTheGridCellsWouldBeTooSmall)
{
    EXPECT_FALSE(ArrangeShelfGrid::arrangedFrames(QList<Size>(40, Size{300, 300}),
                                                  Rect(0, 0, 800, 600)));
    // An inset frame no wider than the smallest cell has no grid at all.
    EXPECT_FALSE(ArrangeShelfGrid::chooseGrid(1, Rect(0, 0, 276, 600), 0.7));
    // 276 less two margins leaves 220, too narrow for the note itself and for a grid cell, so both
    // ways of arranging fail.
    EXPECT_FALSE(ArrangeShelfGrid::arrangedFrames({{300, 300}}, Rect(0, 0, 276, 600)));
}

TEST(ArrangeShelfGridTest, FramesFitApartWithinHalfAPoint)
{
    const Rect a(100, 100, 200, 200);
    // Comparisons with NaN are false, so a check that only looks for values beyond a limit would
    // let such a frame pass.
    const double nan = std::nan("");
    const struct
    {
        const char *name;
        QList<Rect> frames;
        // Two frames clash only if they overlap by more than 0.5 in both directions. With a ending
        // at 300, a start at 299.5 passes and one at 299.4 on both axes fails.
        bool fits;
    } cases[] = {
        {"touching", {a, {300, 100, 200, 200}}, true},
        {"overlapping half a point each way", {a, {299.5, 299.5, 200, 200}}, true},
        {"overlapping more each way", {a, {299.4, 299.4, 200, 200}}, false},
        {"overlapping more one way only", {a, {200, 299.6, 200, 200}}, true},
        {"half a point past the margin", {{27.5, 28, 100, 100}}, true},
        {"more past the margin", {{27.4, 28, 100, 100}}, false},
        {"past the top margin", {{28, 800, 100, 47.6}}, false},
        {"not a number", {{nan, 100, 100, 100}}, false},
        {"none", {}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ArrangeShelfGrid::framesFitApart(c.frames, screen, 28), c.fits) << c.name;
}

TEST(ArrangeShelfGridTest, MeanProportionCountsOnlySizesWithHeight)
{
    EXPECT_DOUBLE_EQ(ArrangeShelfGrid::meanAspectRatio({}), 0.7);
    EXPECT_DOUBLE_EQ(ArrangeShelfGrid::meanAspectRatio({{100, 0}, {50, -2}}), 0.7);
    // The ratios 2 and 1 average to 1.5. The size without height is left out of the count as well,
    // otherwise the result would be 1.
    EXPECT_DOUBLE_EQ(ArrangeShelfGrid::meanAspectRatio({{200, 100}, {100, 100}, {300, 0}}), 1.5);
}
