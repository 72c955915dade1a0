#include "../StackEntryTestSupport.h"
#include "model/stacks/hover/BuriedTitleBands.h"
#include "model/stacks/hover/MemberHoverZones.h"

#include <gtest/gtest.h>

using PileColumns::Column;

namespace {

const QUuid front = testID(1);
const QUuid middle = testID(2);
const QUuid back = testID(3);
const QUuid beside = testID(4);

// Front at the bottom; middle shows 30 pt above it, back 20 pt above middle. A second column of
// one member stands to the right.
const QList<Column> columns = {
    {{front, {100, 100, 300, 400}}, {middle, {100, 130, 280, 400}}, {back, {100, 150, 320, 400}}},
    {{beside, {500, 100, 300, 400}}}};

} // namespace

TEST(MemberHoverZonesTest, ThePointerLiftsTheBuriedMemberWhoseBandItIsOnWithoutReach)
{
    const std::vector<std::pair<Point, std::optional<QUuid>>> cases = {
        {{250, 515}, middle},       {{250, 540}, back},
        {{250, 530}, back},         // a strip holds its bottom edge, not its top
        {{390, 515}, std::nullopt}, // beyond middle's width
        {{250, 300}, std::nullopt}, // on the front member: it never lifts
        {{650, 300}, std::nullopt}, // a column of one has no strip
        {{250, 551}, std::nullopt}, // above the pile
    };
    for (const auto &[point, expected] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_EQ(BuriedTitleBands::memberAt(columns, point, 0), expected);
    }
}

TEST(MemberHoverZonesTest, TheKeepZoneReachesUpToSixPointsOverTheRaisedTitle)
{
    EXPECT_EQ(MemberHoverZones::keepZone(columns, middle, 6), Rect(100, 500, 280, 36));
    EXPECT_EQ(MemberHoverZones::keepZone(columns, middle, 11), Rect(100, 500, 280, 36));
    EXPECT_EQ(MemberHoverZones::keepZone(columns, back, 4), Rect(100, 530, 320, 24));
    EXPECT_EQ(MemberHoverZones::keepZone(columns, front, 6), std::nullopt) << "heads its column";
    EXPECT_EQ(MemberHoverZones::keepZone(columns, testID(9), 6), std::nullopt) << "in no column";
}
