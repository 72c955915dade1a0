/*
 * Checks two rules for sorting a pile by hand: decideCustomSortTap turns a tap into an action from
 * the members, the selection and whether a swap is running, and customSortStillFits tells whether
 * a sort may go on with the stack as it is now.
 */
#include "model/stacks/actions/CustomSortFit.h"
#include "model/stacks/actions/CustomSortTapDecision.h"

#include <gtest/gtest.h>

namespace {

const QUuid sortA = QUuid::createUuid();
const QUuid sortB = QUuid::createUuid();
const QUuid sortC = QUuid::createUuid();
// Never listed as a member in the tap test, so it serves both as an outdated selection and as a
// tap from outside.
const QUuid sortGone = QUuid::createUuid();

} // namespace

TEST(CustomSortRulesTest, ATapSelectsDeselectsSwapsOrIsIgnored)
{
    struct Case
    {
        const char *name;
        QUuid tapped;
        QList<QUuid> selection;
        bool swapping;
        StackCustomSortTapAction expected;
    };
    // A selected id counts only while it is a member: with sortGone selected, tapping sortB
    // selects it instead of swapping the two.
    const QList<Case> cases = {
        {"nothing selected", sortB, {}, false, StackCustomSortSelect{sortB}},
        {"the selection again", sortA, {sortA}, false, StackCustomSortDeselect{}},
        {"a second member", sortB, {sortA}, false, StackCustomSortSwap{sortA, sortB}},
        {"the selection left the stack", sortB, {sortGone}, false, StackCustomSortSelect{sortB}},
        {"a swap under way", sortC, {sortA, sortB}, true, StackCustomSortIgnore{}},
        {"a note in no stack", sortGone, {sortA}, false, StackCustomSortIgnore{}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(
            decideCustomSortTap(test.tapped, {sortA, sortB, sortC}, test.selection, test.swapping),
            test.expected);
    }
}

TEST(CustomSortRulesTest, ASortFitsOnlyAPlainPileOfTheMembersItBeganWith)
{
    const QSet<QUuid> began{sortA, sortB, sortC};
    EXPECT_TRUE(customSortStillFits({sortC, sortA, sortB}, began, false, false)) << "reordered";
    EXPECT_FALSE(customSortStillFits({sortA, sortB, sortC}, began, true, false)) << "collapsed";
    EXPECT_FALSE(customSortStillFits({sortA, sortB, sortC}, began, false, true)) << "compressed";
    EXPECT_FALSE(customSortStillFits({sortA, sortB}, began, false, false)) << "one left";
    EXPECT_FALSE(customSortStillFits({sortA, sortB, sortGone}, began, false, false))
        << "one replaced";
    // Three entries but two distinct ids, so comparing counts alone would let this pass.
    EXPECT_FALSE(customSortStillFits({sortA, sortB, sortB}, began, false, false)) << "one repeated";
    // The members match those the sort began with, yet one note leaves nothing to swap.
    EXPECT_FALSE(customSortStillFits({sortA}, {sortA}, false, false)) << "a single member";
}
