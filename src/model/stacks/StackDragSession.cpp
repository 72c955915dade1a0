/*
 * Builds the starting state of a stack drag by picking the members that have a frame and recording
 * them from the highest top down.
 */
#include "model/stacks/StackDragSession.h"

#include <algorithm>

StackDragSession StackDragSession::begin(Point mouse, std::optional<Rect> barFrame,
                                         const QList<QUuid> &orderedNoteIDs,
                                         const QHash<QUuid, Rect> &frames)
{
    StackDragSession session;
    session.dragStartMouse = mouse;
    session.currentMouse = mouse;
    session.barStartFrame = barFrame;
    session.originalFrames = frames;
    session.actualFrames = frames;
    for (const QUuid &id : orderedNoteIDs) {
        // An id listed twice is carried once.
        if (frames.contains(id) && !session.columnSortedIDs.contains(id))
            session.columnSortedIDs.append(id);
    }
    std::ranges::stable_sort(session.columnSortedIDs, [&](const QUuid &a, const QUuid &b) {
        return frames.value(a).maxY() > frames.value(b).maxY();
    });
    for (const QUuid &id : std::as_const(session.columnSortedIDs)) {
        const Rect frame = frames.value(id);
        // Appended in sorted order, so entry i here belongs to entry i of columnSortedIDs;
        // reordering one list alone would give members each other's frames. With nothing carried,
        // restingUnit stays unset.
        session.carriedFrames.append(frame);
        session.restingUnit = session.restingUnit ? session.restingUnit->united(frame) : frame;
    }
    session.columnFrames = session.carriedFrames;
    return session;
}
