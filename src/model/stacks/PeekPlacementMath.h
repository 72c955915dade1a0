#pragma once

#include "model/values/ScreenLayout.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <utility>

// The orders a peek-out placement feeds its computation in, so that one situation always
// places the same way.
namespace PeekPlacementMath {

// Screens sit within this of each other's left edge when one stands above the other.
constexpr double displayColumnTolerance = 0.5;

// The screens other than the home one (equal to it or of the same name), left to right, one
// above another bottom first; screens that compare equal keep their order.
QList<ScreenInfo> otherDisplaysInOrder(const QList<ScreenInfo> &screens, const ScreenInfo &home);

// The notes front to back by their windows' native ids in `frontFirst`; windows not listed
// come after, and ties go by note id.
QList<QUuid> frontToBack(const QList<std::pair<QUuid, quint64>> &windows,
                         const QList<quint64> &frontFirst);

} // namespace PeekPlacementMath
