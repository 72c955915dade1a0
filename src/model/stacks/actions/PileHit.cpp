/*
 * Tests a dropped frame against a pile by its centre first, then by shared area.
 */
#include "model/stacks/actions/PileHit.h"

#include "model/stacks/StackDropMath.h"

namespace PileHit {

bool frameHitsPile(const Rect &pile, const Rect &frame)
{
    return pile.contains({frame.midX(), frame.midY()}) ||
           StackDropMath::overlapRatio(frame, pile) >= minimumOverlap;
}

} // namespace PileHit
