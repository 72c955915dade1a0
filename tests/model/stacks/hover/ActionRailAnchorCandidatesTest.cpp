/*
 * Checks the order in which members are tried as the rail's anchor: the three optional ids first,
 * then the remaining members, each id once. The first is kept even when it is not a member.
 */
#include "model/stacks/hover/ActionRailAnchorCandidates.h"

#include <gtest/gtest.h>

TEST(ActionRailAnchorCandidatesTest, ThePresentAnchorLeadsThenFrontLastTuckedAndEveryMember)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    const QList<QUuid> members{a, b, c};
    EXPECT_EQ(actionRailAnchorCandidates(b, a, c, members), (QList<QUuid>{b, a, c}));
    EXPECT_EQ(actionRailAnchorCandidates(gone, b, b, members), (QList<QUuid>{gone, b, a, c}));
    EXPECT_EQ(actionRailAnchorCandidates(std::nullopt, std::nullopt, std::nullopt, members),
              members);
}
