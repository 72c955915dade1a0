/*
 * Cuts a closed stack's snapshot down to chosen members and picks out the frames of its peeked-out
 * ones.
 */
#include "model/stacks/saved/ClosedStackSnapshotMembers.h"

#include "model/stacks/StackMemberLists.h"

ClosedStackSnapshot snapshotKeepingMembers(const ClosedStackSnapshot &snapshot,
                                           const QSet<QUuid> &members)
{
    ClosedStackSnapshot kept = snapshot;
    kept.memberIDs = uuidsKeepingMembers(uuidsUniquedPreservingOrder(snapshot.memberIDs), members);
    // The rest is filtered by the ids actually listed, not by `members`. With A and B in the
    // snapshot and B and C in `members`, only B is listed, so a stray frame of C goes too.
    const QSet<QUuid> listed(kept.memberIDs.cbegin(), kept.memberIDs.cend());
    kept.frames = entriesKeepingMembers(snapshot.frames, listed);
    kept.preStackFrames = entriesKeepingMembers(snapshot.preStackFrames, listed);
    kept.peekedOutIDs =
        uuidsKeepingMembers(uuidsUniquedPreservingOrder(snapshot.peekedOutIDs), listed);
    kept.peekSizes = entriesKeepingMembers(snapshot.peekSizes, listed);
    kept.dragPoppedIDs = snapshot.dragPoppedIDs & listed;
    return kept;
}

QHash<QUuid, Rect> peekedOutFramesOf(const ClosedStackSnapshot &snapshot)
{
    return entriesKeepingMembers(
        snapshot.frames, QSet<QUuid>(snapshot.peekedOutIDs.cbegin(), snapshot.peekedOutIDs.cend()));
}
