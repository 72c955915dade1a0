#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// One drag of a whole stack: where it started, the members' frames then and now, and the
// members carried in a column from the highest top down. The drag code moves it along.
struct StackDragSession
{
    Point dragStartMouse;
    std::optional<Rect> barStartFrame;
    QHash<QUuid, Rect> originalFrames;
    QHash<QUuid, Rect> actualFrames;
    Point currentMouse;
    QList<QUuid> columnSortedIDs;
    QList<Rect> carriedFrames;
    std::optional<Rect> restingUnit;
    QList<Rect> columnFrames;

    // How far the pointer has come since the press.
    Point travel() const
    {
        return {currentMouse.x - dragStartMouse.x, currentMouse.y - dragStartMouse.y};
    }

    // The session at the press: members without a frame are not carried; equal tops keep the
    // members' order.
    static StackDragSession begin(Point mouse, std::optional<Rect> barFrame,
                                  const QList<QUuid> &orderedNoteIDs,
                                  const QHash<QUuid, Rect> &frames);
};
