/*
 * Checks how a snapshot of arranged notes is cut down to the notes and displays that are present.
 * One fixed group of three members is narrowed to several sets of notes, and the result is
 * compared first per member and then as a whole with the group it came from. The same sets then go
 * through the snapshot's list of live groups, which must give the same narrowed group or none.
 * Filtering entries by display and collecting note IDs are tested on small snapshots of their own.
 */
#include "model/arrange/ArrangeLayoutSnapshot.h"

#include <gtest/gtest.h>

namespace ArrangeLayoutSnapshotCases {

using Snapshot = ArrangeLayoutSnapshot;
using Group = ArrangeLayoutSnapshot::StackGroup;

const QUuid a = QUuid::createUuid();
const QUuid b = QUuid::createUuid();
const QUuid c = QUuid::createUuid();
const QUuid loose = QUuid::createUuid();

Rect frameOf(int i)
{
    return Rect(100 * i, 50, 300, 400);
}

// Resting frames use indexes 0 to 2 and pre-stack frames 5 to 7, so a value taken from the wrong
// map shows as a wrong x.
Group threeMemberGroup()
{
    Group group;
    group.stackID = QUuid::createUuid();
    group.orderedNoteIDs = {a, b, c};
    group.name = QStringLiteral("Work");
    group.ordinal = 4;
    group.isCollapsed = true;
    group.bubbleOrigin = Point(10, 20);
    group.membersFloatOnTop = true;
    const QList<QUuid> members = group.orderedNoteIDs;
    for (int i = 0; i < members.size(); ++i) {
        group.restingFrames.insert(members[i], frameOf(i));
        group.preStackFrames.insert(members[i], frameOf(i + 5));
        group.peekSizes.insert(members[i], Size(200 + i, 300));
    }
    // b has no compressed frame, so narrowing also meets a member that this map lacks.
    group.compressedFrames = QHash<QUuid, Rect>{{a, frameOf(1)}, {c, frameOf(2)}};
    return group;
}

struct Narrowing
{
    const char *name;
    QSet<QUuid> present;
    QList<QUuid> kept;
    bool live;
};

class SnapshotNarrowingTest : public ::testing::TestWithParam<Narrowing>
{
};

TEST_P(SnapshotNarrowingTest, KeepsThePresentMembersInOrderWithOnlyTheirState)
{
    const Narrowing &n = GetParam();
    const Group group = threeMemberGroup();
    // The set of present notes has no order, so the order must come from the group: {c, a, loose}
    // gives a, c, and loose is ignored as it is no member.
    const Group narrowed = group.restricted(n.present);

    EXPECT_EQ(narrowed.orderedNoteIDs, n.kept);
    const QSet<QUuid> kept(n.kept.cbegin(), n.kept.cend());
    for (const auto *frames : {&narrowed.restingFrames, &narrowed.preStackFrames}) {
        const QList<QUuid> keys = frames->keys();
        EXPECT_EQ(QSet<QUuid>(keys.cbegin(), keys.cend()), kept);
    }
    const QList<QUuid> sized = narrowed.peekSizes.keys();
    EXPECT_EQ(QSet<QUuid>(sized.cbegin(), sized.cend()), kept);
    for (const QUuid &id : n.kept) {
        EXPECT_EQ(narrowed.restingFrames.value(id), group.restingFrames.value(id));
        EXPECT_EQ(narrowed.peekSizes.value(id), group.peekSizes.value(id));
    }
    // The map stays set even when nothing is left in it: with only b present it is empty, not
    // nullopt.
    ASSERT_TRUE(narrowed.compressedFrames.has_value());
    for (const QUuid &id : narrowed.compressedFrames->keys())
        EXPECT_TRUE(kept.contains(id));
    EXPECT_FALSE(narrowed.compressedRestore.has_value());
    // Everything that is not per member stays as it was.
    Group rest = narrowed;
    // With the per-member fields put back, a difference that remains must come from a field that
    // narrowing should not touch.
    rest.orderedNoteIDs = group.orderedNoteIDs;
    rest.restingFrames = group.restingFrames;
    rest.preStackFrames = group.preStackFrames;
    rest.peekSizes = group.peekSizes;
    rest.compressedFrames = group.compressedFrames;
    EXPECT_EQ(rest, group);

    Snapshot snapshot;
    snapshot.stackGroups = {group};
    const QList<Group> live = snapshot.liveStackGroups(n.present);
    // A live group needs at least two present members, so one left gives an empty list. The assert
    // also keeps first() from running on that empty list.
    ASSERT_EQ(live.size(), n.live ? 1 : 0);
    if (n.live) {
        EXPECT_EQ(live.first(), narrowed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotNarrowingTest,
    ::testing::Values(Narrowing{"AllMembersGone", {loose}, {}, false},
                      Narrowing{"OneOfThreeGone", {c, a, loose}, {a, c}, true},
                      Narrowing{"OneLeft", {b}, {b}, false},
                      Narrowing{"AllPresent", {a, b, c}, {a, b, c}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ArrangeLayoutSnapshotTest, EntriesOffTheConnectedDisplaysAreSkippedAndUnnumberedOnesKept)
{
    Snapshot snapshot;
    snapshot.entries = {{a, frameOf(0), 7}, {b, frameOf(1), std::nullopt}, {c, frameOf(2), 9},
                        {loose, frameOf(3), 7}};
    const auto ids = [](const QList<Snapshot::Entry> &entries) {
        QList<QUuid> noteIDs;
        for (const Snapshot::Entry &entry : entries)
            noteIDs.append(entry.noteID);
        return noteIDs;
    };
    EXPECT_EQ(ids(snapshot.entriesOnScreens({7})), QList<QUuid>({a, b, loose}));
    EXPECT_EQ(ids(snapshot.entriesOnScreens({})), QList<QUuid>({b}));
    EXPECT_EQ(ids(snapshot.entriesOnScreens({7, 9})), QList<QUuid>({a, b, c, loose}));
}

TEST(ArrangeLayoutSnapshotTest, AllNoteIDsTakesMembersWithoutAnEntryOfTheirOwn)
{
    Snapshot snapshot;
    snapshot.entries = {{a, frameOf(0), std::nullopt}, {loose, frameOf(1), std::nullopt}};
    // a is in both lists, b and c only in the group and loose only in the entries, so neither
    // source alone gives the full set.
    snapshot.stackGroups = {threeMemberGroup()};
    EXPECT_EQ(snapshot.allNoteIDs(), QSet<QUuid>({a, b, c, loose}));
}

} // namespace ArrangeLayoutSnapshotCases
