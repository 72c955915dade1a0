#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// Which members a whole stack's show brings back into the pile and which stay peeked out beside
// it, and when each member of a whole stack's show or hide fades.
namespace WholeStackRevealPlan {

struct Partition
{
    // Fading into the pile, lowest bottom edge first; then the members out beside it.
    QList<QUuid> reveal;
    QList<QUuid> out;
    QList<QUuid> all() const { return reveal + out; }
};

// Only live members of the stack take part. Out: the members peeked out now, then those that
// were beside the pile at the hide and still are, or kept a peeked-out frame without a pile frame
// (`stray`). Reveal: the pile by bottom edge, then the members the last transition took to
// nothing; never one that is out. Each member once.
Partition partitionWholeStackMembers(const QList<QUuid> &orderedNoteIDs,
                                     const QList<QUuid> &bottomEdgeOrder,
                                     const QList<QUuid> &peekedOutIDs,
                                     const QSet<QUuid> &priorNoteIDs,
                                     const QList<QUuid> &priorEditNoteIDs,
                                     const QSet<QUuid> &stray, const QSet<QUuid> &live);

// A whole stack's fades, in or out, spread over at most this much, one member at most
// `maxStaggerStep` after the one before, so a long stack takes no longer than a short one.
constexpr double maxStaggerSpread = 0.32;
constexpr double maxStaggerStep = 0.04;
// The time between two members' fades when `count` members fade; 0 for fewer than two.
double staggerStep(qsizetype count);

constexpr double fadeSeconds = 0.22;
// The peeked-out members' fades follow each other by `outStep`, the last starting no later than
// `maxOutDelay`.
constexpr double outStep = 0.02;
constexpr double maxOutDelay = 0.06;
// After the last fade has landed: the covers drop this much later, the show ends this much.
constexpr double coversSettle = 0.06;
constexpr double finishSettle = 0.08;

// When each member's fade starts and when the show's later steps run, in seconds from the show.
struct Timeline
{
    double revealStep = 0;
    QList<double> revealDelays;
    QList<double> outDelays;
    // The latest fade start; 0 without any member.
    double largestDelay = 0;
    double coversDroppedAt = 0;
    // The show ends; the stack's reconcile and member hover stay off until then.
    double total = 0;
};

Timeline revealTimeline(qsizetype revealCount, qsizetype outCount);

// A hide's times, in seconds from the hide, for `count` showing members that fade out for
// `fadeSeconds` each after `railLead`.
struct HideTimeline
{
    // By the member's place among the showing members, lowest window first: the list fades from
    // its end, so the highest window starts first and the lowest last.
    QList<double> fadeDelays;
    // The last fade has landed: the windows go.
    double finalDelay = 0;
};

HideTimeline hideTimeline(qsizetype count, double railLead, double fadeSeconds);

} // namespace WholeStackRevealPlan
