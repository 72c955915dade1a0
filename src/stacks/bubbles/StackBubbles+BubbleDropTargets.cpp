/*
 * Finds which bubble lies under a point during a drag and keeps that one bubble highlighted. A
 * drag update looks for note and stack bubbles first, then for the Spring's anchor or the fan
 * bubble, and hands the result to switchBubbleDragHighlight, which stores it and moves the visible
 * mark. The stored target is shared state: the drop code reads it to decide what the release does,
 * so it has to be read before the highlight is cleared.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackLimits.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleDragHighlight.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubblesPeers.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <utility>

namespace {

// The hit area is the panel's whole square, not just the disc drawn in it.
bool panelShowsAt(const StackBubblePanel *panel, Point point)
{
    const double side = StackBubbleLook::viewSide;
    return panel && panel->isVisible() && Rect(panel->origin(), {side, side}).contains(point);
}

} // namespace

void StackBubbles::updateBubbleDragHighlight(const std::optional<QUuid> &draggedNoteID,
                                             NoteStack *draggedStack)
{
    std::optional<BubbleDropTarget> target;
    // A note id wins when both are given. An expanded stack, or no bubble at all, leaves the
    // target empty, and the switch below then removes an earlier highlight.
    if (draggedNoteID || (draggedStack && draggedStack->isCollapsed)) {
        const SpringMemberRef dragged = draggedNoteID ? SpringMemberRef::note(*draggedNoteID)
                                                      : SpringMemberRef::stack(*draggedStack);
        const int incoming = draggedNoteID ? 1 : int(draggedStack->orderedNoteIDs.size());
        const Point pointer = room.windows.pointerLocation();
        target = bubbleDropTarget(draggedNoteID, draggedStack, incoming, false, pointer);
        // Tried second, so a note or stack bubble lying over the anchor takes the drop.
        if (!target)
            target = springDropTarget(dragged, pointer);
        // Spring members are never dropped onto each other.
        const std::optional<SpringMemberRef> beneath =
            target ? target->springMember() : std::nullopt;
        // Both have to be members: an outside bubble may still be dropped on a docked one, and a
        // member on an outside bubble.
        if (beneath && room.registry.springDock().isSpringMember(dragged) &&
            room.registry.springDock().isSpringMember(*beneath))
            target.reset();
    }
    switchBubbleDragHighlight(target);
}

void StackBubbles::clearBubbleDragHighlight()
{
    switchBubbleDragHighlight(std::nullopt);
}

std::optional<BubbleDropTarget> StackBubbles::bubbleDragHighlight() const
{
    return m_dragHighlight->target;
}

// The one place in this file that changes the stored target, which keeps the mark and the target
// in step. An unchanged target returns at once, so pointer moves over the same bubble do no work.
void StackBubbles::switchBubbleDragHighlight(const std::optional<BubbleDropTarget> &target)
{
    if (target == m_dragHighlight->target)
        return;
    // The new target is stored before either mark changes, and the old one is unmarked first.
    const std::optional<BubbleDropTarget> old = std::exchange(m_dragHighlight->target, target);
    if (old)
        setDropHighlight(*old, false);
    if (target)
        setDropHighlight(*target, true);
}

// Note bubbles are searched before stacks and the first hit wins. No capacity check applies to a
// note bubble. incomingCount matters only when neither a note nor a stack is named.
std::optional<BubbleDropTarget>
StackBubbles::bubbleDropTarget(const std::optional<QUuid> &draggedNoteID,
                               const NoteStack *draggedStack, int incomingCount,
                               bool ignoreCapacity, Point point) const
{
    for (auto it = room.bubbles.noteBubblePanels.cbegin();
         it != room.bubbles.noteBubblePanels.cend(); ++it) {
        // With no dragged note the empty optional differs from each key, so no note bubble is
        // skipped.
        if (it.key() != draggedNoteID && panelShowsAt(*it, point))
            return BubbleDropTarget::note(it.key());
    }
    // Closed members a stack's saved entry still lists count towards its limit.
    const QList<QUuid> incoming =
        draggedStack    ? room.registry.stackDrops().stackCapacityMembers(*draggedStack)
        : draggedNoteID ? QList<QUuid>{*draggedNoteID}
                        : QList<QUuid>{};
    for (NoteStack *stack : room.stacks) {
        // A dragged stack is no target for itself, and an expanded one takes no bubble drops.
        if (stack == draggedStack || !stack->isCollapsed)
            continue;
        const QList<QUuid> members = room.registry.stackDrops().stackCapacityMembers(*stack);
        // Notes the stack already lists take no new room: with members A, B, C and incoming B, D,
        // only D counts, giving 1.
        const qsizetype newNotes =
            draggedStack || draggedNoteID
                ? std::ranges::count_if(
                      incoming, [&members](const QUuid &id) { return !members.contains(id); })
                : incomingCount;
        // Exactly reaching the limit is allowed, and a full stack still takes notes it already
        // lists. A stack listing fewer than two members takes no new ones unless capacity is
        // ignored.
        const bool takes = ignoreCapacity || newNotes == 0 ||
                           (members.size() >= 2 && members.size() + newNotes <= stackMemberLimit);
        if (takes && panelShowsAt(stack->bubblePanel, point))
            return BubbleDropTarget::stack(*stack);
    }
    return std::nullopt;
}

// A formed Spring takes the drop on its shown anchor unless it is full for a newcomer; a pinned
// member over an anchor that hides finds nothing. Without a Spring the shown fan bubble takes
// it and forms one around it.
std::optional<BubbleDropTarget> StackBubbles::springDropTarget(const SpringMemberRef &member,
                                                               Point point) const
{
    if (!room.windows.store().preferences().springEnabled)
        return std::nullopt;
    if (const SpringController *spring = room.registry.springStateIfMade();
        spring && spring->exists()) {
        // Only newcomers are held to the limit; a member returning to the anchor adds nothing to
        // the count.
        if (!room.registry.springDock().isSpringMember(member) &&
            room.registry.springDock().liveSpringMembers().size() >= springMemberLimit)
            return std::nullopt;
        const FanBubblePanel *anchor = spring->panel.data();
        if (!anchor->isVisible() || !anchor->frame().contains(point))
            return std::nullopt;
        // Only pinned members are turned away by a faded anchor; others may still drop on it while
        // its panel is visible.
        if (spring->pinnedMembers.contains(member) &&
            anchor->alpha() <= FanBubblePanel::fadedOutAlpha)
            return std::nullopt;
        // Once a Spring exists this branch always returns, so the fan bubble is never offered
        // beside it.
        return BubbleDropTarget::spring();
    }
    const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    if (fan && fan->isVisible() && fan->alpha() > FanBubblePanel::fadedOutAlpha &&
        fan->frame().contains(point))
        return BubbleDropTarget::fanBubble();
    return std::nullopt;
}

void StackBubbles::setDropHighlight(const BubbleDropTarget &target, bool on)
{
    if (target.kind() == BubbleDropTarget::Kind::FanBubble ||
        target.kind() == BubbleDropTarget::Kind::Spring) {
        // The Spring may be gone by the time its old target is unmarked; the null panel then makes
        // this a no-op.
        const SpringController *spring = room.registry.springStateIfMade();
        FanBubblePanel *fan = target.kind() == BubbleDropTarget::Kind::Spring
                                  ? (spring ? spring->panel.data() : nullptr)
                                  : room.windows.fanBubbleWindows().fanBubblePanel();
        if (fan && fan->bubbleView().isDropHighlighted() != on)
            fan->bubbleView().setDropHighlighted(on);
        return;
    }
    StackBubblePanel *panel = nullptr;
    // A note without a panel yields null here, as does a stack that no longer exists, and nothing
    // is marked.
    if (target.kind() == BubbleDropTarget::Kind::Note)
        panel = room.bubbles.noteBubblePanels.value(target.noteID());
    else if (NoteStack *stack = target.stackObject())
        panel = stack->bubblePanel;
    // The view is touched only when its state differs.
    if (panel && panel->bubbleView().isDropHighlighted() != on)
        panel->bubbleView().setDropHighlighted(on);
}
