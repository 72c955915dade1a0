#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>

// What a marquee covers: the rectangle spanned by its starting corner and the pointer, and the
// selection it makes from the card frames it meets plus the part of the selection it keeps.
// Library-window coordinates, y down.
namespace MarqueeSelection {
Rect spanning(Point origin, Point pointer);
QSet<QUuid> select(const QSet<QUuid> &baseline, const QHash<QUuid, Rect> &cardFrames,
                   const Rect &marquee);
} // namespace MarqueeSelection
