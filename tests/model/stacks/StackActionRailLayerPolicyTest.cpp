/*
 * Checks where the action rail is layered: directly below the first peeked-out member that is also
 * visible, or above the column when there is none.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/StackActionRailLayerPolicy.h"

#include <gtest/gtest.h>

// The peeked-out members are a list because their order decides, while the visible ones are a set
// that is only asked for membership.
TEST(StackActionRailLayerPolicyTest, TheFirstPeekedOutMemberInSightTakesTheRailBelowIt)
{
    using RailPlacement = StackActionRailLayerPolicy::Placement;
    const QUuid first = testID(1);
    const QUuid second = testID(2);
    const struct
    {
        QList<QUuid> peekedOut;
        QSet<QUuid> visible;
        RailPlacement expected;
        const char *what;
    } cases[] = {
        {{}, {}, RailPlacement::aboveColumn(), "nothing peeked out"},
        {{first}, {first}, RailPlacement::below(first), "one peeked out in sight"},
        {{first}, {}, RailPlacement::aboveColumn(), "peeked out on another desktop"},
        {{first, second}, {first, second}, RailPlacement::below(first), "the earlier peek decides"},
        {{first, second}, {second}, RailPlacement::below(second), "the first one out of sight"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StackActionRailLayerPolicy::placement(c.peekedOut, c.visible), c.expected)
            << c.what;
}
