/*
 * Rewrites the order of `members` while a docked bubble is dragged and keeps the windows in step.
 * Each `reorderDockedMember` turns the dragged origin into a slot and, when that differs from the
 * member's own, changes the order and moves the other bubbles. `snapDockedMemberHome` puts the
 * dragged bubble into its slot, and `finishSpringReorder` drops the snapshot, lays the column out
 * and schedules the save.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringColumnSlots.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"

#include <limits>

// Reordering a docked bubble by dragging it along the unfolded column: the others jump to
// their new slots while the dragged one follows the pointer, and on release it lands in its
// slot.

namespace {

bool isUnfolded(const SpringController *spring)
{
    return spring && spring->exists() && !spring->isCollapsed;
}

} // namespace

bool SpringDock::canReorderDockedMember(const std::optional<SpringMemberRef> &member) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!member || !isUnfolded(spring) || spring->membersArranged)
        return false;
    return isSpringMember(*member) && !spring->pinnedMembers.contains(*member);
}

// The result is an index among the docked members, not a layout slot, which the fan bubble can
// shift. A count of 0 still offers one slot, giving 0.
int SpringDock::nearestDockedSlotIndex(int count, const SpringDockLayout &layout, Point point) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    const bool includesFan = spring && spring->includesFan;
    QList<Point> slots;
    for (int position = 0; position < std::max(count, 1); ++position)
        slots.append(layout.slotOrigin(SpringColumnSlots::memberSlot(position, includesFan)));
    // Every slot is in reach: the nearest one wins, the lower one on a tie.
    return int(SpringColumnSlots::nearestSlotIndex(slots, point, std::numeric_limits<double>::max())
                   .value_or(0));
}

void SpringDock::reorderDockedMember(const SpringMemberRef &member, Point origin)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!isUnfolded(spring))
        return;
    // Pinned members hold no slot, so both indexes must refer to a list without them.
    QList<SpringMemberRef> docked;
    QList<SpringMemberRef> pinned;
    for (const SpringMemberRef &each : spring->members())
        (spring->pinnedMembers.contains(each) ? pinned : docked).append(each);
    const qsizetype from = docked.indexOf(member);
    if (from < 0)
        return;
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const int to = nearestDockedSlotIndex(int(docked.size()), layout, origin);
    if (to == from || to >= docked.size())
        return;
    // Taken only before the first change, so later moves in the same drag do not overwrite the
    // starting order.
    if (!spring->reorderSnapshot)
        spring->reorderSnapshot = spring->members();
    // The members between shift by one: A B C D with A dragged to index 2 becomes B C A D. Pinned
    // members end up behind the docked ones, in their own order.
    docked.move(from, to);
    spring->setMembers(docked + pinned);
    const StackBubblePanel *dragged = springMemberBubblePanel(member);
    // Asked for after `setMembers`, so the slots reflect the new order.
    for (const SpringColumnSlot &slot : springColumnSlots(layout)) {
        // The dragged bubble stays under the pointer.
        if (slot.window.data() != dragged)
            standInSlotAtOnce(slot);
    }
}

void SpringDock::snapDockedMemberHome(const std::optional<SpringMemberRef> &member)
{
    if (!member || !isUnfolded(room.registry.springStateIfMade()) || !isSpringMember(*member))
        return;
    const StackBubblePanel *panel = springMemberBubblePanel(*member);
    if (!panel)
        return;
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    // Matching by window leaves a member without a slot in the column, such as a pinned one, where
    // it is.
    for (const SpringColumnSlot &slot : springColumnSlots(layout)) {
        if (slot.window.data() == panel) {
            standInSlotAtOnce(slot);
            return;
        }
    }
}

void SpringDock::finishSpringReorder()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return;
    // Cleared before the fold check, so a Spring folded meanwhile carries no old order into the
    // next drag.
    spring->reorderSnapshot.reset();
    if (!isUnfolded(spring))
        return;
    relayoutSpring();
    room.registry.scheduleStackPersistence();
}
