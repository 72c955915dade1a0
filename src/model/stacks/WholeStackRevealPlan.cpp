/*
 * Plans a whole stack's show and hide as plain values, without touching a window. The partition
 * settles who fades into the pile and who stays beside it; the sizes of such lists are what the
 * timelines take. Show and hide share one stagger rule, so their fades spread alike.
 */
#include "model/stacks/WholeStackRevealPlan.h"

#include <algorithm>

namespace WholeStackRevealPlan {

Partition partitionWholeStackMembers(const QList<QUuid> &orderedNoteIDs,
                                     const QList<QUuid> &bottomEdgeOrder,
                                     const QList<QUuid> &peekedOutIDs,
                                     const QSet<QUuid> &priorNoteIDs,
                                     const QList<QUuid> &priorEditNoteIDs,
                                     const QSet<QUuid> &stray, const QSet<QUuid> &live)
{
    QSet<QUuid> members;
    for (const QUuid &id : orderedNoteIDs) {
        if (live.contains(id))
            members.insert(id);
    }
    const QSet<QUuid> peekedOut(peekedOutIDs.cbegin(), peekedOutIDs.cend());

    Partition partition;
    QSet<QUuid> out;
    // A member beside the pile at the hide that has since gone back into it is revealed with it.
    for (const QUuid &id : peekedOutIDs + priorEditNoteIDs) {
        // An id from the earlier edit list alone is not enough: it must still be peeked out or
        // stray. The current peeked-out ids come first in the walk, so they lead `out`.
        if (members.contains(id) && (peekedOut.contains(id) || stray.contains(id)) &&
            !out.contains(id)) {
            out.insert(id);
            partition.out.append(id);
        }
    }
    QList<QUuid> extras;
    for (const QUuid &id : orderedNoteIDs) {
        if (priorNoteIDs.contains(id) && !out.contains(id))
            extras.append(id);
    }
    QSet<QUuid> revealed;
    // Extras follow the bottom-edge order, and an id in both keeps its earlier place because
    // `revealed` stops the second.
    for (const QUuid &id : bottomEdgeOrder + extras) {
        if (members.contains(id) && !out.contains(id) && !revealed.contains(id)) {
            revealed.insert(id);
            partition.reveal.append(id);
        }
    }
    return partition;
}

double staggerStep(qsizetype count)
{
    // Five members would get 0.32 / 4 = 0.08 and are capped at 0.04; seventeen get 0.32 / 16 =
    // 0.02. The count check also keeps the division away from zero.
    return count >= 2 ? std::min(maxStaggerSpread / double(count - 1), maxStaggerStep) : 0;
}

Timeline revealTimeline(qsizetype revealCount, qsizetype outCount)
{
    Timeline timeline;
    timeline.revealStep = staggerStep(revealCount);
    for (qsizetype index = 0; index < revealCount; ++index)
        timeline.revealDelays.append(double(index) * timeline.revealStep);
    // Five members out start at 0, 0.02, 0.04, 0.06 and 0.06, independent of the pile's stagger.
    for (qsizetype index = 0; index < outCount; ++index)
        timeline.outDelays.append(std::min(double(index) * outStep, maxOutDelay));
    for (const double delay : timeline.revealDelays + timeline.outDelays)
        timeline.largestDelay = std::max(timeline.largestDelay, delay);
    // Three members revealed and none out: the last fade starts at 0.08, the covers drop at 0.36
    // and the show ends at 0.38.
    timeline.coversDroppedAt = timeline.largestDelay + fadeSeconds + coversSettle;
    timeline.total = timeline.largestDelay + fadeSeconds + finishSettle;
    return timeline;
}

// The `fadeSeconds` parameter hides the namespace constant of that name, so the caller's value
// counts here.
HideTimeline hideTimeline(qsizetype count, double railLead, double fadeSeconds)
{
    HideTimeline timeline;
    const double step = staggerStep(count);
    // Three members after a lead of 0.1 start at 0.18, 0.14 and 0.10, lowest window first. With
    // fades of 0.22 the final delay is 0.40.
    for (qsizetype index = 0; index < count; ++index)
        timeline.fadeDelays.append(railLead + step * double(count - 1 - index));
    // No stagger below two members, so none is counted for an empty list.
    timeline.finalDelay = railLead + step * double(count - 1) + fadeSeconds;
    return timeline;
}

} // namespace WholeStackRevealPlan
