/*
 * Checks that narrowing a snapshot to some members filters its lists and maps consistently, and
 * that the frames of peeked out members can be looked up in the result.
 */
#include "model/stacks/saved/ClosedStackSnapshotMembers.h"

#include <gtest/gtest.h>

// Kept members come once each in the snapshot's order, with their own entries only; the
// compression and the stack's own fields stay as they were.
TEST(ClosedStackSnapshotMembersTest, KeepsOnlyTheMembersEntriesOnceEach)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid c = QUuid::createUuid();
    ClosedStackSnapshot snapshot;
    snapshot.stackID = QUuid::createUuid();
    // Member b stands here twice and c is the one to be dropped; c also has an entry in each
    // collection below, so a collection left unfiltered would show.
    snapshot.memberIDs = {b, c, a, b};
    snapshot.name = QStringLiteral("Trip");
    snapshot.frames = {{a, {0, 0, 10, 10}}, {b, {1, 1, 10, 10}}, {c, {2, 2, 10, 10}}};
    snapshot.preStackFrames = {{c, {3, 3, 10, 10}}};
    snapshot.peekedOutIDs = {b, c, b};
    snapshot.peekSizes = {{a, {5, 5}}, {c, {6, 6}}};
    snapshot.dragPoppedIDs = {a, c};
    snapshot.isCompressed = true;
    snapshot.compressedRestore = QHash<QUuid, Rect>{{c, {7, 7, 10, 10}}};

    const ClosedStackSnapshot kept = snapshotKeepingMembers(snapshot, {a, b});
    EXPECT_EQ(kept.stackID, snapshot.stackID);
    EXPECT_EQ(kept.name, snapshot.name);
    // The order b, a comes from the snapshot, not from the set of members asked for.
    EXPECT_EQ(kept.memberIDs, (QList<QUuid>{b, a}));
    EXPECT_EQ(kept.frames, (QHash<QUuid, Rect>{{a, {0, 0, 10, 10}}, {b, {1, 1, 10, 10}}}));
    EXPECT_TRUE(kept.preStackFrames.isEmpty());
    EXPECT_EQ(kept.peekedOutIDs, QList<QUuid>{b});
    EXPECT_EQ(kept.peekSizes, (QHash<QUuid, Size>{{a, {5, 5}}}));
    EXPECT_EQ(kept.dragPoppedIDs, QSet<QUuid>{a});
    EXPECT_TRUE(kept.isCompressed);
    // The restore map still holds the frame of c, although c is no longer a member.
    EXPECT_EQ(kept.compressedRestore, snapshot.compressedRestore);
    // Only b is both kept and peeked out, so its entry in frames is the whole result.
    EXPECT_EQ(peekedOutFramesOf(kept), (QHash<QUuid, Rect>{{b, {1, 1, 10, 10}}}));
}
