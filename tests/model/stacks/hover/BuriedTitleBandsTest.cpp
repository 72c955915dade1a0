/*
 * Checks the strips of buried members' title bars that stay visible above the members in front,
 * and the lookup from a point to the member whose strip holds it. Columns are listed front first
 * and y grows upward, so a member's top is its y plus its height.
 */
#include "model/stacks/hover/BuriedTitleBands.h"
#include "stacks/StackEntryTestSupport.h"

#include <gtest/gtest.h>

using BuriedTitleBands::Band;
using PileColumns::Column;

namespace {

// Front first: tops at 500, 530 and 570, the last member narrower.
const Column column = {
    {A, {100, 100, 300, 400}}, {B, {100, 130, 300, 400}}, {C, {100, 170, 280, 400}}};

} // namespace

TEST(BuriedTitleBandsTest, EachBuriedMemberShowsTheBandAboveTheOneInFrontTheDeepestReachingHigher)
{
    // B's band runs from A's top at 500 to its own at 530, 30 high. C's runs from 530 to 570 and
    // gains the reach of 7, making 47.
    EXPECT_EQ(BuriedTitleBands::ofColumn(column, BuriedTitleBands::deepestBandReach),
              (QList<Band>{{B, {100, 500, 300, 30}}, {C, {100, 530, 280, 47}}}));
    EXPECT_EQ(BuriedTitleBands::ofColumn({{A, {100, 100, 300, 400}}}, 7), QList<Band>{});

    // A member whose top lies below the one in front shows no band, even with the reach.
    const Column sunk = {
        {A, {100, 100, 300, 400}}, {B, {100, 90, 300, 400}}, {C, {100, 80, 300, 400}}};
    // C's top of 480 plus the reach of 7 is 487, still under B's top of 490, so the height stops
    // at 0 and does not go negative.
    EXPECT_EQ(BuriedTitleBands::ofColumn(sunk, 7),
              (QList<Band>{{B, {100, 500, 300, 0}}, {C, {100, 490, 300, 0}}}));
    // B's top is 495; the reach lifts it to 502, leaving 2 above A's top at 500.
    const Column barelySunk = {{A, {100, 100, 300, 400}}, {B, {100, 95, 300, 400}}};
    EXPECT_EQ(BuriedTitleBands::ofColumn(barelySunk, 7), (QList<Band>{{B, {100, 500, 300, 2}}}));
}

TEST(BuriedTitleBandsTest, APointFindsTheBandHoldingItColumnByColumn)
{
    const Column beside = {{D, {500, 100, 300, 400}}, {testID(5), {500, 140, 300, 400}}};
    const QList<Column> columns = {column, beside};
    const struct
    {
        const char *where;
        Point point;
        std::optional<QUuid> member;
    } cases[] = {
        {"on the middle member's band", {200, 510}, B},
        {"on its top edge, which is the deepest band's bottom", {200, 530}, C},
        {"in the deepest band's reach", {200, 576}, C},
        {"just above the reach", {200, 577}, std::nullopt},
        {"on the front member, below every band", {200, 499}, std::nullopt},
        {"right of the narrower deepest member", {390, 560}, std::nullopt},
        {"on the other column's band", {600, 520}, testID(5)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuriedTitleBands::memberAt(columns, c.point, 7), c.member) << c.where;
}
