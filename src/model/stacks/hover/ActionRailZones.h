#pragma once

#include "model/values/Geometry.h"
#include "model/values/ScreenLayout.h"

#include <QtCore/QList>

// Where the pointer stands against a shown action rail, from the frame it is drawn at (y-up
// screen space). Pressed against the outer edge of the rail's screen, with no display beyond
// it, the pointer is at the screen edge: outside the rail's hover zone however close. The zone
// reaches 7 points further away from the pile and 8 up and down, and 14 more all round.
namespace ActionRailZones {

constexpr double edgeTolerance = 1.5;
constexpr double probeBeyondEdge = 0.5;
constexpr double outwardReach = 7;
constexpr double verticalReach = 8;
constexpr double zoneMargin = 14;

// `screens` are all the displays, the rail's own among them.
bool isAtOuterScreenEdge(const Rect &railFrame, bool onLeft, const Rect &railScreenFrame,
                         const QList<ScreenInfo> &screens, Point pointer);
Rect hoverZone(const Rect &railFrame, bool onLeft);

} // namespace ActionRailZones
