/*
 * Finds the front of a pile and lays the pile out anew from an anchor, leaving the step and the
 * final placement to PileLayoutMath.
 */
#include "model/arrange/MemberRemovalReflowMath.h"

#include "model/stacks/PileLayoutMath.h"

namespace MemberRemovalReflowMath {

std::optional<Rect> lowestFrame(const QList<Rect> &frames)
{
    std::optional<Rect> lowest;
    for (const Rect &frame : frames) {
        if (!lowest || frame.minY() < lowest->minY())
            lowest = frame;
    }
    return lowest;
}

// The top edge is kept, not the bottom: with the anchor's top at 500 and a size 200 high, the
// front is handed to placePile at y 300, however tall the anchor was.
QList<Rect> reflowedPile(int count, const Size &size, const Rect &anchor,
                         const Rect &visibleFrame, std::optional<double> titleBandHeight)
{
    if (count <= 0)
        return {};
    const double step = PileLayoutMath::pileTitleBandStep(count, visibleFrame.height(),
                                                          size.height, titleBandHeight);
    // The front member keeps the anchor's top-left corner and takes the pile's size.
    const Rect front(anchor.minX(), anchor.maxY() - size.height, size.width, size.height);
    return PileLayoutMath::placePile(count, step, front, visibleFrame);
}

} // namespace MemberRemovalReflowMath
