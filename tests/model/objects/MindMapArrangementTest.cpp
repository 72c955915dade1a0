/*
 * Checks the geometry of mind maps: the tidy layout, where new ideas are placed, where arrow keys
 * lead, and how a view is fitted to content. Maps are built from short rows of idea number, parent
 * and collapsed flag, and frames or sizes are passed in separately, keyed by idea id. The expected
 * numbers follow from a default idea of 60 by 26, gaps of 28 between tidied columns and 30 between
 * levels, and a gap of 14 beside placed ideas. Positions are centres, while frames start at their
 * top left corner.
 */
#include "objects/MindMapTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Direction = FloatingMindMap::NavigationDirection;

// A box of the given size around a centre.
Rect box(double x, double y, double width = 60, double height = 26)
{
    return {x - width / 2, y - height / 2, width, height};
}

} // namespace

TEST(MindMapArrangementTest, TidyLaysTheTreeOutTopDown)
{
    // In the second case, widths of 60 and 80 put the centres 30 + 28 + 40 = 98 apart, and the
    // root sits midway between them, hence -49 and 49. Levels with default heights are 13 + 30 +
    // 13 = 56 apart. In the fourth, the row's top is at 43, so heights of 40 and 20 centre at 63
    // and 53, and the next row centres at 43 + 40 + 30 + 13 = 126.
    const struct
    {
        const char *name;
        FloatingMindMap map;
        QHash<QUuid, Size> sizes;
        QHash<int, Point> expected;
    } cases[] = {
        {"a root alone stays on the anchor",
         mindMapOf({{1}}),
         {{mindMapIdeaID(1), {100, 30}}},
         {{1, {0, 0}}}},
        {"the row centres under the root",
         mindMapOf({{1}, {2, 1}, {3, 1}}),
         {{mindMapIdeaID(2), {60, 26}}, {mindMapIdeaID(3), {80, 26}}},
         {{1, {0, 0}}, {2, {-49, 56}}, {3, {49, 56}}}},
        {"over an unbalanced row the root keeps the anchor and the tree moves",
         mindMapOf({{1}, {2, 1}, {3, 1}, {4, 3}, {5, 3}, {6, 3}}),
         {},
         {{1, {0, 0}}, {2, {-88, 56}}, {3, {88, 56}}, {4, {0, 112}}, {5, {88, 112}},
          {6, {176, 112}}}},
        {"ideas of a level share its top; the next starts 30 below the tallest",
         mindMapOf({{1}, {2, 1}, {3, 1}, {4, 3}}),
         {{mindMapIdeaID(2), {60, 40}}, {mindMapIdeaID(3), {60, 20}}},
         {{1, {0, 0}}, {2, {-44, 63}}, {3, {44, 53}}, {4, {44, 126}}}},
        {"a collapsed idea is arranged as a leaf; its descendants get no place",
         mindMapOf({{1}, {2, 1, "", true}, {5, 2}, {6, 2}, {7, 2}, {3, 1}}),
         {{mindMapIdeaID(5), {500, 26}}},
         {{1, {0, 0}}, {2, {-44, 56}}, {3, {44, 56}}}},
        {"a wide parent centres its narrower row",
         mindMapOf({{1}, {2, 1}}),
         {{mindMapIdeaID(1), {200, 26}}},
         {{1, {0, 0}}, {2, {0, 56}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QHash<QUuid, Point> expected;
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            expected.insert(mindMapIdeaID(it.key()), it.value());
        // The whole hash is compared, so a position for a hidden descendant would fail as surely
        // as a wrong one.
        EXPECT_EQ(c.map.tidyPositions(c.sizes, {0, 0}), expected);
    }

    // Off the origin, at coordinates no sum of halves lands on exactly: the root stays on the
    // anchor to the last bit, so a second Tidy Up finds nothing to move.
    const QHash<QUuid, Size> sizes{{mindMapIdeaID(1), {71.3, 26.7}},
                                   {mindMapIdeaID(4), {93.1, 31}}};
    const Point anchor{100.1, -40.3};
    const QHash<QUuid, Point> tidied =
        mindMapOf({{1}, {2, 1}, {3, 1}, {4, 3}, {5, 3}}).tidyPositions(sizes, anchor);
    EXPECT_EQ(tidied.value(mindMapIdeaID(1)), anchor);
}

TEST(MindMapArrangementTest, NewChildrenGoBelowBesideTheirSiblingsAndClearOthers)
{
    const Size fresh{60, 26};
    FloatingMindMap map = mindMapOf({{1}, {2, 1}, {3, 1}, {4, 1}, {5}});
    QHash<QUuid, Rect> frames{{mindMapIdeaID(1), box(0, 0)}};
    EXPECT_EQ(map.newChildCenter(mindMapIdeaID(1), frames, fresh), (Point{0, 56}))
        << "under a parent without framed children";

    // With siblings at 100, -100 and 200, the new box goes left of the leftmost edge: -130 - 14 -
    // 30 = -174. Without the one at 200 the sides are even, and it goes to 130 + 14 + 30 = 174.
    frames.insert(mindMapIdeaID(2), box(100, 56));
    frames.insert(mindMapIdeaID(3), box(-100, 56));
    frames.insert(mindMapIdeaID(4), box(200, 56));
    EXPECT_EQ(map.newChildCenter(mindMapIdeaID(1), frames, fresh), (Point{-174, 56}))
        << "two right, one left: left of all of them";
    frames.remove(mindMapIdeaID(4));
    EXPECT_EQ(map.newChildCenter(mindMapIdeaID(1), frames, fresh), (Point{174, 56}))
        << "a tie goes right";

    // An idea 3 below the new box is within 6 of it and pushes it aside to a gap of 14.
    QHash<QUuid, Rect> blocked{{mindMapIdeaID(1), box(0, 0)},
                               {mindMapIdeaID(5), {-10, 72, 40, 20}}};
    EXPECT_EQ(map.newChildCenter(mindMapIdeaID(1), blocked, fresh), (Point{74, 56}));

    // A chain of obstacles, each in the way once the box clears the one before, stops the
    // search after 64 pushes.
    FloatingMindMap crowded = mindMapOf({{1}});
    QHash<QUuid, Rect> chain{{mindMapIdeaID(1), box(0, 0)}};
    // Obstacle k ends at 5 + 34k. Clearing the first puts the box at 49, spanning 19 to 79, where
    // the second, from 29 to 39, is in the way again, and so on.
    for (int k = 0; k < 70; ++k) {
        crowded.nodes.append(MindMapNode{mindMapIdeaID(100 + k)});
        chain.insert(mindMapIdeaID(100 + k), {-5 + 34.0 * k, 50, 10, 10});
    }
    // The 64th push clears obstacle 63. The result, 2191, still overlaps obstacle 64, which shows
    // that the search gave up there and did not run to the end of the chain.
    EXPECT_EQ(crowded.newChildCenter(mindMapIdeaID(1), chain, fresh).x, 5 + 34 * 63 + 14 + 30);

    // A sibling keeps the height of the idea it follows: 30 + 14 + 30 = 74. In the next check an
    // idea spanning 50 to 110 is in the way, so the box moves on to 110 + 14 + 30 = 154.
    EXPECT_EQ(map.newSiblingCenter(mindMapIdeaID(2), {{mindMapIdeaID(2), box(0, 0)}}, fresh),
              (Point{74, 0}));
    EXPECT_EQ(map.newSiblingCenter(mindMapIdeaID(2),
                                   {{mindMapIdeaID(2), box(0, 0)}, {mindMapIdeaID(3), box(80, 5)}},
                                   fresh),
              (Point{154, 0}));
}

TEST(MindMapArrangementTest, ArrowKeysFollowTheTreeThenTheNearestIdea)
{
    // R { A (collapsed) { A1 }, B, C { D } }
    const FloatingMindMap map = mindMapOf({{1}, {2, 1, "", true}, {5, 2}, {3, 1}, {4, 1}, {6, 4}});
    // Idea 5 has no frame because it is hidden inside the collapsed idea 2.
    const QHash<QUuid, Rect> frames{{mindMapIdeaID(1), box(0, 0)},
                                    {mindMapIdeaID(2), box(-100, 60)},
                                    {mindMapIdeaID(3), box(0, 60)},
                                    {mindMapIdeaID(4), box(100, 60)},
                                    {mindMapIdeaID(6), box(-90, 150)}};
    // Up leads to the parent, down to the first child, and left and right to neighbouring
    // siblings. Where the tree has no answer, frames decide: from 1 to the right, 4 is found
    // because 3 lies straight below. Idea 9 does not exist and leads nowhere.
    const struct
    {
        int from;
        Direction direction;
        std::optional<int> to;
    } cases[] = {
        {3, Direction::up, 1},
        {1, Direction::down, 2},
        {2, Direction::right, 3},
        {3, Direction::left, 2},
        {2, Direction::down, 6}, // a collapsed idea is searched past, not entered
        {2, Direction::left, std::nullopt},
        {1, Direction::up, std::nullopt},
        {1, Direction::right, 4},
        {9, Direction::up, std::nullopt},
        {6, Direction::right, 3}, // an only child searches geometrically
    };
    for (const auto &c : cases)
        EXPECT_EQ(map.neighborNodeID(mindMapIdeaID(c.from), c.direction, frames),
                  c.to ? std::optional(mindMapIdeaID(*c.to)) : std::nullopt)
            << c.from << " " << int(c.direction);

    // Scores: 10 above and 3 aside is 16, 5 above and 6 aside 17.
    const FloatingMindMap scored = mindMapOf({{1}, {2}, {3}});
    // The score is the distance along the arrow plus twice the distance aside. Idea 2 is nearer in
    // a straight line, yet idea 3 wins.
    const QHash<QUuid, Rect> near{{mindMapIdeaID(1), box(0, 0)},
                                  {mindMapIdeaID(2), box(6, -5)},
                                  {mindMapIdeaID(3), box(3, -10)}};
    EXPECT_EQ(scored.neighborNodeID(mindMapIdeaID(1), Direction::up, near), mindMapIdeaID(3));

    // Equal scores: the earlier idea in the list.
    const QHash<QUuid, Rect> even{{mindMapIdeaID(1), box(0, 0)},
                                  {mindMapIdeaID(2), box(3, -10)},
                                  {mindMapIdeaID(3), box(-3, -10)}};
    EXPECT_EQ(scored.neighborNodeID(mindMapIdeaID(1), Direction::up, even), mindMapIdeaID(2));
    // The frames are the same and only the list order differs, so the tie must be settled by the
    // list and not by the hash, whose order is unspecified.
    const FloatingMindMap reversed = mindMapOf({{1}, {3}, {2}});
    EXPECT_EQ(reversed.neighborNodeID(mindMapIdeaID(1), Direction::up, even), mindMapIdeaID(3));

    EXPECT_EQ(scored.neighborNodeID(mindMapIdeaID(1), Direction::up, {}), std::nullopt)
        << "an idea without a frame searches nothing";
}

TEST(MindMapArrangementTest, UnionAndFit)
{
    EXPECT_EQ(FloatingMindMap::unionFrame({}), Rect());
    EXPECT_EQ(FloatingMindMap::unionFrame({{5, 5, 10, 10}}), (Rect{5, 5, 10, 10}));
    // The union runs from -20 to 15 across and from 5 to 38 down, hence 35 by 33.
    EXPECT_EQ(FloatingMindMap::unionFrame({{5, 5, 10, 10}, {-20, 8, 5, 30}}),
              (Rect{-20, 5, 35, 33}));

    using Viewport = FloatingMindMap::Viewport;
    // The margin of 16 is taken off both sides, and the tighter direction sets the zoom: (400 -
    // 32) / 1000 = 0.368, or (100 - 32) / 200 = 0.34 in the lower view. Zoom stops at 1 and at
    // 0.00001. The pan is the negated centre of the content, not scaled by the zoom. Content
    // without width, or a view of 32 that the margins use up, gives the default viewport.
    const struct
    {
        Rect content;
        double width;
        double height;
        Viewport fit;
    } cases[] = {
        {{0, 0, 100, 100}, 400, 300, {1, -50, -50}},
        {{0, 0, 1000, 200}, 400, 300, {0.368, -500, -100}},
        {{0, 0, 1000, 200}, 400, 100, {0.34, -500, -100}},
        {{0, 0, 1e12, 10}, 400, 300, {0.00001, -5e11, -5}},
        {{10, 10, 0, 50}, 400, 300, {}},
        {{0, 0, 100, 100}, 32, 300, {}},
        {{0, 0, 100, 100}, 400, 32, {}},
    };
    for (const auto &c : cases) {
        const Viewport fit = FloatingMindMap::fitViewport(c.content, c.width, c.height, 16);
        // The zoom is a quotient and is compared with a tolerance of a few last bits; the pans are
        // exact.
        EXPECT_DOUBLE_EQ(fit.zoom, c.fit.zoom) << c.content.width() << " into " << c.width;
        EXPECT_EQ(fit.panX, c.fit.panX);
        EXPECT_EQ(fit.panY, c.fit.panY);
    }
}
