/*
 * Checks the pure calculations behind the keyword graph: where edges touch nodes, node sizes, the
 * iteration budget, starting positions, search folding and the easing of highlight weights. The
 * last test covers the rules that filter and sort the keyword list. Most expectations are worked
 * out by hand from plain numbers, so no view or layout run is needed.
 */
#include "model/keywords/KeywordGraphGeometry.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using NodeKind = KeywordGraphModel::Node::Kind;

// The tolerance of 0.01 matches expectations written to two decimals, such as 21.06.
void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

} // namespace

TEST(KeywordGraphGeometry, EdgesMeetThePillJustOutsideItsOutline)
{
    // The pill is 100 by 40, so its ends are half circles of radius 20 around (-30, 0) and (30,
    // 0), joined by flat sides at y = ±20.
    const Rect pill{-50, -20, 100, 40};
    // The outline is at x = 50 and the gap is 1.5 along the ray. The diagonal below leaves at (20,
    // 20), and 1.5 · 0.707 adds 1.06 to both coordinates.
    expectNear(KeywordGraphGeometry::edgeEndpoint(pill, {100, 0}), {51.5, 0});
    expectNear(KeywordGraphGeometry::edgeEndpoint(pill, {0, 100}), {0, 21.5});
    // Leaving through the flat side: on the outline, not inside the pill.
    expectNear(KeywordGraphGeometry::edgeEndpoint(pill, {100, 100}), {21.06, 21.06});
    expectNear(KeywordGraphGeometry::edgeEndpoint(pill, {-100, 0}), {-51.5, 0});
    // Through the round end: 1.5 points along the ray past the end circle.
    const Point end = KeywordGraphGeometry::edgeEndpoint(pill, {100, 20});
    // The unit vector of the ray is used to take the 1.5-point gap off again. What remains must
    // lie at distance 20 from the end circle's centre, (30, 0).
    const double ux = 100 / std::hypot(100.0, 20.0);
    const double uy = 20 / std::hypot(100.0, 20.0);
    EXPECT_NEAR(std::hypot(end.x - 1.5 * ux - 30, end.y - 1.5 * uy), 20, 0.01);
    // Coincident centres: both ends on the centre's circle, nothing undefined.
    const Point same = KeywordGraphGeometry::edgeEndpoint(pill, {0, 0});
    EXPECT_TRUE(std::isfinite(same.x) && std::isfinite(same.y));
}

TEST(KeywordGraphGeometry, NodesGrowWithTheirNotesUpToWeightSeven)
{
    // A note has a fixed size: neither the label width of 500 nor the weight of 9 changes it.
    EXPECT_EQ(KeywordGraphGeometry::nodeSize(NodeKind::note, 500, 9), (Size{150, 66}));
    // The label width is rounded up first: 31 + 44 + 2·1 = 77. Both sides grow by 2 for each step
    // of weight, which stops counting at 7, so weights 7 and 40 give the same size.
    EXPECT_EQ(KeywordGraphGeometry::nodeSize(NodeKind::keyword, 30.2, 1), (Size{77, 44}));
    EXPECT_EQ(KeywordGraphGeometry::nodeSize(NodeKind::keyword, 30, 2), (Size{78, 46}));
    EXPECT_EQ(KeywordGraphGeometry::nodeSize(NodeKind::keyword, 30, 7), (Size{88, 56}));
    EXPECT_EQ(KeywordGraphGeometry::nodeSize(NodeKind::keyword, 30, 40), (Size{88, 56}));
}

TEST(KeywordGraphGeometry, TheLayoutBudgetAndWhereItRuns)
{
    struct Case
    {
        qsizetype nodes;
        bool incremental;
        int iterations;
    };
    // The full-layout figures fit 60000 divided by the node count, held between 40 and 240: 400
    // nodes give 150, 100 nodes reach the upper limit and 1501 the lower. An incremental run of
    // 100 nodes gets a third, 80, but 1501 nodes do not fall below 40. Zero nodes must not divide
    // by zero.
    for (const Case &c : {Case{1, false, 240}, Case{100, false, 240}, Case{100, true, 80},
                          Case{400, false, 150}, Case{1500, false, 40}, Case{1501, false, 40},
                          Case{1501, true, 40}, Case{0, false, 240}}) {
        SCOPED_TRACE(c.nodes);
        EXPECT_EQ(KeywordGraphGeometry::layoutIterations(c.nodes, c.incremental), c.iterations);
    }
    // Either count passing its limit is enough, 250 for the first and 5000 for the second, and the
    // limits themselves still count as small. A true third argument keeps 251 out of the
    // background.
    EXPECT_FALSE(KeywordGraphGeometry::laysOutInBackground(250, 100, false));
    EXPECT_TRUE(KeywordGraphGeometry::laysOutInBackground(251, 100, false));
    EXPECT_FALSE(KeywordGraphGeometry::laysOutInBackground(251, 100, true));
    EXPECT_FALSE(KeywordGraphGeometry::laysOutInBackground(10, 5000, false));
    EXPECT_TRUE(KeywordGraphGeometry::laysOutInBackground(10, 5001, false));
}

TEST(KeywordGraphGeometry, NewNodesStartOnAStableSpiral)
{
    const Point first = KeywordGraphGeometry::spiralPosition(QStringLiteral("api"), 0);
    const double distance = std::hypot(first.x, first.y);
    // The radius fits 38·√(index + 1) + 66 plus an offset below 17 that depends on the id; index 0
    // gives at least 104, index 1 about 119.7.
    EXPECT_GE(distance, 104);
    EXPECT_LT(distance, 104 + 17);
    const double angle = std::atan2(first.y, first.x);
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 0.4);
    // The same id and index must give the same point, or a rebuilt graph would start from a
    // different picture.
    EXPECT_EQ(KeywordGraphGeometry::spiralPosition(QStringLiteral("api"), 3),
              KeywordGraphGeometry::spiralPosition(QStringLiteral("api"), 3));
    const Point second = KeywordGraphGeometry::spiralPosition(QStringLiteral("cache"), 1);
    EXPECT_GE(std::hypot(second.x, second.y), 38 * std::sqrt(2.0) + 66);
}

TEST(KeywordGraphGeometry, TheSearchMatchesWithoutCaseAccentsOrExtraSpace)
{
    // Inner runs of white space, line breaks included, become one space, and the ends are trimmed.
    EXPECT_EQ(KeywordGraphGeometry::filterForm(u"  Café \n  Au   LAIT "), u"cafe au lait");
    EXPECT_EQ(KeywordGraphGeometry::filterForm(u"   "), QString());
}

TEST(KeywordGraphGeometry, WeightsEaseTowardTheTargetAndLeaveAtZero)
{
    QHash<QString, double> weights;
    EXPECT_FALSE(KeywordGraphGeometry::easeWeights(weights, QStringLiteral("a")));
    // One step covers 0.3 of the way from 0 to 1; the false result means that more steps are
    // needed.
    EXPECT_DOUBLE_EQ(weights.value(QStringLiteral("a")), 0.3);
    int steps = 0;
    // With the target changed, "a" fades while "b" rises. The count ends the loop if the weights
    // never settle.
    while (!KeywordGraphGeometry::easeWeights(weights, QStringLiteral("b")) && ++steps < 100) {
    }
    EXPECT_LT(steps, 100);
    EXPECT_FALSE(weights.contains(QStringLiteral("a")));
    // An exact comparison: the weight has to land on 1 itself, since easing by a fraction alone
    // would only come close.
    EXPECT_EQ(weights.value(QStringLiteral("b")), 1);
    EXPECT_TRUE(KeywordGraphGeometry::easeWeights(weights, QStringLiteral("b")));
}

#include "model/keywords/KeywordGraphListRules.h"

TEST(KeywordGraphListRules, TheListFiltersByIdAndSortsByTermOrByNotes)
{
    const auto keyword = [](const QString &term, int notes) {
        KeywordIndex::Keyword made;
        made.term = term;
        made.id = KeywordIndex::keywordID(term);
        // The ids are random because only their number matters to the sorting.
        for (int i = 0; i < notes; ++i)
            made.anchorNoteIDs.append(QUuid::createUuid());
        return made;
    };
    const QList<KeywordIndex::Keyword> keywords{keyword(u"cache"_qs, 1), keyword(u"Bravo"_qs, 3),
                                                keyword(u"API"_qs, 3), keyword(u"Crème"_qs, 2)};
    const auto terms = [](const QList<KeywordIndex::Keyword> &list) {
        QStringList shown;
        for (const KeywordIndex::Keyword &each : list)
            shown.append(each.term);
        return shown;
    };
    EXPECT_EQ(terms(KeywordGraphListRules::visibleKeywords(keywords, {}, u"az"_qs)),
              (QStringList{u"API"_qs, u"Bravo"_qs, u"cache"_qs, u"Crème"_qs}));
    // An unknown sort name falls back to order by term.
    EXPECT_EQ(terms(KeywordGraphListRules::visibleKeywords(keywords, {}, u"other"_qs)),
              (QStringList{u"API"_qs, u"Bravo"_qs, u"cache"_qs, u"Crème"_qs}));
    // Most notes come first, and the tie at 3 between API and Bravo is settled by term.
    EXPECT_EQ(terms(KeywordGraphListRules::visibleKeywords(keywords, {}, u"count"_qs)),
              (QStringList{u"API"_qs, u"Bravo"_qs, u"Crème"_qs, u"cache"_qs}));
    // The filter text is trimmed and folded before matching, so "  CRE " finds "Crème".
    EXPECT_EQ(terms(KeywordGraphListRules::visibleKeywords(keywords, u"  CRE "_qs, u"az"_qs)),
              QStringList{u"Crème"_qs});
}
