/*
 * Judges member windows from the frames and id sets passed in, keeping nothing between calls. One
 * check tells whether frames already form an even pile, one collects the members away from rest,
 * and the last splits a stack by such a moved set to pick the group that counts as gone.
 */
#include "model/stacks/StackMemberGeometryChecks.h"

#include <cmath>

bool framesFormUniformPile(const QList<Rect> &frames, double tolerance, double minimumStep)
{
    if (frames.size() < 2)
        return false;
    const Rect &first = frames.constFirst();
    const auto within = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    for (const Rect &frame : frames) {
        if (!within(frame.minX(), first.minX()) || !within(frame.width(), first.width()) ||
            !within(frame.height(), first.height()))
            return false;
    }
    std::optional<double> firstStep;
    for (qsizetype i = 1; i < frames.size(); ++i) {
        const double step = frames.at(i).maxY() - frames.at(i - 1).maxY();
        // The half point lets a slightly short step through: with a minimum of 17, a step of 16.5
        // passes. The negated comparison also turns away a step that is NaN.
        if (!(step >= minimumStep - 0.5))
            return false;
        // Later steps are held against the first one, not their neighbour, so small differences
        // cannot add up: with tolerance 2, steps of 17, 19 and 21 fail at the third.
        if (!firstStep)
            firstStep = step;
        else if (!within(step, *firstStep))
            return false;
    }
    return true;
}

QSet<QUuid> membersMovedFromRest(const QHash<QUuid, Rect> &restingFrames,
                                 const QHash<QUuid, Rect> &currentFrames,
                                 const QSet<QUuid> &peekedOut, const std::optional<QUuid> &hovered,
                                 double lift, double tolerance)
{
    QSet<QUuid> moved;
    for (auto it = restingFrames.cbegin(); it != restingFrames.cend(); ++it) {
        const QUuid &id = it.key();
        if (peekedOut.contains(id))
            continue;
        const auto current = currentFrames.constFind(id);
        // A resting member without a current frame counts as moved, while one known only to
        // `currentFrames` is never looked at.
        if (current == currentFrames.cend()) {
            moved.insert(id);
            continue;
        }
        const Rect &rest = it.value();
        const double bottom = current->minY();
        bool hasMoved = std::abs(current->minX() - rest.minX()) > tolerance;
        // Resting at 100 with a lift of 12 and a tolerance of 1, the hovered member's bottom may
        // lie from 99 to 113. A negative lift counts as none.
        if (hovered && *hovered == id)
            hasMoved = hasMoved || bottom < rest.minY() - tolerance ||
                       bottom > rest.minY() + std::max(lift, 0.0) + tolerance;
        else
            hasMoved = hasMoved || std::abs(bottom - rest.minY()) > tolerance;
        if (hasMoved)
            moved.insert(id);
    }
    return moved;
}

QSet<QUuid> outlierMemberGroup(const QSet<QUuid> &members, const QSet<QUuid> &moved,
                               const QSet<QUuid> &hint)
{
    if (members.size() < 2)
        return {};
    // The sets are copied first because intersect and subtract change the set they are called on.
    // Moved ids that are not members drop out here.
    const QSet<QUuid> left = QSet<QUuid>(members).intersect(moved);
    const QSet<QUuid> stayed = QSet<QUuid>(members).subtract(moved);
    if (left.isEmpty() || stayed.isEmpty())
        return {};
    const QSet<QUuid> hintedLeft = QSet<QUuid>(left).intersect(hint);
    const QSet<QUuid> hintedStayed = QSet<QUuid>(stayed).intersect(hint);
    // Only the hinted members come back, not their whole side: with A and B moved and A hinted,
    // the result is A alone.
    if (!hintedLeft.isEmpty() && hintedStayed.isEmpty())
        return hintedLeft;
    if (hintedLeft.isEmpty() && !hintedStayed.isEmpty())
        return hintedStayed;
    // Hints on both sides or on neither leave it to size: of five members with four moved, the one
    // that stayed is the group.
    if (left.size() == stayed.size())
        return {};
    return left.size() < stayed.size() ? left : stayed;
}
