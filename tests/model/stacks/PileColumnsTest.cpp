/*
 * Checks how piled members are grouped into columns and where the strips that catch the pointer
 * lie. A member's band is the part of it that shows above the one in front; most cases build a
 * single column with columnOfTops and compare the strips with its steps. The last tucked member,
 * here back, is treated apart: its band belongs to handleStripFrame, the others to
 * memberStripFrames.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/PileColumns.h"

#include <gtest/gtest.h>

using PileColumns::Column;

namespace {

const QUuid front = testID(1);
const QUuid middle = testID(2);
const QUuid back = testID(3);

// One column, front first; each member's top `step` points above the one in front of it.
QList<Column> columnOfTops(double frontTop, double middleStep, double backStep)
{
    const double middleTop = frontTop + middleStep;
    const double backTop = middleTop + backStep;
    // The y of a frame is its top minus the height of 400. The widths all differ, so a strip's
    // width shows which member it was made from.
    return {{{front, {100, frontTop - 400, 300, 400}},
             {middle, {100, middleTop - 400, 280, 400}},
             {back, {100, backTop - 400, 320, 400}}}};
}

} // namespace

TEST(PileColumnsTest, ColumnsComeInTheOrderTheyWereStartedAndHeadsAreTheirFirstMembers)
{
    const QHash<QUuid, Rect> frames = {
        {front, {400, 0, 50, 50}}, {middle, {100, 0, 50, 50}}, {back, {400.4, 0, 50, 50}}};
    // The left edges 400 and 400.4 fall within the tolerance and share a column. It comes first
    // because front opened it, although the column at 100 lies further left.
    const QList<QList<QUuid>> grouped =
        PileColumns::groupByLeftEdge({front, middle, back}, frames, PileColumns::columnTolerance);
    EXPECT_EQ(grouped, (QList<QList<QUuid>>{{front, back}, {middle}}));

    const QList<Column> columns{{{front, frames[front]}, {back, frames[back]}},
                                {{middle, frames[middle]}}};
    EXPECT_EQ(PileColumns::columnHeads(columns), (QSet<QUuid>{front, middle}));
}

TEST(PileColumnsTest, BandsOfTwoPointsOrLessGetNoStrip)
{
    struct Case
    {
        const char *name;
        double middleStep;
        double backStep;
        std::optional<Rect> middleStrip;
        std::optional<Rect> handle;
    };
    const QList<Case> cases{
        {"both bands thin", 2, 2, std::nullopt, std::nullopt},
        {"middle thin", 2, 50, std::nullopt, Rect(100, 702, 320, 50)},
        {"just above thin", 3, 3, Rect(100, 700, 280, 3), Rect(100, 703, 320, 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Column> columns = columnOfTops(700, c.middleStep, c.backStep);
        // The empty last argument means that no member is lifted.
        const QHash<QUuid, Rect> strips = PileColumns::memberStripFrames(columns, back, {});
        EXPECT_EQ(strips.contains(middle), c.middleStrip.has_value());
        if (c.middleStrip) {
            EXPECT_EQ(strips.value(middle), *c.middleStrip);
        }
        // The last tucked member's band is the handle strip's, never a member strip.
        EXPECT_FALSE(strips.contains(back));
        EXPECT_EQ(PileColumns::handleStripFrame(columns, back, false, {}), c.handle);
    }
}

TEST(PileColumnsTest, ACompressedColumnsHandleSpansEveryBandPlusSevenPoints)
{
    // Compressed: tops 8 points apart, the widest member deepest.
    const QList<Column> columns = columnOfTops(784, 8, 8);
    // The bands run from the front member's top at 784 to 800, which is 16, and 7 more make 23.
    // The width of 320 is that of back.
    EXPECT_EQ(PileColumns::handleStripFrame(columns, back, true, {}), Rect(100, 784, 320, 23));
    // Whatever the lift: the column's handle stands over the whole column.
    EXPECT_EQ(PileColumns::handleStripFrame(columns, back, true, {back, 7}),
              Rect(100, 784, 320, 23));
}

TEST(PileColumnsTest, AHoveredMembersStripGrowsByItsLiftAndAColumnHeadHasNoHandle)
{
    const QList<Column> columns = columnOfTops(700, 50, 50);
    // The strip keeps its lower edge at 700 and grows upward with the member: 50 + 12 = 62.
    EXPECT_EQ(PileColumns::memberStripFrames(columns, back, {middle, 12}).value(middle),
              Rect(100, 700, 280, 62));
    EXPECT_EQ(PileColumns::handleStripFrame(columns, back, false, {back, 12}),
              Rect(100, 750, 320, 62));
    // Lifting middle leaves the handle at 50, since only the lift of the handle's own member
    // counts.
    EXPECT_EQ(PileColumns::handleStripFrame(columns, back, false, {middle, 12}),
              Rect(100, 750, 320, 50));

    // The last tucked member alone in its column shows its whole title: nothing to catch.
    const QList<Column> split{{columns[0][0], columns[0][1]}, {columns[0][2]}};
    EXPECT_EQ(PileColumns::handleStripFrame(split, back, false, {}), std::nullopt);
    // Compression makes no difference to a member that heads its column.
    EXPECT_EQ(PileColumns::handleStripFrame(split, back, true, {}), std::nullopt);
    // An id found in no column gives no handle.
    EXPECT_EQ(PileColumns::handleStripFrame(columns, testID(9), false, {}), std::nullopt);
}
