/*
 * Computes the rectangle a marquee spans and the selection that follows from it, without keeping
 * state between moves.
 */
#include "library/cards/MarqueeSelection.h"

#include <algorithm>
#include <cmath>

namespace MarqueeSelection {

Rect spanning(Point origin, Point pointer)
{
    // The drag may go in any direction: from (50, 80) to (20, 100) gives the corner (20, 80),
    // width 30 and height 20.
    return Rect(std::min(pointer.x, origin.x), std::min(pointer.y, origin.y),
                std::abs(pointer.x - origin.x), std::abs(pointer.y - origin.y));
}

QSet<QUuid> select(const QSet<QUuid> &baseline, const QHash<QUuid, Rect> &cardFrames,
                   const Rect &marquee)
{
    // Each call starts from the baseline, so a card the marquee has left drops out again unless
    // the baseline holds it.
    QSet<QUuid> selection = baseline;
    for (auto it = cardFrames.cbegin(); it != cardFrames.cend(); ++it) {
        if (it.value().intersects(marquee))
            selection.insert(it.key());
    }
    return selection;
}

} // namespace MarqueeSelection
