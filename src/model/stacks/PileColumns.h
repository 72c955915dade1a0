#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

// The columns of a pile and the catcher strips over the title bands its members show above the
// member in front of them. Frames are in screen space, y growing upward.
namespace PileColumns {

using Column = QList<std::pair<QUuid, Rect>>;

// Two left edges closer than this stand in one column.
inline constexpr double columnTolerance = 0.5;
// A band this high or lower is too thin to catch a press: it gets no strip.
inline constexpr double thinnestBand = 2;
// A compressed column's handle strip reaches this far above the deepest member's top.
inline constexpr double compressedHandleOverhang = 7;

// The member whose band grows by the hover lift, and by how much.
struct HoverLift
{
    std::optional<QUuid> memberID;
    double amount = 0;
};

// Members grouped by the left edge of their frames: a member joins the first column whose first
// member's edge is closer than `tolerance`, else starts one. Columns come in the order they were
// started, members in list order; members without a finite frame belong to none.
QList<QList<QUuid>> groupByLeftEdge(const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames,
                                    double tolerance);

// The first member of each column: its title is covered by no other member.
QSet<QUuid> columnHeads(const QList<Column> &columns);

// The handle strip over `lastTucked`'s band; none when it heads its column or its band is too
// thin. With `spansColumn` (a compressed column, or one just expanded whose handle still holds
// the presses) it covers every band of the column plus the overhang instead.
std::optional<Rect> handleStripFrame(const QList<Column> &columns, const QUuid &lastTucked,
                                     bool spansColumn, const HoverLift &lift);

// The strips over the bands of every other buried member, by member.
QHash<QUuid, Rect> memberStripFrames(const QList<Column> &columns,
                                     const std::optional<QUuid> &lastTucked, const HoverLift &lift);

} // namespace PileColumns
