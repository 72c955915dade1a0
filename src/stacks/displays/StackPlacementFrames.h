#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class NoteStack;

// A stack's frames as a move of the whole stack sees them: the pile's column frames, the peek
// frames, the peeked-out members that travel with the pile (those not dragged away, in peek
// order) and the anchor, the column frame of the first member that has one.
struct StackPlacementFrames
{
    StackPlacementFrames(const NoteStack &stack, QHash<QUuid, Rect> columnFrames);

    QHash<QUuid, Rect> columns;
    QHash<QUuid, Rect> peeks;
    QList<QUuid> travellingPeekIDs;
    // Dragged-away peeked members that have a peek frame: in peek order, any others by id.
    QList<QUuid> draggedAwayPeekIDs;
    std::optional<Rect> anchor;

    // The column frames, front first, then the travelling peek frames.
    QList<Rect> pileGroup() const;
    // Moves the columns and the travelling peeks.
    void movePile(Point offset);

private:
    QList<QUuid> m_memberOrder;
};
