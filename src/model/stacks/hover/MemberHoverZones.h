#pragma once

#include "model/stacks/PileColumns.h"
#include "model/values/Geometry.h"

#include <QtCore/QUuid>
#include <optional>

// Where the pointer lifts a buried member of a pile, and where it keeps a lifted one. A buried
// member shows the strip of its title above the member in front of it; the lifted member keeps
// its lift a little higher, on its raised title. Frames are resting frames in screen space,
// y growing upward.
namespace MemberHoverZones {

// The pointer this close around a pile is near it.
inline constexpr double pileNeighbourhood = 12;
// The keep zone reaches at most this far above the resting strip.
inline constexpr double raisedTitleAllowance = 6;

// The part of `member` above the top of `inFront`, as wide as `member`; empty when none shows.
Rect titleStrip(const Rect &member, const Rect &inFront);

// The lifted member's title strip grown upward by its lift, up to `raisedTitleAllowance`; none
// when the member is in no column or heads its column (nothing lies in front of it).
std::optional<Rect> keepZone(const QList<PileColumns::Column> &columns, const QUuid &lifted,
                             double liftAmount);

// The buried member whose title strip holds the point, searching each column front to back; the
// first member of a column never is one.
std::optional<QUuid> stripMemberAt(const QList<PileColumns::Column> &columns, Point point);

} // namespace MemberHoverZones
