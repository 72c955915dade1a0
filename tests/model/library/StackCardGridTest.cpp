/*
 * Checks the card grid of the stacks: how many columns a width allows, and which card an arrow key
 * reaches. The step tests share five cards in two sections and by default a width that gives two
 * columns, so rows can be traced by hand.
 */
#include "model/library/stacks/StackCardGrid.h"

#include <cmath>
#include <gtest/gtest.h>

using StackCardGrid::Move;

TEST(StackCardGridTest, CountsTheColumnsThatFitAfterThePadding)
{
    // Each further column needs 224 more: two from 468, three from 692, four from 916. Zero,
    // negative and non-finite widths still give one column, so rows can always be formed.
    const struct
    {
        double width;
        int columns;
    } cases[] = {{467, 1}, {468, 2},  {691, 2}, {692, 3},     {916, 4},
                 {0, 1},   {-300, 1}, {NAN, 1}, {INFINITY, 1}};
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(StackCardGrid::columnCount(width), columns) << width;
}

class StackCardGridStepTest : public testing::Test
{
protected:
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid(),
                d = QUuid::createUuid(), e = QUuid::createUuid();
    // The flat display order; the sections below split the same ids without reordering them.
    const QList<QUuid> ids{a, b, c, d, e};
    const QList<QList<QUuid>> sections{{a, b, c}, {d, e}};

    std::optional<QUuid> step(Move move, const std::optional<QUuid> &from, double width = 468)
    {
        return StackCardGrid::nextCardID(move, from, ids, sections, width);
    }
};

TEST_F(StackCardGridStepTest, UpAndDownKeepTheColumnWithinEachSectionsRows)
{
    // Two columns: rows [a, b], [c], [d, e].
    EXPECT_EQ(step(Move::down, b), c);
    // Column one of the next row, which lies in the next section: rows never mix cards of two
    // sections.
    EXPECT_EQ(step(Move::down, c), d);
    EXPECT_EQ(step(Move::up, d), c);
    EXPECT_EQ(step(Move::up, e), c) << "the shorter row's last card";
    EXPECT_EQ(step(Move::down, a), c);
    EXPECT_EQ(step(Move::up, b), b) << "first row";
    EXPECT_EQ(step(Move::down, e), e) << "last row";
    // One column: every card is a row of its own.
    EXPECT_EQ(step(Move::down, b, 467), c);
    EXPECT_EQ(step(Move::up, d, 467), c);
}

TEST_F(StackCardGridStepTest, LeftAndRightWalkTheDisplayOrderAcrossSections)
{
    EXPECT_EQ(step(Move::right, c), d);
    EXPECT_EQ(step(Move::left, d), c);
    EXPECT_EQ(step(Move::left, a), a);
    EXPECT_EQ(step(Move::right, e), e);
}

TEST_F(StackCardGridStepTest, WithoutAListedCurrentCardTheFirstCardIsReached)
{
    // With no current card, or one that is not listed, every direction leads to the first card.
    for (const Move move : {Move::up, Move::down, Move::left, Move::right}) {
        EXPECT_EQ(step(move, std::nullopt), a);
        EXPECT_EQ(step(move, QUuid::createUuid()), a);
    }
    // An empty grid has no card to reach, even when a current one is given.
    EXPECT_EQ(StackCardGrid::nextCardID(Move::down, a, {}, std::nullopt, 468), std::nullopt);
}

TEST_F(StackCardGridStepTest, WithoutSectionsTheCardsAreOneSection)
{
    // Rows [a, b], [c, d], [e]: d sits under b.
    EXPECT_EQ(StackCardGrid::nextCardID(Move::down, b, ids, std::nullopt, 468), d);
    // The last row has no second column, so the step lands on its last card.
    EXPECT_EQ(StackCardGrid::nextCardID(Move::down, d, ids, std::nullopt, 468), e);
}
