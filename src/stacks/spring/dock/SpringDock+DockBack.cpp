#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/BubbleGeometry.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringColumnSlots.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <cmath>

// Releasing a dragged bubble at the Spring: docked back in the column at the place the drag
// showed, or pinned to the desktop where it was let go; a pinned bubble shown again.

namespace {

// The fan bubble the user put half a pitch or more from slot 0 keeps the column arranged.
constexpr double arrangedFanReach = BubbleGeometry::slotStep / 2;

} // namespace

bool SpringDock::completeSpringBubblePlacement(const std::optional<SpringMemberRef> &member)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!member || !spring || !spring->bubblePlacementDrag ||
        !(spring->bubblePlacementDrag->ref == *member) ||
        !spring->bubblePlacementDrag->insertionIndex)
        return false;
    return finishSpringBubblePlacement(*member, false);
}

// False hands the release back to the caller's own drop handling.
bool SpringDock::finishSpringBubblePlacement(const SpringMemberRef &member, bool droppedOnSpring)
{
    // Without a Spring record there is nothing to drop into: asking makes none.
    if (!room.registry.springStateIfMade())
        return false;
    const SpringMemberRef ref = liveSpringRef(member).value_or(member);
    SpringController &spring = *room.registry.springStateIfMade();
    if (spring.bubblePlacementDrag && spring.bubblePlacementDrag->ref == ref) {
        const SpringBubblePlacementDrag drag = *std::exchange(spring.bubblePlacementDrag, {});
        if (!drag.insertionIndex && !droppedOnSpring) {
            // A member's column already closed around it when it left.
            if (drag.beganAsMember)
                room.registry.scheduleStackPersistence();
            else
                restoreSpringPlacementHomes(drag);
            return false;
        }
        return dockSpringBubbleBack(ref, drag.insertionIndex.value_or(0), drag);
    }
    if (!droppedOnSpring)
        return false;
    if (!isSpringMember(ref))
        return dockBubbleInSpring(ref, 0, false, SpringDockPlacement::relayout);
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    if (SpringColumnSlots::usesArrangedHomes(layout, spring.membersArranged) ||
        spring.pinnedMembers.contains(ref)) {
        QList<SpringMemberRef> column = springColumnOrder(layout);
        column.removeAll(ref);
        const SpringBubblePlacementDrag drag{ref, true, column, {}, 0};
        return dockSpringBubbleBack(ref, 0, drag);
    }
    relayoutSpring();
    return true;
}

bool SpringDock::dockSpringBubbleBack(const SpringMemberRef &member, qsizetype index,
                                      const SpringBubblePlacementDrag &drag)
{
    if (!room.registry.springStateIfMade())
        return false;
    SpringController &spring = *room.registry.springStateIfMade();
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const bool arranged = SpringColumnSlots::usesArrangedHomes(layout, spring.membersArranged);
    if (!drag.beganAsMember) {
        if (!arranged) {
            spring.resetArrangement();
            if (dockBubbleInSpring(member, index, false, SpringDockPlacement::relayout))
                return true;
            restoreSpringPlacementHomes(drag);
            return false;
        }
        // An arranged column takes the newcomer at its end first, then puts it in its place.
        if (!dockBubbleInSpring(member, 0, true, SpringDockPlacement::relayout)) {
            restoreSpringPlacementHomes(drag);
            return false;
        }
    }
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    if (!live)
        return false;
    const SpringMemberRef ref = *live;
    if (spring.pinnedMembers.contains(ref)) {
        spring.pinnedMembers.removeAll(ref);
        qCInfo(lcWindows).noquote() << QStringLiteral("Spring bubble docked back (%1 pinned)")
                                           .arg(spring.pinnedMembers.size());
    }
    StackBubblePanel *panel = springMemberBubblePanel(ref);
    if (panel)
        room.bubbles.displacedBubbleHomes.remove(panel);

    QList<SpringMemberRef> column;
    for (const SpringMemberRef &entry : drag.column) {
        if (!(entry == ref) && !column.contains(entry) && spring.members().contains(entry) &&
            springMemberBubblePanel(entry))
            column.append(entry);
    }
    column.insert(std::clamp<qsizetype>(index, 0, column.size()), ref);
    QList<SpringMemberRef> order = column;
    for (const SpringMemberRef &other : spring.members()) {
        if (!order.contains(other))
            order.append(other);
    }
    spring.setMembers(order);
    spring.reorderSnapshot.reset();

    for (int position = 0; position < column.size(); ++position)
        setSpringMemberOrigin(column.at(position), layout.slotOrigin(SpringColumnSlots::memberSlot(
                                                       position, spring.includesFan)));

    // A bubble the user still keeps loose beside the column, or a fan bubble moved well away
    // from its slot, means the arrangement still holds.
    const bool fanKeepsArrangement =
        spring.includesFan && arranged && spring.fanArrangedOrigin &&
        std::hypot(spring.fanArrangedOrigin->x - layout.slotOrigin(0).x,
                   spring.fanArrangedOrigin->y - layout.slotOrigin(0).y) >= arrangedFanReach;
    const bool looseBubbleOutside = std::ranges::any_of(spring.members(), [&](const auto &m) {
        return !column.contains(m) && !spring.pinnedMembers.contains(m) &&
               springMemberBubblePanel(m);
    });
    if (!fanKeepsArrangement && !looseBubbleOutside)
        spring.resetArrangement();

    if (spring.isCollapsed) {
        if (spring.exists() && panel) {
            panel->setAlpha(1);
            panel->setOrigin(spring.panel->origin());
            panel->orderOut();
        }
        applyDockedLook();
    } else {
        relayoutSpring();
    }
    refreshSpringChrome();
    room.registry.scheduleStackPersistence();
    return true;
}

void SpringDock::pinSpringBubbleToDesktop(const SpringMemberRef &member)
{
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    SpringController *spring = room.registry.springStateIfMade();
    if (!live || !spring || !spring->members().contains(*live) ||
        spring->pinnedMembers.contains(*live))
        return;
    spring->pinnedMembers.append(*live);
    qCInfo(lcWindows).noquote() << QStringLiteral("Spring bubble pinned to the desktop (%1 pinned)")
                                       .arg(spring->pinnedMembers.size());
    // Dragged out on purpose, the bubble shows even where the user had hidden it.
    if (live->isStack()) {
        if (const NoteStack *stack = springMemberStack(*live); stack && stack->isCollapsed)
            room.windows.userHiddenStacks().remove(stack->id);
    } else {
        room.windows.userHiddenNotes().remove(live->id());
    }
    applyDockedLook();
}

// A pinned member's bubble shows at its own place, unless the user hid it or the Spring is
// hidden for a time.
void SpringDock::showPinnedSpringMember(const SpringMemberRef &member)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->pinnedMembers.contains(member) ||
        room.registry.springReveal().isSpringSnoozed())
        return;
    StackBubblePanel *panel = springMemberBubblePanel(member);
    if (!panel)
        return;
    if (member.isStack()) {
        const NoteStack *stack = springMemberStack(member);
        if (stack && stack->isCollapsed && room.windows.userHiddenStacks().contains(stack->id))
            return;
    } else if (room.windows.userHiddenNotes().contains(member.id())) {
        return;
    }
    if (!room.bubbles.displacedBubbleHomes.contains(panel)) {
        const std::optional<Point> origin = springMemberRestingOrigin(member);
        if (origin &&
            screenContainingBubble(room.registry.stackBubbles().bubbleScreenLayout(), *origin))
            panel->setOrigin(*origin);
    }
    panel->setAlpha(1);
    panel->orderFront();
}
