/*
 * Tells a stepped pile from loose frames in one pass: each frame's left edge and size are compared
 * with the first frame's, each top with its predecessor's.
 */
#include "model/stacks/RestoredPileGeometry.h"

#include <cmath>

namespace RestoredPileGeometry {

bool isRegularPile(const QList<Rect> &frames, double tolerance, double step)
{
    if (frames.size() < 2)
        return false;
    const Rect &first = frames.first();
    std::optional<double> firstRise;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Rect &frame = frames.at(i);
        if (std::abs(frame.minX() - first.minX()) > tolerance ||
            std::abs(frame.width() - first.width()) > tolerance ||
            std::abs(frame.height() - first.height()) > tolerance)
            return false;
        if (i == 0)
            continue;
        const double rise = frame.maxY() - frames.at(i - 1).maxY();
        // Negated so that a NaN rise fails too; at the default step of 17 a rise of 16.5 still
        // passes.
        if (!(rise >= step - 0.5))
            return false;
        // Held to the first rise, not the previous one, so small drifts cannot add up along the
        // pile.
        if (!firstRise)
            firstRise = rise;
        else if (std::abs(rise - *firstRise) > tolerance)
            return false;
    }
    return true;
}

} // namespace RestoredPileGeometry
