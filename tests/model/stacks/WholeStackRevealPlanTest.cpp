/*
 * Checks the plan for showing and hiding the members of a whole stack. partitionWholeStackMembers
 * splits the members into those revealed from the pile and those already out beside it;
 * revealTimeline turns the two counts into start delays and end times, and hideTimeline does the
 * same for the way back. The tests are tables of inputs and expected results, with times in
 * seconds.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/WholeStackRevealPlan.h"

#include <gtest/gtest.h>

using WholeStackRevealPlan::partitionWholeStackMembers;
using WholeStackRevealPlan::revealTimeline;

namespace {

const QUuid E = testID(5);

// One row of the partition table. The rows are filled by position, so the fields must stay in this
// order: seven inputs as the function takes them, then the two expected lists.
struct PartitionCase
{
    const char *name;
    QList<QUuid> ordered;
    QList<QUuid> bottomEdge;
    QList<QUuid> peekedOut;
    // A set has no order, so faded members take theirs from ordered: {B, A} behind a pile of C
    // gives C, A, B.
    QSet<QUuid> priorFaded;
    // Being listed here is not enough to stay out: without a matching id in stray, B goes back
    // into the pile. An id in stray alone, in turn, lands in neither list.
    QList<QUuid> priorEdit;
    QSet<QUuid> stray;
    // Ids outside this set are skipped even when they are members, like B in the row of gone
    // notes; D and E are in the set there but are no members, so they are skipped too.
    QSet<QUuid> live;
    QList<QUuid> reveal;
    QList<QUuid> out;
};

} // namespace

TEST(WholeStackRevealPlanTest, PartitionsMembersIntoPileAndPeekedOut)
{
    const QSet<QUuid> all{A, B, C, D, E};
    const QList<PartitionCase> cases = {
        {"nothing to show", {A, B}, {}, {}, {}, {}, {}, all, {}, {}},
        {"the pile by bottom edge", {A, B, C}, {C, A, B}, {}, {}, {}, {}, all, {C, A, B}, {}},
        {"peeked-out members stay out", {A, B, C}, {A, B, C}, {B}, {}, {}, {}, all, {A, C}, {B}},
        {"peeked out now, then beside the pile at the hide", {A, B, C, D}, {A}, {C}, {}, {D, C},
         {D}, all, {A}, {C, D}},
        {"back in the pile since the hide", {A, B}, {A, B}, {}, {}, {B}, {}, all, {A, B}, {}},
        {"a stray member not beside the pile at the hide", {A, B}, {A}, {}, {}, {}, {B}, all,
         {A}, {}},
        {"faded members without a pile frame follow the pile", {A, B, C}, {C}, {}, {B, A}, {}, {},
         all, {C, A, B}, {}},
        {"gone notes and strangers take no part", {A, B, C}, {A, B, C, E}, {D, B}, {E}, {E}, {E},
         {A, C, D, E}, {A, C}, {}},
        {"each member once", {A, B}, {A, B, A}, {B}, {A, B}, {B, B}, {B}, all, {A}, {B}},
    };
    for (const PartitionCase &test : cases) {
        SCOPED_TRACE(test.name);
        const WholeStackRevealPlan::Partition partition =
            partitionWholeStackMembers(test.ordered, test.bottomEdge, test.peekedOut,
                                       test.priorFaded, test.priorEdit, test.stray, test.live);
        EXPECT_EQ(partition.reveal, test.reveal);
        EXPECT_EQ(partition.out, test.out);
        // all() gives the revealed members first and the ones already out after them.
        EXPECT_EQ(partition.all(), test.reveal + test.out);
    }
}

TEST(WholeStackRevealPlanTest, FiveToRevealAndTwoOutEndAtTheTimesOfTheReveal)
{
    // Five members 0.04 apart start the last one at 4 × 0.04 = 0.16. The covers drop 0.28 after
    // that, at 0.44, and the whole ends 0.02 later, at 0.46.
    const WholeStackRevealPlan::Timeline timeline = revealTimeline(5, 2);
    ASSERT_EQ(timeline.revealDelays.size(), 5);
    ASSERT_EQ(timeline.outDelays.size(), 2);
    for (qsizetype index = 0; index < 5; ++index)
        EXPECT_DOUBLE_EQ(timeline.revealDelays.at(index), 0.04 * double(index));
    EXPECT_DOUBLE_EQ(timeline.outDelays.at(0), 0);
    EXPECT_DOUBLE_EQ(timeline.outDelays.at(1), 0.02);
    EXPECT_DOUBLE_EQ(timeline.largestDelay, 0.16);
    EXPECT_DOUBLE_EQ(timeline.coversDroppedAt, 0.44);
    EXPECT_DOUBLE_EQ(timeline.total, 0.46);
}

TEST(WholeStackRevealPlanTest, StaggerIsBoundedForLongAndShortLists)
{
    struct Case
    {
        qsizetype reveal;
        qsizetype out;
        double step;
        double largestDelay;
        double coversDroppedAt;
        double total;
    };
    // The step is 0.04 until the span would pass 0.32: nine members just reach it with 8 × 0.04,
    // and twenty share it as 0.32 / 19. With none or one to reveal the step is 0, so there is no
    // division by the number of gaps. With nobody to reveal, the largest delay comes from the
    // members already out.
    const QList<Case> cases = {
        {0, 0, 0, 0, 0.28, 0.30},
        {1, 0, 0, 0, 0.28, 0.30},
        {2, 0, 0.04, 0.04, 0.32, 0.34},
        {9, 0, 0.04, 0.32, 0.60, 0.62},
        {20, 0, 0.32 / 19, 0.32, 0.60, 0.62},
        {0, 5, 0, 0.06, 0.34, 0.36},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(testing::Message() << test.reveal << " to reveal, " << test.out << " out");
        const WholeStackRevealPlan::Timeline timeline = revealTimeline(test.reveal, test.out);
        EXPECT_DOUBLE_EQ(timeline.revealStep, test.step);
        EXPECT_NEAR(timeline.largestDelay, test.largestDelay, 1e-12);
        EXPECT_NEAR(timeline.coversDroppedAt, test.coversDroppedAt, 1e-12);
        EXPECT_NEAR(timeline.total, test.total, 1e-12);
    }
    // Delays of the members already out grow by 0.02 and stop at 0.06, so the fourth and fifth
    // start together.
    EXPECT_EQ(revealTimeline(0, 5).outDelays, (QList<double>{0, 0.02, 0.04, 0.06, 0.06}));
}

TEST(WholeStackRevealPlanTest, HideFadesFromTheHighestWindowAndEndsAfterTheLastFade)
{
    struct Case
    {
        const char *name;
        qsizetype count;
        double railLead;
        QList<double> fadeDelays;
        double finalDelay;
    };
    // The last fade starts at the rail's lead and the earlier entries wait longer: 0.14 + 2 × 0.04
    // = 0.22 for the first of three. Eleven entries have ten gaps, so the step shrinks to 0.032.
    // The final delay is the longest fade delay plus the 0.18 passed in, and stays 0.18 with no
    // windows.
    const QList<Case> cases = {
        {"three behind the rail", 3, 0.14, {0.22, 0.18, 0.14}, 0.40},
        {"one without the rail", 1, 0, {0}, 0.18},
        {"eleven: the span stays 0.32",
         11,
         0,
         {0.32, 0.288, 0.256, 0.224, 0.192, 0.16, 0.128, 0.096, 0.064, 0.032, 0},
         0.50},
        {"none", 0, 0, {}, 0.18},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const WholeStackRevealPlan::HideTimeline timeline =
            WholeStackRevealPlan::hideTimeline(test.count, test.railLead, 0.18);
        // The sizes must match before the loop, which indexes both lists.
        ASSERT_EQ(timeline.fadeDelays.size(), test.fadeDelays.size());
        for (qsizetype index = 0; index < test.fadeDelays.size(); ++index)
            EXPECT_NEAR(timeline.fadeDelays.at(index), test.fadeDelays.at(index), 1e-12) << index;
        EXPECT_NEAR(timeline.finalDelay, test.finalDelay, 1e-12);
    }
}
