/*
 * Decides which notes the fan shows first and how they are arranged. The order function sorts
 * candidates by recency and then pulls a few stack mates up behind the first note of their stack;
 * reconcileOrder merges a new order into one already in place, and balancedAroundCenter spreads an
 * order to both sides of a central note. All of them work on copies and keep no state, so equal
 * input gives equal output.
 */
#include "model/previews/fan/FanOrdering.h"

#include "model/objects/media/FloatingImage.h"
#include "model/values/Identifier.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <limits>

namespace FanOrdering {

namespace {

// The largest value makes candidates without a stack position sort behind those with one, by
// distance as well as by position.
constexpr qint64 noPosition = std::numeric_limits<qint64>::max();

Date activity(const Candidate &candidate)
{
    return std::max(candidate.contentEditedAt, candidate.lastViewedAt);
}

qint64 positionOf(const Candidate &candidate)
{
    return candidate.stackPosition.value_or(noPosition);
}

qint64 distanceOf(const Candidate &candidate, qint64 anchor)
{
    if (!candidate.stackPosition)
        return noPosition;
    // Positions are indexes into a member list, so the difference cannot overflow in practice;
    // saturate anyway rather than wrap.
    qint64 difference = 0;
    if (__builtin_sub_overflow(*candidate.stackPosition, anchor, &difference))
        return noPosition;
    // The smallest value has no positive counterpart, so std::abs would overflow on it.
    return difference == std::numeric_limits<qint64>::min() ? noPosition : std::abs(difference);
}

bool isBlank(const Candidate &candidate)
{
    return candidate.contentTier == ContentTier::blankDraft;
}

} // namespace

std::optional<ContentTier> contentTierFromRaw(int raw)
{
    // static_cast does not check that a number names a tier, so the range is tested first.
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return static_cast<ContentTier>(raw);
}

bool precedes(const Candidate &a, const Candidate &b)
{
    // Blank drafts go last however recent they are. Each later key decides only when those before
    // it tie: a note viewed at 10 and edited at 5 comes before one viewed at 5 and edited at 10,
    // since both were active at 10 and the first was viewed later. The id text settles full ties,
    // so the result does not depend on the input order.
    if (isBlank(a) != isBlank(b))
        return !isBlank(a);
    if (activity(a) != activity(b))
        return activity(a) > activity(b);
    if (a.lastViewedAt != b.lastViewedAt)
        return a.lastViewedAt > b.lastViewedAt;
    if (a.contentEditedAt != b.contentEditedAt)
        return a.contentEditedAt > b.contentEditedAt;
    if (a.contentTier != b.contentTier)
        return static_cast<int>(a.contentTier) < static_cast<int>(b.contentTier);
    return Identifier::text(a.id) < Identifier::text(b.id);
}

bool stackMatePrecedes(const Candidate &a, const Candidate &b, qint64 anchorPosition)
{
    const qint64 distanceA = distanceOf(a, anchorPosition);
    const qint64 distanceB = distanceOf(b, anchorPosition);
    // With the anchor at position 3, mates at 2 and 4 are equally near, and the lower position
    // goes first.
    if (distanceA != distanceB)
        return distanceA < distanceB;
    if (positionOf(a) != positionOf(b))
        return positionOf(a) < positionOf(b);
    return precedes(a, b);
}

QList<QUuid> order(const QList<Candidate> &candidates)
{
    QList<Candidate> sorted = candidates;
    std::stable_sort(sorted.begin(), sorted.end(), precedes);

    QList<QUuid> result;
    result.reserve(sorted.size());
    QSet<QUuid> emitted;
    QSet<QUuid> handledStacks;
    for (const Candidate &candidate : sorted) {
        // The id may have been moved up as a stack mate already, or may occur twice in the input.
        if (emitted.contains(candidate.id))
            continue;
        emitted.insert(candidate.id);
        result.append(candidate.id);
        if (isBlank(candidate) || !candidate.stackID)
            continue;
        if (handledStacks.contains(*candidate.stackID))
            continue;
        // Marked before the position is checked, so a stack gets one chance to pull mates forward,
        // through its highest-ranked note that is not a blank draft. Its remaining notes keep
        // their own places in the sorted order.
        handledStacks.insert(*candidate.stackID);
        if (!candidate.stackPosition)
            continue;

        QList<Candidate> mates;
        for (const Candidate &other : sorted) {
            if (other.stackID == candidate.stackID && other.id != candidate.id && !isBlank(other) &&
                !emitted.contains(other.id))
                mates.append(other);
        }
        const qint64 anchor = *candidate.stackPosition;
        std::stable_sort(mates.begin(), mates.end(),
                         [anchor](const Candidate &a, const Candidate &b) {
                             return stackMatePrecedes(a, b, anchor);
                         });
        // At most two mates move up. If A, X, B, C, D is the sorted order and A to D hold
        // positions 0 to 3 of one stack, the result is A, B, C, X, D. The check inside the loop
        // guards against one id standing among the mates twice.
        for (qsizetype i = 0; i < std::min<qsizetype>(2, mates.size()); ++i) {
            if (emitted.contains(mates[i].id))
                continue;
            emitted.insert(mates[i].id);
            result.append(mates[i].id);
        }
    }
    return result;
}

bool imagesAreUntouchedDefaults(const QList<FloatingImage> &images,
                                const QList<FloatingImage> &defaults)
{
    if (images.isEmpty())
        return true;
    QHash<QUuid, qsizetype> defaultByID;
    for (qsizetype i = 0; i < defaults.size(); ++i)
        if (!defaultByID.contains(defaults[i].id))
            defaultByID.insert(defaults[i].id, i);
    for (const FloatingImage &image : images) {
        // One image settles the answer if it has no template source, if its source is no longer
        // among the defaults, or if it differs from that default. Having fewer images than there
        // are defaults does not count as a change.
        if (!image.defaultTemplateSourceID)
            return false;
        const auto found = defaultByID.constFind(*image.defaultTemplateSourceID);
        if (found == defaultByID.constEnd() || !image.matchesDefaultTemplate(defaults[*found]))
            return false;
    }
    return true;
}

QList<QUuid> reconcileOrder(const QList<QUuid> &previous, const QList<QUuid> &incoming)
{
    const QSet<QUuid> incomingIDs(incoming.cbegin(), incoming.cend());
    QList<QUuid> kept;
    for (const QUuid &id : previous) {
        if (incomingIDs.contains(id))
            kept.append(id);
    }
    QSet<QUuid> placed(kept.cbegin(), kept.cend());
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        const QUuid &id = incoming[i];
        if (placed.contains(id))
            continue;
        // A newcomer goes just before the nearest later id that is already placed, or to the end
        // if there is none. With A, B, C before and N, B, M, A coming in, C drops out, N goes
        // before B and M before A, giving M, A, N, B. Adding each newcomer to `placed` also skips
        // repeats.
        qsizetype insertAt = kept.size();
        for (qsizetype j = i + 1; j < incoming.size(); ++j) {
            if (placed.contains(incoming[j])) {
                const qsizetype anchor = kept.indexOf(incoming[j]);
                if (anchor >= 0)
                    insertAt = anchor;
                break;
            }
        }
        kept.insert(insertAt, id);
        placed.insert(id);
    }
    return kept;
}

QList<QUuid> balancedAroundCenter(const QList<QUuid> &recencyOrder,
                                  const std::optional<QUuid> &preferredCenter)
{
    if (recencyOrder.isEmpty())
        return {};
    // A preferred centre missing from the list is ignored in favour of the first entry.
    const QUuid center = preferredCenter && recencyOrder.contains(*preferredCenter)
                             ? *preferredCenter
                             : recencyOrder.first();
    QList<QUuid> others;
    for (const QUuid &id : recencyOrder) {
        if (id != center)
            others.append(id);
    }
    // The left side takes at most two notes, and no more than half of the others, so a single
    // other note goes to the right.
    const qsizetype cap = std::min<qsizetype>(others.size() / 2, 2);
    QList<QUuid> left;
    QList<QUuid> right;
    for (qsizetype i = 0; i < others.size(); ++i) {
        if (i % 2 == 0 && left.size() < cap)
            left.append(others[i]);
        else
            right.append(others[i]);
    }
    // Reversed so that the more recent note on the left stands next to the centre. A to F without
    // a preference give D, B, A, C, E, F: B and D fill the left, the rest go right.
    std::reverse(left.begin(), left.end());
    return left + QList<QUuid>{center} + right;
}

} // namespace FanOrdering
