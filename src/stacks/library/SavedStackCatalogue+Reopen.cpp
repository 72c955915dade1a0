#include "stacks/library/SavedStackCatalogue.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/library/SavedStackCataloguePeers.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/services/StackWindowServices.h"

namespace {

using Entry = StackPersistenceFile::Entry;
using SpringRecord = StackPersistenceFile::SpringRecord;

// Where a stack's bubble goes when its entry keeps no place for it.
constexpr double defaultBubbleCoordinate = 100;

QSet<QUuid> springStackIDs(const std::optional<SpringRecord> &spring)
{
    QSet<QUuid> ids;
    if (!spring)
        return ids;
    for (const SpringRecord::Member &member : spring->members) {
        if (member.stackID)
            ids.insert(*member.stackID);
    }
    return ids;
}

// The stack's place in the Spring: its index among the unpinned members before it, and
// whether it is pinned itself; none when the record does not list it.
struct SpringSlot
{
    std::optional<qsizetype> index;
    bool pinned = false;
};

SpringSlot springSlotOf(const SpringRecord &spring, const QUuid &stackID)
{
    qsizetype unpinnedBefore = 0;
    for (const SpringRecord::Member &member : spring.members) {
        if (member.stackID == stackID)
            return {unpinnedBefore, member.pinned.value_or(false)};
        if (!member.pinned.value_or(false))
            ++unpinnedBefore;
    }
    return {};
}

} // namespace

void SavedStackCatalogue::reopenLibraryStacks(const QSet<QUuid> &openStackIDs,
                                              const QList<Entry> &entries,
                                              const std::optional<SpringRecord> &spring,
                                              const QSet<QUuid> &peekedStackIDs)
{
    const QSet<QUuid> inSpring = springStackIDs(spring);
    for (const Entry &entry : entries) {
        if (!openStackIDs.contains(entry.id))
            continue;
        const QList<QUuid> available = availableNoteIDs(entry);
        const bool collapsed = entry.isCollapsed.value_or(false);
        if (available.size() == 1) {
            // A one-note entry is never a live stack: its note shows on its own.
            if (!collapsed)
                room.windows.openNoteWindow(available.constFirst());
            continue;
        }
        if (available.size() < 2)
            continue;
        // Placed here, not shown: the bubbles and the Spring come first.
        room.registry.peek().reopenClosedStack(
            room.registry.savedStackOpening().makeOpeningSnapshot(entry, available, {},
                                                                  std::nullopt),
            true, false, peekedStackIDs.contains(entry.id));
        NoteStack *stack = room.registry.liveStack(entry.id);
        if (!stack || !inSpring.contains(entry.id))
            continue;
        const Point origin(entry.bubbleX.value_or(defaultBubbleCoordinate),
                           entry.bubbleY.value_or(defaultBubbleCoordinate));
        // The Spring docks the bubble where the entry had it.
        if (stack->bubblePanel.isNull())
            stack->bubbleOrigin = origin;
        room.registry.stackBubbles().makeStackBubblePanel(*stack, false, origin);
        if (!spring || !room.registry.springDock().isSpringShown())
            continue;
        const SpringSlot slot = springSlotOf(*spring, entry.id);
        const SpringMemberRef member = SpringMemberRef::stack(*stack);
        if (room.registry.springDock().dockBubbleInSpring(
                member, slot.index.value_or(0), !slot.index,
                SpringDock::SpringDockPlacement::relayout) &&
            slot.pinned)
            room.registry.springDock().pinSpringMember(member, origin, false);
    }
    // The Spring is rebuilt around the stacks it holds, so only once they all stand.
    if (spring && !room.registry.springDock().isSpringShown())
        room.registry.springDock().restoreSpring(*spring);

    for (const Entry &entry : entries) {
        if (!openStackIDs.contains(entry.id))
            continue;
        NoteStack *stack = room.registry.liveStack(entry.id);
        if (!stack)
            continue;
        if (entry.isCollapsed.value_or(false)) {
            room.registry.stackBubbles().collapseStack(*stack, false);
        } else if (!peekedStackIDs.contains(entry.id)) {
            room.windows.userHiddenStacks().remove(stack->id);
            if (stack->isCollapsed)
                room.registry.peek().showCollapsedStack(*stack);
            else
                room.registry.peek().showWholeStack(*stack, true);
        }
    }
}
