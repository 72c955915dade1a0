#pragma once

#include <QtCore/QPointF>

struct Size;

// A sealed locked note shows its title badges without a title view to hit-test: a press counts
// as one on them within the top `bandHeight` points of the window, across the badge row less
// 10 points, measured from the badges' side. Points in the window's own coordinates (top left).
namespace SealedTitlePress {

constexpr double bandHeight = 40;

bool hitsBadges(QPointF windowPoint, Size windowSize, double badgeRowWidth, bool badgesOnLeft);

} // namespace SealedTitlePress
