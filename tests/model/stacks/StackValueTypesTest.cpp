#include "model/stacks/EdgeRevealIntentGate.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackDisplayHomeSnapshot.h"

#include <QtCore/QObject>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct StackLike : QObject
{
    QUuid id;
};

} // namespace

TEST(EdgeRevealIntentGateTest, ASlowPointerSettlesAfter75Milliseconds)
{
    EdgeRevealIntentGate gate;
    EXPECT_FALSE(gate.update(true, {10, 10}, 1.0));
    // 1 point in 0.05 s is slow; the slow run counts from the sample before.
    EXPECT_FALSE(gate.update(true, {11, 10}, 1.05));
    EXPECT_TRUE(gate.update(true, {11, 11}, 1.08));
}

TEST(EdgeRevealIntentGateTest, AFastPointerRestartsTheSlowRunButDwellingRevealsAnyway)
{
    EdgeRevealIntentGate gate;
    gate.update(true, {0, 0}, 1.0);
    EXPECT_FALSE(gate.update(true, {1, 0}, 1.05));
    // 100 points in 0.05 s is 2000 points per second.
    EXPECT_FALSE(gate.update(true, {101, 0}, 1.10));
    EXPECT_FALSE(gate.settledAt.has_value());
    EXPECT_TRUE(gate.update(true, {301, 0}, 1.25));
}

TEST(EdgeRevealIntentGateTest, LeavingTheZoneOrANonFiniteSampleResets)
{
    EdgeRevealIntentGate gate;
    gate.update(true, {0, 0}, 1.0);
    EXPECT_FALSE(gate.update(false, {0, 0}, 1.3));
    EXPECT_TRUE(gate.isEmpty());
    gate.update(true, {0, 0}, 2.0);
    EXPECT_FALSE(gate.update(true, {std::numeric_limits<double>::quiet_NaN(), 0}, 2.3));
    EXPECT_TRUE(gate.isEmpty());
}

TEST(SpringMemberRefTest, StacksAreEqualByIdAndNeverEqualANote)
{
    StackLike one;
    StackLike two;
    one.id = two.id = QUuid::createUuid();
    EXPECT_EQ(SpringMemberRef::stack(one), SpringMemberRef::stack(two));
    EXPECT_NE(SpringMemberRef::stack(one), SpringMemberRef::note(one.id));
    EXPECT_EQ(SpringMemberRef::stack(one).stackObject<StackLike>(), &one);
}

TEST(StackDisplayHomeSnapshotTest, WaitsForItsDisplaysThenMovesThePileByItsDisplaysOffset)
{
    const QUuid pile = QUuid::createUuid();
    const QUuid popped = QUuid::createUuid();
    const QUuid peeked = QUuid::createUuid();
    StackDisplayHomeSnapshot snapshot;
    snapshot.screenFrames = {{1, {0, 0, 1000, 800}}, {2, {1000, 0, 1000, 800}}};
    snapshot.columnFrames = {{pile, {100, 100, 300, 400}}};
    snapshot.peekFrames = {{popped, {1100, 100, 300, 400}}, {peeked, {500, 100, 300, 400}}};
    snapshot.dragPoppedIDs = {popped};
    StackDisplayHomeSnapshot::DisplayRules rules;
    rules.screenIndexForFrame = [](const QList<Rect> &screens,
                                   const Rect &frame) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < screens.size(); ++i) {
            if (screens.at(i).contains(Point{frame.x(), frame.y()}))
                return i;
        }
        return std::nullopt;
    };
    // Display 1 now sits 50 points higher; display 2 did not move.
    rules.displayOffset = [](const Rect &frame, const auto &, const auto &) {
        return frame.x() < 1000 ? std::optional<Point>(Point{0, 50}) : std::nullopt;
    };

    EXPECT_FALSE(snapshot.relocatedFrames({{1, {0, 50, 1000, 800}}}, rules));
    const auto relocated =
        snapshot.relocatedFrames({{1, {0, 50, 1000, 800}}, {2, {1000, 0, 1000, 800}}}, rules);
    ASSERT_TRUE(relocated);
    EXPECT_EQ(relocated->columnFrames.value(pile), Rect(100, 150, 300, 400));
    EXPECT_EQ(relocated->peekFrames.value(peeked), Rect(500, 150, 300, 400));
    EXPECT_EQ(relocated->peekFrames.value(popped), Rect(1100, 100, 300, 400));
}
