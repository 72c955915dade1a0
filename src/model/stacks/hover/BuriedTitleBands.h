#pragma once

#include "model/stacks/PileColumns.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The title bands the buried members of a pile's columns show above the member in front of
// them. Frames are in screen space, y growing upward.
namespace BuriedTitleBands {

// How far the deepest band of a column reaches above its member's top when the pointer looks
// for a buried band, so the raised edge of the last member still counts.
inline constexpr double deepestBandReach = 7;

struct Band
{
    QUuid memberID;
    Rect frame;

    bool operator==(const Band &) const = default;
};

// The part of `member` above the top of `inFront`, as wide as `member`, `reach` higher; 0 high
// when nothing shows.
Rect bandAbove(const Rect &member, const Rect &inFront, double reach = 0);

// For each member after the first, in column order: the band from the top of the member in
// front of it up to its own top, as wide as the member, `deepestReach` higher for the last
// member; a band whose height comes out negative is 0 high.
QList<Band> ofColumn(const PileColumns::Column &column, double deepestReach);

// The member of the first band, column by column, that holds the point; none when no band does.
std::optional<QUuid> memberAt(const QList<PileColumns::Column> &columns, Point point,
                              double deepestReach);

} // namespace BuriedTitleBands
