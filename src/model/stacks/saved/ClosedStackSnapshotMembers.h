#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"

// The snapshot as a stack of only those of its members that can come back: their ids in the
// snapshot's order (each once), their frames, sizes, peek-outs and drag pops. The compression
// stays as it was, entries of dropped members included, since it names the pile as a whole.
ClosedStackSnapshot snapshotKeepingMembers(const ClosedStackSnapshot &snapshot,
                                           const QSet<QUuid> &members);

// The snapshot's frames of its peeked-out members: where each stood beside the pile.
QHash<QUuid, Rect> peekedOutFramesOf(const ClosedStackSnapshot &snapshot);
