#include "model/stacks/saved/ClosedStackSnapshotMembers.h"

#include "model/stacks/StackMemberLists.h"

namespace {

template<typename Value>
QHash<QUuid, Value> keeping(const QHash<QUuid, Value> &values, const QSet<QUuid> &members)
{
    QHash<QUuid, Value> kept;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (members.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

} // namespace

ClosedStackSnapshot snapshotKeepingMembers(const ClosedStackSnapshot &snapshot,
                                           const QSet<QUuid> &members)
{
    ClosedStackSnapshot kept = snapshot;
    kept.memberIDs = uuidsKeepingMembers(uuidsUniquedPreservingOrder(snapshot.memberIDs), members);
    const QSet<QUuid> listed(kept.memberIDs.cbegin(), kept.memberIDs.cend());
    kept.frames = keeping(snapshot.frames, listed);
    kept.preStackFrames = keeping(snapshot.preStackFrames, listed);
    kept.peekedOutIDs =
        uuidsKeepingMembers(uuidsUniquedPreservingOrder(snapshot.peekedOutIDs), listed);
    kept.peekSizes = keeping(snapshot.peekSizes, listed);
    kept.dragPoppedIDs = snapshot.dragPoppedIDs & listed;
    return kept;
}

QHash<QUuid, Rect> peekedOutFramesOf(const ClosedStackSnapshot &snapshot)
{
    return keeping(snapshot.frames,
                   QSet<QUuid>(snapshot.peekedOutIDs.cbegin(), snapshot.peekedOutIDs.cend()));
}
