#pragma once

#include "model/stacks/PileColumns.h"
#include "model/values/Geometry.h"

#include <QtCore/QUuid>
#include <optional>

// Where the pointer keeps a lifted member of a pile: the title band it shows above the member
// in front of it (BuriedTitleBands, which also finds the member to lift), a little higher, on
// its raised title. Frames are resting frames in screen space,
// y growing upward.
namespace MemberHoverZones {

// The pointer this close around a pile is near it.
inline constexpr double pileNeighbourhood = 12;
// The keep zone reaches at most this far above the resting strip.
inline constexpr double raisedTitleAllowance = 6;

// The lifted member's title strip grown upward by its lift, up to `raisedTitleAllowance`; none
// when the member is in no column or heads its column (nothing lies in front of it).
std::optional<Rect> keepZone(const QList<PileColumns::Column> &columns, const QUuid &lifted,
                             double liftAmount);

} // namespace MemberHoverZones
