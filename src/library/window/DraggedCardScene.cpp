/*
 * Turns the drag controller's state and the items into plain values to draw, and keeps no state
 * itself. draggedCardScene finds the primary card, its slot and the cards behind it, or gives
 * nothing when the card or slot cannot be found. draggedCardLift chooses a scale, opacity and
 * shadow for the drag's state, and interpolated mixes two such sets for a tween.
 */
#include "library/window/DraggedCardScene.h"

#include "library/cards/LibraryCardDragController.h"

#include <algorithm>

namespace {

constexpr qsizetype draggedSceneMostTrailing = 2;
constexpr double draggedSceneDepthShrink = 0.04;
constexpr double draggedSceneRotations[draggedSceneMostTrailing] = {2.4, -2.2};
constexpr Size draggedSceneDepthStep{8, 10};

// The pointer leads into the caller's list and holds only while that list is unchanged.
const LibraryItem *draggedSceneItem(const QList<LibraryItem> &items, const QUuid &id)
{
    const auto it = std::ranges::find(items, id, &LibraryItem::id);
    return it == items.cend() ? nullptr : &*it;
}

double draggedSceneMix(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

} // namespace

std::optional<DraggedCardScene> draggedCardScene(const LibraryCardDragController &controller,
                                                 const QList<LibraryItem> &items)
{
    // A note being dragged comes before one being dropped; the latter keeps the scene alive after
    // the drag ends.
    const std::optional<QUuid> primary =
        controller.draggedNoteId() ? controller.draggedNoteId() : controller.droppingNoteId();
    if (!primary)
        return std::nullopt;
    const LibraryItem *item = draggedSceneItem(items, *primary);
    if (!item)
        return std::nullopt;
    // The frozen slot comes first, and the card's current frame serves only when there is none.
    std::optional<Rect> slot = controller.frozenDragSlot();
    if (!slot) {
        const auto frame = controller.cardFrames().constFind(*primary);
        if (frame == controller.cardFrames().cend())
            return std::nullopt;
        slot = *frame;
    }

    DraggedCardScene scene{*item, *slot, controller.droppingNoteId() == primary, {*primary}, {}, 0};
    const QList<QUuid> &payload = controller.draggedPayloadIds();
    // Four carried notes including the primary give a stack of four, primary first, and a badge of
    // 4. A single note gets no badge.
    if (payload.size() > 1 && payload.contains(*primary)) {
        for (const QUuid &id : payload) {
            if (id != *primary)
                scene.stacked.append(id);
        }
        scene.badgeCount = scene.stacked.size();
    }
    // The primary is not a trailing card, hence the 1 taken off: a stack of four gives 2, a stack
    // of one gives 0.
    const qsizetype trailing = std::min(scene.stacked.size() - 1, draggedSceneMostTrailing);
    for (qsizetype k = 0; k < trailing; ++k) {
        const LibraryItem *carried = draggedSceneItem(items, scene.stacked[k + 1]);
        // A missing item leaves its place empty, and the next card keeps its own depth.
        if (!carried)
            continue;
        // The second card (k = 1) has step 2: scale 0.92, turned -2.2 degrees, moved by 16 and 20.
        const double step = double(k + 1);
        scene.trailing.append(
            {*carried,
             int(k),
             1 - draggedSceneDepthShrink * step,
             draggedSceneRotations[k],
             {draggedSceneDepthStep.width * step, draggedSceneDepthStep.height * step}});
    }
    return scene;
}

DraggedCardLift draggedCardLift(bool overSidebar, bool dropping)
{
    DraggedCardLift lift;
    // The sidebar outranks a drop: over it the scale is 0.9 in either case.
    lift.scale = overSidebar ? 0.9 : dropping ? 1.0 : 1.04;
    lift.opacity = overSidebar ? 0.5 : 1;
    if (!dropping) {
        lift.shadowOpacity = overSidebar ? 0.2 : 0.4;
        lift.shadowRadius = 26;
        lift.shadowOffsetY = 16;
    }
    return lift;
}

// Progress is not clamped. Halfway from scale 1.04 to 0.9 gives 0.97.
DraggedCardLift interpolated(const DraggedCardLift &from, const DraggedCardLift &to,
                             double progress)
{
    return {draggedSceneMix(from.scale, to.scale, progress),
            draggedSceneMix(from.opacity, to.opacity, progress),
            draggedSceneMix(from.shadowOpacity, to.shadowOpacity, progress),
            draggedSceneMix(from.shadowRadius, to.shadowRadius, progress),
            draggedSceneMix(from.shadowOffsetY, to.shadowOffsetY, progress)};
}
