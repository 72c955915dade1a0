#pragma once

#include <QtCore/QList>

// The anchor bubble's caret: a chevron in a 26-point square from (5.6, 13 + v) through
// (13, 13 - v) to (20.4, 13 + v), y upward. v is -3.3 pointing up, +3.3 pointing down, and
// flattens through 0 while it turns.
namespace FanCaretShape {

inline constexpr double side = 26;
inline constexpr double amplitude = 3.3;
inline constexpr double lineWidth = 2.9;
inline constexpr double endX = 5.6;
inline constexpr double middleX = 13;

inline constexpr double value(bool pointsUp)
{
    return pointsUp ? -amplitude : amplitude;
}

// One value per step of a turn, eased with smoothstep: the first already past the start, the
// last exactly the end.
QList<double> turnValues(bool fromUp, bool toUp, int steps);

} // namespace FanCaretShape
