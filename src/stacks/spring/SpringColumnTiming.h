#pragma once

#include <QtCore/QtGlobal>

// How long the Spring's column takes to fan out of its anchor or to fold back in: each window
// leaves 0.04 s after the one before, moves for its own time, and one more frame lets the last
// land. No windows take no time.
inline constexpr double springFanOutSeconds = 0.3;
inline constexpr double springFoldMoveSeconds = 0.22;

inline double springColumnMotionSeconds(qsizetype windows, double eachSeconds)
{
    return windows > 0 ? double(windows - 1) * 0.04 + eachSeconds + 0.03 : 0;
}
