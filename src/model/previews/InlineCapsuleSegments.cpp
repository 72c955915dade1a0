/*
 * Divides a range of card lines into blocks of plain lines and single capsule lines, in order and
 * without gaps.
 */
#include "model/previews/InlineCapsuleSegments.h"

#include <algorithm>

namespace InlineCapsuleSegments {

CardBodyLineRange clampedRange(const std::optional<CardBodyLineRange> &range,
                               qsizetype lineCount)
{
    if (!range)
        return {0, lineCount};
    const qsizetype first = std::clamp<qsizetype>(range->first, 0, lineCount);
    // The end is clamped from the held start: with 10 lines, {12, 15} becomes {10, 10} and {3, 2}
    // becomes {3, 3}.
    return {first, std::clamp<qsizetype>(range->end, first, lineCount)};
}

bool hasCapsules(const FanInlineReminderLinePlan &plan)
{
    return std::any_of(plan.parts.cbegin(), plan.parts.cend(),
                       [](const FanInlineReminderLinePlan::Part &part) {
                           return !std::holds_alternative<QString>(part);
                       });
}

QList<Segment> capsuleSegments(const QList<FanInlineReminderLinePlan> &plans,
                               CardBodyLineRange range)
{
    QList<Segment> segments;
    qsizetype runStart = range.first;
    for (qsizetype i = range.first; i < range.end; ++i) {
        if (i >= plans.size() || !hasCapsules(plans[i]))
            continue;
        // Skips the empty run before a capsule that opens the range or directly follows another.
        if (runStart < i)
            segments.append(TextLines{{runStart, i}});
        segments.append(CapsuleLine{plans[i]});
        runStart = i + 1;
    }
    if (runStart < range.end)
        segments.append(TextLines{{runStart, range.end}});
    return segments;
}

} // namespace InlineCapsuleSegments
