/*
 * Computes the series of caret values that carries the chevron from one direction to the other.
 */
#include "model/fan/FanCaretShape.h"

namespace FanCaretShape {

QList<double> turnValues(bool fromUp, bool toUp, int steps)
{
    const double from = fromUp ? -1 : 1;
    const double to = toUp ? -1 : 1;
    QList<double> values;
    values.reserve(steps);
    // Counting from 1 leaves out the starting value: down to up in two steps gives 0, then -3.3.
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double eased = t * t * (3 - 2 * t);
        values.append((from + (to - from) * eased) * amplitude);
    }
    return values;
}

} // namespace FanCaretShape
