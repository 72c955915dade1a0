/*
 * Checks how notes are split into stacks and how a new stack is sized and placed. Splitting fills
 * groups up to a capacity without leaving a single note over. A pile's members take the size of
 * the front one, held between fixed minimums and limits that depend on the screen, and stand with
 * the front member lowest.
 */
#include "model/arrange/StackChunks.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const Rect laptop(0, 0, 1440, 875);

QList<QUuid> notes(int count)
{
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i)
        ids.append(QUuid::createUuid());
    return ids;
}

QList<qsizetype> groupSizes(const QList<QList<QUuid>> &groups)
{
    QList<qsizetype> sizes;
    for (const QList<QUuid> &group : groups)
        sizes.append(group.size());
    return sizes;
}

} // namespace

TEST(StackChunksTest, GroupsNeverLeaveALoneNoteAndKeepTheOrder)
{
    const struct
    {
        int count;
        int capacity;
        // A single note left over borrows one from the group before it: 31 becomes 29 and 2, not
        // 30 and 1. With a capacity of 2 and an odd count there is nothing to borrow, so the
        // result is empty.
        QList<qsizetype> sizes;
    } cases[] = {
        {0, 30, {}},        {1, 30, {}},           {2, 30, {2}}, {30, 30, {30}}, {31, 30, {29, 2}},
        {60, 30, {30, 30}}, {61, 30, {30, 29, 2}}, {3, 2, {}},   {5, 2, {}},     {4, 3, {2, 2}},
        {4, 1, {}},
    };
    for (const auto &c : cases) {
        const QList<QUuid> members = notes(c.count);
        const QList<QList<QUuid>> groups = StackChunks::stackChunks(members, c.capacity);
        EXPECT_EQ(groupSizes(groups), c.sizes) << c.count << " notes, capacity " << c.capacity;
        // An empty result means that no grouping was possible, so there is no order to compare.
        if (!groups.isEmpty()) {
            QList<QUuid> joined;
            for (const QList<QUuid> &group : groups)
                joined.append(group);
            EXPECT_EQ(joined, members);
        }
    }
}

TEST(StackChunksTest, AColumnTakesItsFrontWindowsWidthWithinTheScreensBound)
{
    const double bound = StackChunks::columnWidthBound(Rect(0, 0, 1440, 900));
    // The bound is a quarter of the screen's width, 1440 / 4 = 360, but at least 220: a width of
    // 500 would give only 125.
    EXPECT_DOUBLE_EQ(bound, 360);
    EXPECT_DOUBLE_EQ(StackChunks::columnWidth(bound, 500), 360);
    EXPECT_DOUBLE_EQ(StackChunks::columnWidth(bound, 150), 220);
    EXPECT_DOUBLE_EQ(StackChunks::columnWidth(bound, 305), 305);
    // An unusable width falls to the minimum instead of spreading NaN into the frames.
    EXPECT_DOUBLE_EQ(StackChunks::columnWidth(bound, std::numeric_limits<double>::quiet_NaN()),
                     220);
    EXPECT_DOUBLE_EQ(StackChunks::columnWidthBound(Rect(0, 0, 500, 900)), 220);
    EXPECT_DOUBLE_EQ(
        StackChunks::columnWidthBound(Rect(0, 0, std::numeric_limits<double>::infinity(), 900)),
        360);
}

TEST(StackChunksTest, APileStandsAtTheLeftMarginSteppedByTheTitleBand)
{
    const QUuid front = QUuid::createUuid();
    const QUuid back = QUuid::createUuid();
    const QList<StackChunks::PileMember> two{{front, {305, 455}}, {back, {305, 455}}};

    QHash<QUuid, Rect> pile = StackChunks::newPileFrames(two, laptop, std::nullopt, std::nullopt);
    EXPECT_EQ(pile.value(front), Rect(28, 307, 305, 455));
    EXPECT_EQ(pile.value(back), Rect(28, 350, 305, 455));

    pile = StackChunks::newPileFrames(two, laptop, 12, std::nullopt);
    // A band of 12 is too small a step, so the members stand 20 apart.
    EXPECT_EQ(pile.value(back).y() - pile.value(front).y(), 20);

    pile = StackChunks::newPileFrames(two, laptop, std::nullopt, 5000);
    // The right margin limits x to 1440 - 28 - 305 = 1107, just as the left one raises -40 to 28.
    EXPECT_EQ(pile.value(front).x(), 1107);
    pile = StackChunks::newPileFrames(two, laptop, std::nullopt, -40);
    EXPECT_EQ(pile.value(back).x(), 28);
}

TEST(StackChunksTest, MemberSizesAreKeptBetweenTheSmallestAndTheScreensLargest)
{
    const QUuid front = QUuid::createUuid();
    const QUuid back = QUuid::createUuid();
    // Every member takes the front's size, so the front's bounds show.
    const auto frontSize = [&](Size size) {
        return StackChunks::newPileFrames({{front, size}, {back, {300, 300}}}, laptop, std::nullopt,
                                          std::nullopt)
            .value(front)
            .size;
    };
    EXPECT_EQ(frontSize({100, 50}), (Size{220, 130}));
    // The largest height here is 525, three fifths of the screen's 875, and the largest width is
    // the column bound of 360.
    EXPECT_EQ(frontSize({900, 2000}), (Size{360, 525}));
    EXPECT_EQ(frontSize({std::numeric_limits<double>::quiet_NaN(), 400}), (Size{220, 400}));
}
