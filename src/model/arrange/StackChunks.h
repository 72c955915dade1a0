#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// Cutting a screen's notes into stacks and the geometry of each new pile: the width of the
// columns the stacks stand in, and the frames the members fly to. Screen points, y upward.
namespace StackChunks {

// Consecutive groups of at most `capacity`, in list order. A lone last member takes the last
// member of the group before it, when that group can spare one; otherwise, and for fewer than
// two members, there are no groups, so no stack is ever left with one note.
QList<QList<QUuid>> stackChunks(const QList<QUuid> &members, int capacity);

// The widest a column may be on this visible frame: 0.35 of its width, between 220 and 360.
double columnWidthBound(const Rect &visible);
// A column as wide as its front window, kept between 220 and the bound.
double columnWidth(double bound, double frontWidth);

struct PileMember
{
    QUuid id;
    // The window's present size.
    Size size;
};

// The frames of a new pile of `members` (front first) on `visible`, snapped to whole points.
// Each size is brought between 220 x 130 and the largest a member may be there; `titleBand`
// is the front window's (none: the default band); a `columnX` moves the pile's left edge there,
// kept 28 points inside the screen.
QHash<QUuid, Rect> newPileFrames(const QList<PileMember> &members, const Rect &visible,
                                 std::optional<double> titleBand, std::optional<double> columnX);

} // namespace StackChunks
