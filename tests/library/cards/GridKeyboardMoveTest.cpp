/*
 * Checks which card an arrow key moves to, given the selection, the grid order, the card frames
 * and a column count. The target is found from the frames when they are known and by counting in
 * rows when there are none, and the two must agree on a regular grid. The current card is the
 * anchor while it is shown, otherwise the first selected card in grid order; an empty result means
 * there is nowhere to go.
 */
#include "library/cards/GridKeyboardMove.h"
#include "library/cards/LibraryCardGridMetrics.h"

#include <gtest/gtest.h>

namespace {

QList<QUuid> gridMoveIDs(int count)
{
    QList<QUuid> ids;
    for (int index = 0; index < count; ++index)
        ids.append(QUuid(uint(index + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    return ids;
}

// The slots of a grid of 248-point cards in `columns` columns, 268 apart, rows 244 apart.
QHash<QUuid, Rect> gridMoveFrames(const QList<QUuid> &ids, int columns)
{
    // Rows and columns come from the index: with four columns, card 5 is in column 1 of row 1, at
    // x 296.
    QHash<QUuid, Rect> frames;
    for (qsizetype index = 0; index < ids.size(); ++index)
        frames.insert(ids[index], Rect(28 + double(index % columns) * 268,
                                       74 + double(index / columns) * LibraryCardGrid::rowPitch,
                                       248, LibraryCardGrid::slotHeight));
    return frames;
}

LibrarySelectionState gridMoveAt(const QList<QUuid> &ids, qsizetype index)
{
    return {{ids[index]}, ids[index]};
}

} // namespace

TEST(GridKeyboardMoveTest, FourColumnsTenCardsDownLandsInTheShorterLastRow)
{
    // The rows hold cards 0 to 3, 4 to 7, and 8 and 9. Down from 7 would be 11, which does not
    // exist, so the last card, 9, answers. From 9 there is no lower row and no target.
    const QList<QUuid> ids = gridMoveIDs(10);
    const struct
    {
        qsizetype from;
        std::optional<qsizetype> to;
    } cases[] = {{5, 9}, {7, 9}, {9, std::nullopt}, {1, 5}};
    for (const bool withFrames : {true, false}) {
        const QHash<QUuid, Rect> frames =
            withFrames ? gridMoveFrames(ids, 4) : QHash<QUuid, Rect>();
        for (const auto &c : cases)
            EXPECT_EQ(GridKeyboardMove::target(gridMoveAt(ids, c.from), ids, frames,
                                               GridMoveDirection::down, 4),
                      c.to)
                << "from " << c.from << (withFrames ? " by frames" : " by index");
    }
}

TEST(GridKeyboardMoveTest, ByIndexStopsAtTheEdgesAndRunsOnAcrossRows)
{
    const struct
    {
        qsizetype from;
        GridMoveDirection direction;
        std::optional<qsizetype> to;
    } cases[] = {
        {3, GridMoveDirection::right, 4}, // last of a row to the first of the next
        {4, GridMoveDirection::left, 3},  // and back
        {0, GridMoveDirection::left, std::nullopt},
        {9, GridMoveDirection::right, std::nullopt},
        {2, GridMoveDirection::up, std::nullopt}, // first row
        {6, GridMoveDirection::up, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GridKeyboardMove::byIndex(c.from, c.direction, 4, 10), c.to) << c.from;
    // One column when the width gave none.
    EXPECT_EQ(GridKeyboardMove::byIndex(0, GridMoveDirection::down, 0, 3), 1);
}

TEST(GridKeyboardMoveTest, ACardStraightAboveBeatsANearerDiagonalOne)
{
    const QList<QUuid> ids = gridMoveIDs(3);
    // 0 up-left (244 up, 268 across), 1 straight up (244), 2 the current card.
    const QHash<QUuid, Rect> frames{
        {ids[0], {0, 0, 248, 224}}, {ids[1], {268, 0, 248, 224}}, {ids[2], {268, 244, 248, 224}}};
    EXPECT_EQ(GridKeyboardMove::byFrames(2, GridMoveDirection::up, ids, frames), 1);
    // Cards of the same row never answer Up or Down.
    EXPECT_EQ(GridKeyboardMove::byFrames(1, GridMoveDirection::up, ids, frames), std::nullopt);
}

TEST(GridKeyboardMoveTest, WithoutACurrentCardAnyMoveSelectsTheFirst)
{
    const QList<QUuid> ids = gridMoveIDs(6);
    for (const auto direction : {GridMoveDirection::up, GridMoveDirection::left})
        EXPECT_EQ(GridKeyboardMove::target({}, ids, gridMoveFrames(ids, 3), direction, 3), 0);
    // With no cards there is no first one to select, so the result is empty rather than 0.
    EXPECT_EQ(GridKeyboardMove::target({}, {}, {}, GridMoveDirection::down, 3), std::nullopt);
}

TEST(GridKeyboardMoveTest, AnAnchorNoLongerShownStartsFromTheFirstSelectedCard)
{
    const QList<QUuid> ids = gridMoveIDs(6);
    // The anchor is a fresh id that is not in the grid. Cards 2 and 4 are selected, and grid order
    // picks 2 whatever order the set yields.
    const LibrarySelectionState state{{ids[4], ids[2]}, QUuid::createUuid()};
    EXPECT_EQ(GridKeyboardMove::currentIndex(state, ids), 2);
    // No frames are given, so the move goes by index: with three columns, card 2 ends its row and
    // Right goes on to 3, the first of the next.
    EXPECT_EQ(GridKeyboardMove::target(state, ids, {}, GridMoveDirection::right, 3), 3);
}
