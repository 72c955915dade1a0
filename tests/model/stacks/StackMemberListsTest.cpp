/*
 * Tests the list helpers for stack members: removing repeats, filtering one list by another,
 * grouping members into columns by their left edge, and sizing a tap target. The order of the
 * first list matters throughout the filters, while columns are sorted by position.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/StackCustomSort.h"
#include "model/stacks/StackMemberLists.h"

#include <gtest/gtest.h>
#include <limits>

TEST(StackMemberListsTest, UniquingKeepsFirstOccurrencesInOrder)
{
    EXPECT_EQ(uuidsUniquedPreservingOrder({A, B, A, C, B}), (QList<QUuid>{A, B, C}));
    EXPECT_TRUE(uuidsUniquedPreservingOrder({}).isEmpty());
}

TEST(StackMemberListsTest, RemovingAndKeepingMembersKeepTheFirstListsOrder)
{
    // Every occurrence of a removed id goes, and the filters do not reorder what remains.
    EXPECT_EQ(uuidsRemovingMembers({A, B, A, C}, {A}), (QList<QUuid>{B, C}));
    EXPECT_EQ(uuidsKeepingMembers({C, A, B}, {A, C}), (QList<QUuid>{C, A}));
}

TEST(StackMemberListsTest, ColumnsKeepTheirFirstMembersEdgeAndComeOutLeftToRight)
{
    // D gets no frame below and so appears in no column. This local id hides the shared D of the
    // support header.
    const QUuid D = QUuid::createUuid();
    const QHash<QUuid, Rect> frames = {
        {A, {100.6, 0, 50, 50}}, {B, {100, 0, 50, 50}}, {C, {100.4, 0, 50, 50}}};
    // B's column starts at 100, so 100.4 joins it and 100.6 does not; A made its column first
    // but lies right of it.
    EXPECT_EQ(memberColumnsByX({B, C, A, D}, frames, 0.5),
              (QList<QList<QUuid>>{{B, C}, {A}}));
}

TEST(StackMemberListsTest, FramesThatAreNotFiniteBelongToNoColumn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QHash<QUuid, Rect> frames = {
        {A, {nan, 0, 50, 50}}, {B, {100, 0, 50, 50}}, {C, {inf, 0, 50, 50}}};
    // NaN and infinity cannot be compared with a column's edge in a useful way, so those members
    // are left out and B stands alone.
    EXPECT_EQ(memberColumnsByX({A, B, C}, frames, 0.5), (QList<QList<QUuid>>{{B}}));
}

TEST(StackMemberListsTest, CustomSortTapTargetsAreClampedUnderTheTitleBand)
{
    struct Case
    {
        double width, height, band;
        Size expected;
    };
    // The results fit a width less 40, capped at 124, and the height under the band, capped at 38,
    // neither below 0. A negative band counts as 0: otherwise the last height would be 38, not 30.
    const Case cases[] = {
        {30, 20, 50, {0, 0}},
        {200, 100, 40, {124, 38}},
        {100, 30, -10, {60, 30}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(customSortTapTargetSize(c.width, c.height, c.band), c.expected)
            << c.width << " x " << c.height << " band " << c.band;
}
