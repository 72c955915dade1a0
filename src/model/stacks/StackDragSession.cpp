#include "model/stacks/StackDragSession.h"

#include <algorithm>

namespace {

Rect unionOf(const Rect &a, const Rect &b)
{
    const double left = std::min(a.minX(), b.minX());
    const double bottom = std::min(a.minY(), b.minY());
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left,
            std::max(a.maxY(), b.maxY()) - bottom};
}

} // namespace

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
        if (frames.contains(id) && !session.columnSortedIDs.contains(id))
            session.columnSortedIDs.append(id);
    }
    std::ranges::stable_sort(session.columnSortedIDs, [&](const QUuid &a, const QUuid &b) {
        return frames.value(a).maxY() > frames.value(b).maxY();
    });
    for (const QUuid &id : std::as_const(session.columnSortedIDs)) {
        const Rect frame = frames.value(id);
        session.carriedFrames.append(frame);
        session.restingUnit = session.restingUnit ? unionOf(*session.restingUnit, frame) : frame;
    }
    session.columnFrames = session.carriedFrames;
    return session;
}
