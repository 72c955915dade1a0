/*
 * Places the members of an opening pile, front first, either as a fresh pile sized and stepped to
 * fit the visible frame or as a tight one hung from the anchor's top. In a fresh pile sizing comes
 * before stepping, because the step depends on the final front height.
 */
#include "model/stacks/OpeningPileLayout.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackDropMath.h"

#include <algorithm>

namespace OpeningPileLayout {

namespace {

constexpr double minimumWidth = 220;
constexpr double minimumHeight = 52;

} // namespace

Pile freshPile(const QList<QUuid> &members, const Rect &anchor, Size base, const Rect &visibleFrame,
               double band)
{
    const int count = int(members.size());
    const double height = PileLayoutMath::stackMemberHeight(count, visibleFrame, band);
    // The minimums are applied last and win over the visible frame: a width of 200 still gives
    // 220.
    const Size size{std::max(std::min(visibleFrame.width(), base.width), minimumWidth),
                    std::max(std::min(height, base.height), minimumHeight)};
    const double step =
        PileLayoutMath::pileTitleBandStep(count, visibleFrame.height(), size.height, band);
    // The front's bottom starts at the anchor's; the pile then keeps its margins.
    const QList<Rect> placed = PileLayoutMath::placePile(
        count, step, {anchor.minX(), anchor.minY(), size.width, size.height}, visibleFrame);
    QHash<QUuid, Rect> frames;
    for (qsizetype i = 0; i < members.size(); ++i)
        frames.insert(members.at(i), placed.at(i));
    return {size, StackDropMath::integralFrames(frames)};
}

QHash<QUuid, Rect> compressedPile(const QList<QUuid> &members, const Rect &anchor, Size size)
{
    QHash<QUuid, Rect> frames;
    const qsizetype last = members.size() - 1;
    // The front sits lowest: with three members its top is 16 points below the anchor's, the
    // second's 8 and the last's 0.
    for (qsizetype q = 0; q < members.size(); ++q)
        frames.insert(
            members.at(q),
            {anchor.minX(),
             anchor.maxY() - PileLayoutMath::compressedStep * double(last - q) - size.height,
             size.width, size.height});
    return frames;
}

} // namespace OpeningPileLayout
