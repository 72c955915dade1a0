#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

// Where the pile of a closed stack goes when it opens with another membership than it was
// saved with: a fresh pile on the visible frame, and that pile compressed when the stack was
// saved compressed. Members front first; screen points, y upwards. The stepping and margins
// are PileLayoutMath's. Pure.
namespace OpeningPileLayout {

struct Pile
{
    // The one size of every member, before snapping.
    Size memberSize;
    // Snapped to whole points.
    QHash<QUuid, Rect> frames;
};

// Members of the base size within the visible frame and no taller than the pile allows, at
// least 220 by 52, stepped up from the anchor's bottom by the title-band step and kept inside
// the visible frame.
Pile freshPile(const QList<QUuid> &members, const Rect &anchor, Size base, const Rect &visibleFrame,
               double band);
// Members of `size` 8 points apart, the last one's top at the anchor's top.
QHash<QUuid, Rect> compressedPile(const QList<QUuid> &members, const Rect &anchor, Size size);

} // namespace OpeningPileLayout
