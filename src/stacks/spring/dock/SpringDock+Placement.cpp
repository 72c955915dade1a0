#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/SpringColumnSlots.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "model/values/ScreenLayout.h"
#include "platform/input/HapticFeedback.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"

#include <cmath>
#include <utility>

// The placement drag: a bubble dragged near the Spring opens a gap in the column where it
// would land, ticks as that place changes and snaps onto the free end slot; cancelling puts
// the column back as it stood when the drag began.

namespace {

// Near the free end slot the dragged bubble jumps onto it within this reach.
constexpr double endSnapReach = 0.42 * BubbleGeometry::footprint;

// The drag's column members that still have a bubble on screen, in order.
QList<SpringMemberRef> visibleColumn(const SpringDock &stacks,
                                     const SpringBubblePlacementDrag &drag)
{
    QList<SpringMemberRef> visible;
    for (const SpringMemberRef &neighbour : drag.column) {
        if (stacks.springMemberBubblePanel(neighbour))
            visible.append(neighbour);
    }
    return visible;
}

} // namespace

bool SpringDock::isPlacingSpringBubble(const SpringMemberRef &member) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->bubblePlacementDrag && spring->bubblePlacementDrag->ref == member;
}

void SpringDock::cancelSpringBubblePlacement()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->bubblePlacementDrag)
        return;
    const SpringBubblePlacementDrag drag =
        *std::exchange(spring->bubblePlacementDrag, std::nullopt);
    restoreSpringPlacementHomes(drag);
}

bool SpringDock::updateSpringBubblePlacement(const SpringMemberRef &member, Point origin)
{
    if (!room.registry.springStateIfMade() || !room.registry.springStateIfMade()->exists() ||
        room.registry.springStateIfMade()->isCollapsed) {
        cancelSpringBubblePlacement();
        return false;
    }
    SpringController &spring = *room.registry.springStateIfMade();
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    if (!live) {
        cancelSpringBubblePlacement();
        return false;
    }
    const bool isMember = spring.members().contains(*live);
    if (!isMember && spring.members().size() >= springMemberLimit) {
        cancelSpringBubblePlacement();
        return false;
    }
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);

    bool beganNow = false;
    if (!spring.bubblePlacementDrag) {
        const QList<SpringMemberRef> full = springColumnOrder(layout);
        QList<SpringMemberRef> column = full;
        column.removeAll(*live);
        // A docked bubble of a plain column inside the catch zone is the live reorder's.
        if (isMember && !spring.pinnedMembers.contains(*live) &&
            !SpringColumnSlots::usesArrangedHomes(layout, spring.membersArranged) &&
            isInSpringCatchZone(origin))
            return false;
        // A bubble not standing in the column begins only once it reaches an insertion slot.
        if (!full.contains(*live) && !springInsertionIndex(int(column.size()), layout, origin))
            return false;
        if (isMember)
            spring.reorderSnapshot.reset();
        QList<std::pair<SpringMemberRef, Point>> homes;
        for (const SpringMemberRef &neighbour : std::as_const(column)) {
            if (const std::optional<Point> home = springMemberRestingOrigin(neighbour))
                homes.append({neighbour, *home});
        }
        spring.bubblePlacementDrag = SpringBubblePlacementDrag{*live, isMember, column, homes, {}};
        beganNow = true;
    }

    SpringBubblePlacementDrag &drag = *spring.bubblePlacementDrag;
    if (!(drag.ref == member)) {
        cancelSpringBubblePlacement();
        return false;
    }
    const QList<SpringMemberRef> visible = visibleColumn(*this, drag);
    const std::optional<int> index = springInsertionIndex(int(visible.size()), layout, origin);
    if (!index) {
        // Away from every slot: the column closes, the drag keeps its homes.
        if (beganNow || drag.insertionIndex) {
            drag.insertionIndex.reset();
            layoutSpringColumn(visible, 0, true, layout);
        }
        return false;
    }
    if (drag.insertionIndex == *index)
        return true;
    drag.insertionIndex = *index;
    layoutSpringColumn(visible, *index, false, layout);
    room.registry.stackBubbles().clearBubbleDragHighlight();
    // The gap the drag opens with needs no tick; each later change of place does.
    if (!beganNow)
        HapticFeedback::shared().performAlignment();
    return true;
}

std::optional<Point> SpringDock::springPlacementEndSnap(const SpringMemberRef &member,
                                                        Point origin) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !isPlacingSpringBubble(member))
        return std::nullopt;
    const SpringBubblePlacementDrag &drag = *spring->bubblePlacementDrag;
    if (!drag.insertionIndex)
        return std::nullopt;
    if (*drag.insertionIndex != visibleColumn(*this, drag).size())
        return std::nullopt;
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const Point slot = layout.slotOrigin(
        SpringColumnSlots::memberSlot(int(*drag.insertionIndex), spring->includesFan));
    if (std::hypot(origin.x - slot.x, origin.y - slot.y) < endSnapReach)
        return slot;
    return std::nullopt;
}

void SpringDock::restoreSpringPlacementHomes(const SpringBubblePlacementDrag &drag)
{
    for (const auto &[member, origin] : drag.homes)
        setSpringMemberOrigin(member, origin);
    const SpringController *spring = room.registry.springStateIfMade();
    if (spring && spring->exists() && !spring->isCollapsed)
        relayoutSpring();
}
