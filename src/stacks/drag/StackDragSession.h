#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// One drag of a whole stack, from the press that moved far enough to its settle: where the
// pointer started and is now, the members' frames at the start and on screen, and the carried
// column (the members that are not peeked out, highest first) with its union.
struct StackDragSession
{
    Point dragStartMouse;
    // The bar's frame while it stays for the drag; none when it fades or there is no bar.
    std::optional<Rect> barStartFrame;
    QHash<QUuid, Rect> originalFrames;
    QHash<QUuid, Rect> actualFrames;
    Point currentMouse;
    QList<QUuid> columnSortedIDs;
    QList<Rect> carriedFrames;
    std::optional<Rect> restingUnit;
    QList<Rect> columnFrames;
};
