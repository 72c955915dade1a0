/*
 * Tests the small value types behind stack interaction: the gate that decides when a pointer at
 * the edge means to reveal, references to spring members, the snapshot that moves frames along
 * with their displays, the words for a peek side, the start of a drag and the notice for full
 * stacks. The two gates keep state between calls, so the order of calls in their tests is part of
 * the rule being checked. Times are passed in as seconds, and no test waits for a real clock.
 */
#include "model/chrome/PeekSide.h"
#include "model/stacks/EdgeRevealIntentGate.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/saved/StackDisplayHomeSnapshot.h"
#include "model/stacks/StackDragSession.h"
#include "model/stacks/StackValues.h"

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
    // The pointer has been slow since 1.0, so 0.08 s have passed and the 0.075 s are met. Counted
    // from 1.05 it would be 0.03 s and too early.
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
    // The pointer still moves at about 1333 points per second, so it has not settled; the 0.25 s
    // spent in the zone are what reveal.
    EXPECT_TRUE(gate.update(true, {301, 0}, 1.25));
}

TEST(EdgeRevealIntentGateTest, LeavingTheZoneOrANonFiniteSampleResets)
{
    EdgeRevealIntentGate gate;
    gate.update(true, {0, 0}, 1.0);
    // After 0.3 s a sample inside the zone would have revealed by dwelling, so the false here
    // comes from leaving.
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
    // Two separate objects with one id count as the same stack, while a note with that very id
    // does not.
    EXPECT_EQ(SpringMemberRef::stack(one), SpringMemberRef::stack(two));
    EXPECT_NE(SpringMemberRef::stack(one), SpringMemberRef::note(one.id));
    // The reference leads back to the original object, not to a copy.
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
    // The popped note lies on display 2 and the peeked one on display 1, beside the pile.
    snapshot.peekFrames = {{popped, {1100, 100, 300, 400}}, {peeked, {500, 100, 300, 400}}};
    snapshot.dragPoppedIDs = {popped};
    StackDisplayHomeSnapshot::DisplayRules rules;
    // Picks the first screen that holds the frame's origin; passing the rules in keeps the test
    // independent of real displays.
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

    // Display 2 is missing, so nothing is moved yet, not even the frames on display 1.
    EXPECT_FALSE(snapshot.relocatedFrames({{1, {0, 50, 1000, 800}}}, rules));
    const auto relocated =
        snapshot.relocatedFrames({{1, {0, 50, 1000, 800}}, {2, {1000, 0, 1000, 800}}}, rules);
    ASSERT_TRUE(relocated);
    EXPECT_EQ(relocated->columnFrames.value(pile), Rect(100, 150, 300, 400));
    EXPECT_EQ(relocated->peekFrames.value(peeked), Rect(500, 150, 300, 400));
    // The popped note keeps its place because display 2 has no offset; it does not take the pile's
    // 50 points.
    EXPECT_EQ(relocated->peekFrames.value(popped), Rect(1100, 100, 300, 400));
}

TEST(PeekSideTest, ReadsBackOnlyItsOwnWords)
{
    EXPECT_EQ(peekSideFromText(peekSideText(PeekSide::Right)), PeekSide::Right);
    EXPECT_EQ(peekSideFromText(u"left"), PeekSide::Left);
    // Matching is case-sensitive, so a capital letter gives no side.
    EXPECT_FALSE(peekSideFromText(u"Right").has_value());
    EXPECT_FALSE(peekSideFromText(u"top").has_value());
}

TEST(StackDragSessionTest, CarriesFramedMembersFromTheHighestTopDown)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid(),
                d = QUuid::createUuid();
    const QHash<QUuid, Rect> frames{{a, Rect(0, 0, 100, 100)},
                                    {b, Rect(0, 50, 100, 100)},
                                    {d, Rect(200, 0, 100, 100)}};
    const StackDragSession session =
        StackDragSession::begin({5, 6}, std::nullopt, {a, b, c, d}, frames);
    // Tops are at 150 for b and at 100 for a and d, which keep their given order. c has no frame
    // and is not carried.
    EXPECT_EQ(session.columnSortedIDs, (QList<QUuid>{b, a, d}));
    EXPECT_EQ(session.carriedFrames, session.columnFrames);
    // The unit is the union of the three frames: x from 0 to 300 and y from 0 to 150.
    EXPECT_EQ(session.restingUnit, Rect(0, 0, 300, 150));
    EXPECT_EQ(session.currentMouse, session.dragStartMouse);
    EXPECT_EQ(session.actualFrames, frames);

    const StackDragSession empty = StackDragSession::begin({}, std::nullopt, {a}, {});
    EXPECT_TRUE(empty.columnSortedIDs.isEmpty());
    EXPECT_TRUE(empty.carriedFrames.isEmpty());
    // Without frames there is nothing to unite, so the unit is absent rather than an empty
    // rectangle.
    EXPECT_FALSE(empty.restingUnit.has_value());
}

TEST(StackCapacityNoticeGateTest, TellsEachFullStackOnceAndOneNoticeAtATime)
{
    StackCapacityNoticeGate gate;
    const QUuid first = QUuid::createUuid(), second = QUuid::createUuid();
    EXPECT_TRUE(gate.admit(first));
    // While the first is on screen nothing shows and the stack is not recorded.
    EXPECT_FALSE(gate.admit(second));
    // Recording the refused stack would silence it for good; left out, it can still be told after
    // the dismissal.
    EXPECT_FALSE(gate.notifiedStackIDs.contains(second));
    gate.dismissed();
    EXPECT_FALSE(gate.admit(first));
    EXPECT_TRUE(gate.admit(second));
    gate.dismissed();
    // Without a stack id there is nothing to look up, so the notice passes as long as no other is
    // showing.
    EXPECT_TRUE(gate.admit(std::nullopt));
}
