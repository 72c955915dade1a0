/*
 * Checks the force layout of the keyword graph and the packing of its separate components. Relax
 * changes a map of positions in place, using node ids, radii, edges, a set of held nodes and an
 * iteration budget. With nothing held, components that share no edge are afterwards packed around
 * the origin; a connected graph, or one with a held node, stays where the forces leave it. Several
 * tests compare exact coordinates, because equal input has to give equal output.
 */
#include "model/keywords/KeywordGraphLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace KeywordGraphLayout;

namespace {

using Edge = KeywordGraphModel::Edge;

Radii radiiOf(const QStringList &ids, double radius)
{
    Radii radii;
    for (const QString &id : ids)
        radii.insert(id, radius);
    return radii;
}

// Two padded digits make the order of the ids as strings the same as their numeric order: "n02"
// sorts before "n10". This holds below 100 nodes.
QStringList numbered(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(u"n%1"_s.arg(i, 2, 10, QChar(u'0')));
    return ids;
}

// Loners all of radius 20, each a 64-point square in the packing, listed in reverse so the
// order of the list is not the order of their ids.
Positions packedLoners(const QStringList &ids)
{
    QStringList reversed = ids;
    std::reverse(reversed.begin(), reversed.end());
    Positions positions;
    for (qsizetype i = 0; i < reversed.size(); ++i)
        positions.insert(reversed[i], {double(i * 7), double(-i * 3)});
    // There are no edges, so each node is a component of its own, and the packing fixes the final
    // places whatever the forces did.
    relax(positions, reversed, radiiOf(ids, 20), {}, {}, 10);
    return positions;
}

} // namespace

TEST(KeywordGraphLayoutTest, TwoLonersEndEitherSideOfTheOriginTheSmallerIDLeft)
{
    const QStringList ids{u"beta"_s, u"alpha"_s};
    const Radii radii = radiiOf(ids, 20);
    // Two unrelated starting layouts must give the same end, which shows that the packing does not
    // depend on where the nodes were.
    for (const Positions &start : {Positions{{u"alpha"_s, {3, 7}}, {u"beta"_s, {-10, 250}}},
                                   Positions{{u"alpha"_s, {500, -40}}, {u"beta"_s, {0, 0}}}}) {
        Positions positions = start;
        relax(positions, ids, radii, {}, {}, 1);
        // Two squares of 64 with a gap of 44 are 172 wide, so the left centre is at 32 − 86 = −54.
        EXPECT_EQ(positions.value(u"alpha"_s), (Point{-54, 0}));
        EXPECT_EQ(positions.value(u"beta"_s), (Point{54, 0}));
    }
    // An edge to an id that is no node joins nothing and pulls nothing.
    Positions positions{{u"alpha"_s, {3, 7}}, {u"beta"_s, {-10, 250}}};
    relax(positions, ids, radii, {{u"alpha"_s, u"ghost"_s, 1, false}}, {}, 50);
    EXPECT_EQ(positions.value(u"alpha"_s), (Point{-54, 0}));
    EXPECT_EQ(positions.value(u"beta"_s), (Point{54, 0}));
}

TEST(KeywordGraphLayoutTest, NothingMovesWithoutWorkToDo)
{
    const QStringList two{u"a"_s, u"b"_s};
    const Positions start{{u"a"_s, {1, 2}}, {u"b"_s, {30, 40}}};
    struct Case
    {
        const char *name;
        QStringList ids;
        QSet<QString> held;
        int iterations;
    };
    // In the first case "b" has a position but is not in the id list, so it neither moves nor acts
    // on "a" through the edge.
    const Case cases[] = {
        {"one node", {u"a"_s}, {}, 100},
        {"no budget", two, {}, 0},
        {"negative budget", two, {}, -3},
        {"all held", two, {u"a"_s, u"b"_s}, 100},
    };
    for (const Case &c : cases) {
        Positions positions = start;
        relax(positions, c.ids, {}, {{u"a"_s, u"b"_s, 1, false}}, c.held, c.iterations);
        EXPECT_EQ(positions, start) << c.name;
    }
    Positions unplaced;
    // Relax must not add entries to the map here, so callers cannot count on it to place a lone
    // node.
    relax(unplaced, {u"a"_s}, {}, {}, {}, 10);
    EXPECT_TRUE(unplaced.isEmpty()) << "a node without a position gets none";
}

TEST(KeywordGraphLayoutTest, AHeldNodeStaysAndNothingIsPacked)
{
    const QStringList ids{u"alpha"_s, u"beta"_s};
    Positions positions{{u"alpha"_s, {10.5, -20.25}}};
    relax(positions, ids, radiiOf(ids, 20), {}, {u"alpha"_s}, 60);
    EXPECT_EQ(positions.value(u"alpha"_s), (Point{10.5, -20.25}));
    // beta started on the origin; pushed away from alpha, then held near the origin by gravity.
    const Point beta = positions.value(u"beta"_s);
    // Packing would have put beta exactly at (54, 0), as in the test with two loners.
    EXPECT_NE(beta, (Point{54, 0}));
    // 40 is the sum of both radii, so the circles do not overlap.
    EXPECT_GT(std::hypot(beta.x - 10.5, beta.y + 20.25), 40);
    EXPECT_LT(std::hypot(beta.x, beta.y), 300);
}

TEST(KeywordGraphLayoutTest, CoincidentNodesPartAlongTheirOffset)
{
    const QStringList ids{u"a"_s, u"b"_s};
    const QList<Edge> edge{{u"a"_s, u"b"_s, 1, false}};
    Positions positions{{u"a"_s, {0, 0}}, {u"b"_s, {0, 0}}};
    relax(positions, ids, radiiOf(ids, 20), edge, {}, 1);
    const Point a = positions.value(u"a"_s);
    const Point b = positions.value(u"b"_s);
    // Nodes on the same spot have no direction to part in, so a fixed offset of (0.37, 1.23)
    // supplies one; without it the distance of zero would leave the direction undefined.
    EXPECT_NEAR(a.x / a.y, 0.37 / 1.23, 1e-12);
    EXPECT_GT(a.x, 0);
    // The forces are equal and opposite, so starting from the origin the two positions mirror each
    // other exactly.
    EXPECT_EQ(b, (Point{-a.x, -a.y}));
    // The first step is capped at the cooling limit: 0.6 of the ideal distance √5200.
    EXPECT_NEAR(std::hypot(a.x, a.y), 0.6 * std::sqrt(5200.0), 1e-9);

    // Left to settle, the pair keeps the distance where its forces balance.
    Positions settled{{u"a"_s, {0, 0}}, {u"b"_s, {0, 0}}};
    relax(settled, ids, radiiOf(ids, 20), edge, {}, 400);
    // A second run starts with a fresh cooling limit and could move the pair a long way; moving it
    // by less than half a point shows a real balance and not just a spent budget.
    Positions further = settled;
    relax(further, ids, radiiOf(ids, 20), edge, {}, 400);
    const auto distance = [](const Positions &p) {
        const Point a = p.value(u"a"_s);
        const Point b = p.value(u"b"_s);
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    EXPECT_GT(distance(settled), 40);
    EXPECT_NEAR(distance(further), distance(settled), 0.5);
}

TEST(KeywordGraphLayoutTest, AConnectedGraphIsNotRecentred)
{
    const QStringList ids{u"a"_s, u"b"_s, u"c"_s};
    const QList<Edge> chain{{u"a"_s, u"b"_s, 1, false}, {u"b"_s, u"c"_s, 1, false}};
    Positions positions{{u"a"_s, {1000, 1000}}, {u"b"_s, {1100, 1000}}, {u"c"_s, {1200, 1000}}};
    // A single step moves the nodes only a little, so an x below 900 would mean that the graph had
    // been pulled to the origin.
    relax(positions, ids, radiiOf(ids, 20), chain, {}, 1);
    for (const QString &id : ids)
        EXPECT_GT(positions.value(id).x, 900) << id.toStdString();
}

TEST(KeywordGraphLayoutTest, SpringStrengthGrowsWithWeightUpToFour)
{
    const QStringList ids{u"a"_s, u"b"_s};
    const auto laidOut = [&ids](qsizetype weight, bool weak) {
        // Settled, the pair rests where its spring balances the push apart.
        Positions positions{{u"a"_s, {-100, 0}}, {u"b"_s, {100, 0}}};
        relax(positions, ids, radiiOf(ids, 20), {{u"a"_s, u"b"_s, weight, weak}}, {}, 200);
        return positions;
    };
    // Exact equality works because weights of 4 and above enter the calculation as the same
    // number.
    EXPECT_EQ(laidOut(4, false), laidOut(9, false));
    EXPECT_NE(laidOut(3, false), laidOut(4, false));
    EXPECT_NE(laidOut(1, false), laidOut(1, true));
    EXPECT_EQ(laidOut(1, true), laidOut(7, true)) << "a weak edge's weight does not count";
}

TEST(KeywordGraphLayoutTest, TheLargestComponentIsPlacedFirst)
{
    // "0" sorts first, but the pair's bounds are larger.
    const QStringList ids{u"0"_s, u"x"_s, u"y"_s};
    // The pair's bounds are 100 + 64 = 164 wide and 64 high, against a square of 64 for "0".
    Positions positions{{u"0"_s, {0, 0}}, {u"x"_s, {0, 0}}, {u"y"_s, {100, 0}}};
    EXPECT_TRUE(
        packComponents(positions, ids, radiiOf(ids, 20), {{u"x"_s, u"y"_s, 1, false}}, 100));
    // The component placed first ends up on the left, so the pair has to lie left of "0".
    const double pairLeft = std::min(positions.value(u"x"_s).x, positions.value(u"y"_s).x);
    EXPECT_LT(pairLeft, positions.value(u"0"_s).x);
    // A connected graph is left to the force pass.
    Positions connected{{u"x"_s, {0, 0}}, {u"y"_s, {100, 0}}};
    const Positions before = connected;
    EXPECT_FALSE(
        packComponents(connected, {u"x"_s, u"y"_s}, {}, {{u"x"_s, u"y"_s, 1, false}}, 100));
    EXPECT_EQ(connected, before);
}

TEST(KeywordGraphLayoutTest, ThirtyThreeComponentsGoInRows)
{
    // Rows 712 wide at most (√(1.45 · 33 · 108²) ≈ 747): seven squares a row, five rows, the
    // whole 712 by 496 around the origin, filled in id order.
    const QStringList ids = numbered(33);
    const Positions positions = packedLoners(ids);
    // Seven squares take 7·64 + 6·44 = 712; an eighth would make 820, over the limit. The last row
    // holds five and starts at the left like the others: k = 32 is column 4, row 4, at (108, 216).
    for (qsizetype k = 0; k < ids.size(); ++k)
        EXPECT_EQ(positions.value(ids[k]),
                  (Point{double(108 * (k % 7) + 32 - 356), double(108 * (k / 7) + 32 - 248)}))
            << k;
}

TEST(KeywordGraphLayoutTest, FewerComponentsTakeTheBestScoringCandidate)
{
    // Beside the last square always scores better than above the first: one line of 32,
    // 3412 wide, around the origin.
    const QStringList ids = numbered(32);
    const Positions positions = packedLoners(ids);
    // The width is 32·64 + 31·44 = 3412, half of it 1706, so the centres run from −1674 to 1674.
    for (qsizetype k = 0; k < ids.size(); ++k)
        EXPECT_EQ(positions.value(ids[k]), (Point{double(108 * k + 32 - 1706), 0})) << k;
}

TEST(KeywordGraphLayoutTest, EqualInputsGiveBitIdenticalPositions)
{
    // Several components, chains, weak and heavy edges and a coincident pair.
    const QStringList ids = numbered(60);
    QList<Edge> edges;
    // Skipping every ninth index splits up the links, and nodes 40 to 59 get none at all. For
    // example, i = 1 joins n01 to n10 with weight 1, not weak.
    for (int i = 0; i + 1 < 40; ++i)
        if (i % 9 != 8)
            edges.append({ids[i], ids[(i * 7 + 3) % 40], i % 5, i % 3 == 0});
    Positions start;
    for (int i = 0; i < 60; ++i)
        start.insert(ids[i], {std::fmod(i * 37.5, 400.0), std::fmod(i * 91.25, 300.0)});
    start.insert(ids[1], start.value(ids[0]));
    Radii radii;
    for (int i = 0; i < 60; ++i)
        radii.insert(ids[i], 18 + i % 7);

    Positions first = start;
    Positions second = start;
    relax(first, ids, radii, edges, {}, 120);
    relax(second, ids, radii, edges, {}, 120);
    // Without this check, a relax that did nothing would pass the comparison below.
    EXPECT_NE(first, start);
    for (const QString &id : ids) {
        const Point a = first.value(id);
        const Point b = second.value(id);
        // Comparing bytes is stricter than comparing values: it also tells 0.0 from −0.0.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof(Point)), 0) << id.toStdString();
    }
}

TEST(KeywordGraphLayoutTest, AStopRequestedBeforeTheFirstStepLeavesTheInput)
{
    const QStringList ids = numbered(6);
    Positions start;
    for (int i = 0; i < 6; ++i)
        start.insert(ids[i], {double(i), double(i * i)});
    const QList<Edge> edges{{ids[0], ids[1], 1, false}, {ids[2], ids[3], 1, false}};
    std::stop_source stop;
    stop.request_stop();
    // An empty set leads to the packing and a held node avoids it, so the stop is tested on both
    // paths.
    for (const QSet<QString> &held : {QSet<QString>(), QSet<QString>{ids[0]}}) {
        Positions positions = start;
        relax(positions, ids, radiiOf(ids, 20), edges, held, 100, stop.get_token());
        EXPECT_EQ(positions, start);
    }
    Positions packed = start;
    // The result is true although nothing moved: it says that there are several components, here
    // four, and not that they were placed.
    EXPECT_TRUE(packComponents(packed, ids, radiiOf(ids, 20), edges, 100, stop.get_token()));
    EXPECT_EQ(packed, start);
}
